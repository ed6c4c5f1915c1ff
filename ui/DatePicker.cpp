// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DatePicker: QDateEdit whose text is changed part by part only: the calendar, the arrow keys and digits
// typed into the selected part pick the day.
#include "ui/DatePicker.h"

#include "ui/Contrast.h"
#include "ui/QtDates.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCharFormat>

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    // German whatever the system's locale, with four-digit years, as every other date of the program; the
    // calendar's month and day names too.
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    calendarWidget()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    readableWeekend();
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    setDate(QDate(2000, 6, 12));
}

// The calendar's weekend days and their headers in Qt's red, made readable on the day cells (Base) and the
// header row (AlternateBase) of the picker's palette, which its calendar shares.
void DatePicker::readableWeekend() {
    QCalendarWidget* calendar = calendarWidget();
    const QPalette& palette = this->palette();
    const QColor red =
        ReadableOn(Qt::red, {palette.color(QPalette::Base), palette.color(QPalette::AlternateBase)});
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat format = calendar->weekdayTextFormat(day);
        format.setForeground(red);
        calendar->setWeekdayTextFormat(day, format);
    }
}

void DatePicker::changeEvent(QEvent* event) {
    QDateEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        readableWeekend(); // a theme switched while the program runs
}

void DatePicker::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(lineEdit()->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        const QString text = action->text().section(u'\t', 0, 0); // without the shortcut
        for (const char* freeText : {"Cu&t", "&Paste", "Delete"})
            if (text == QCoreApplication::translate("QLineEdit", freeText))
                menu->removeAction(action);
    }
    menu->addSeparator();
    QAction* up = menu->addAction(QCoreApplication::translate("QAbstractSpinBox", "&Step up"));
    QAction* down = menu->addAction(QCoreApplication::translate("QAbstractSpinBox", "Step &down"));
    up->setEnabled(stepEnabled() & StepUpEnabled);
    down->setEnabled(stepEnabled() & StepDownEnabled);
    const QPointer<DatePicker> alive(this);
    const QAction* chosen = menu->exec(event->globalPos());
    if (!alive)
        return;
    if (chosen == up || chosen == down) {
        stepBy(chosen == up ? 1 : -1);
        setSelectedSection(currentSection());
    }
    event->accept();
}

void DatePicker::setDay(DateValue value) {
    const QDate day = ToQDate(value);
    if (day.isValid())
        setDate(std::clamp(day, minimumDate(), maximumDate()));
    else
        setDate(value < 0 ? minimumDate() : maximumDate());
}

DateValue DatePicker::day() const {
    return ToDateValue(date());
}

namespace {

// What people type between day, month and year.
bool IsSeparator(const QKeyEvent* event) {
    return (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier &&
           event->text().size() == 1 && QStringView(u"./-, ").contains(event->text().front());
}

} // namespace

// A year typed with two digits or one is this century's ("30.06.27" is 30.06.2027): the picker shows no
// year before 100, and Qt would put the last day back. Done before Qt takes the text (focus leaving, Enter).
void DatePicker::takeShortYear() {
    const QStringList parts = lineEdit()->text().split(u'.');
    bool number = false;
    if (parts.size() == 3 && parts[2].size() <= 2) {
        const int year = parts[2].toInt(&number);
        if (number)
            lineEdit()->setText(parts[0] + u'.' + parts[1] + u'.' + QString::number(2000 + year));
    }
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    takeShortYear();
    QDateEdit::focusOutEvent(event);
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Not QDateTimeEdit's walk through day, month and year: the picker is one tab stop.
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

void DatePicker::selectSection(int index) {
    setCurrentSectionIndex(std::clamp(index, 0, sectionCount() - 1));
    setSelectedSection(currentSection());
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    // Qt moved on to the next part by itself at the key before this one (it filled its part).
    const bool movedOn = std::exchange(movedOnByItself_, false);
    const bool opens = (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) ||
                       (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier);
    if (!opens || !calendarPopup()) {
        if (event->modifiers() == Qt::NoModifier) {
            switch (event->key()) {
            case Qt::Key_Left: // day, month and year are reached whole, and shown selected
                selectSection(currentSectionIndex() - 1);
                return;
            case Qt::Key_Right:
                selectSection(currentSectionIndex() + 1);
                return;
            case Qt::Key_Home:
                selectSection(0);
                return;
            case Qt::Key_End:
                selectSection(sectionCount() - 1);
                return;
            case Qt::Key_Backspace: // the field always holds a whole date
            case Qt::Key_Delete:
                return;
            default:
                break;
            }
        }
        if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut))
            return;               // no free text: digits typed into the selected part only
        if (IsSeparator(event)) { // on to the next part, never out of the picker (Tab leaves it)
            // Where Qt moved on by itself (the part was full, "12" or "3" for a month), the separator only
            // confirms it.
            if (!movedOn) {
                const int next = currentSectionIndex() + 1;
                interpretText(); // what was typed into this part so far ("1" for the 1st)
                selectSection(next);
            }
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            takeShortYear();
        const int part = currentSectionIndex();
        QDateEdit::keyPressEvent(event);
        movedOnByItself_ =
            !event->text().isEmpty() && event->text().front().isDigit() && currentSectionIndex() != part;
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            setSelectedSection(currentSection()); // the part Up and Down change stays selected
            break;
        default:
            break;
        }
        return;
    }
    // QDateEdit opens its calendar only for a press on its arrow: one is given there.
    QStyleOptionComboBox option; // how QDateEdit itself finds the arrow
    option.initFrom(this);
    option.editable = true;
    option.frame = hasFrame();
    option.subControls = QStyle::SC_All;
    const QPoint arrow =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    mousePressEvent(&press);
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
    const QDate before = date();
    QDateEdit::mousePressEvent(event);
    if (QCalendarWidget* calendar = findChild<QCalendarWidget*>(); calendar && calendar->isVisible()) {
        openedOn_ = before;
        calendar->removeEventFilter(this);
        calendar->installEventFilter(this);
    }
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        openedOn_.isValid())
        setDate(openedOn_); // the popup closes on Escape by itself
    return QDateEdit::eventFilter(watched, event);
}
