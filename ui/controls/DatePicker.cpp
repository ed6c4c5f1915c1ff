// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DatePicker: QDateEdit whose text is changed part by part only: the calendar, the arrow keys and digits
// typed into the selected part pick the day. What is typed is held by TypedDate and taken whole, never
// checked part by part against the month shown before (Qt would make 31 the 30th while June shows).
#include "ui/controls/DatePicker.h"

#include "messages/Meldungen.h"
#include "ui/controls/QtDates.h"
#include "ui/looks/Contrast.h"

#include <algorithm>
#include <memory>

#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCharFormat>
#include <QToolTip>

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    // German whatever the system's locale, with four-digit years, as every other date of the program; the
    // calendar's month and day names too.
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    calendarWidget()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    readableWeekend();
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    setDate(QDate(2000, 6, 12));
    lineEdit()->installEventFilter(this);
    // A day set from anywhere else (the calendar, a step, the window) replaces what was being typed.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!taking_)
            dropTyping();
    });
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

bool DatePicker::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && refused_) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), refusal(), this);
        return true;
    }
    return QDateEdit::event(event);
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
    if ((chosen == up || chosen == down) && takeTyped()) {
        stepBy(chosen == up ? 1 : -1);
        setSelectedSection(currentSection());
    }
    event->accept();
}

void DatePicker::setDay(DateValue value) {
    dropTyping();
    const QDate day = ToQDate(value);
    if (day.isValid())
        setDate(std::clamp(day, minimumDate(), maximumDate()));
    else
        setDate(value < 0 ? minimumDate() : maximumDate());
}

DateValue DatePicker::day() const {
    return ToDateValue(date());
}

QValidator::State DatePicker::validate(QString& input, int& pos) const {
    if (typed_)
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

void DatePicker::fixup(QString& input) const {
    if (!typed_)
        QDateEdit::fixup(input);
}

QString DatePicker::refusal() const {
    if (!typed_)
        return {};
    const TypedDate::Taken taken = typed_->take();
    if (taken.date.isValid() && taken.date >= minimumDate() && taken.date <= maximumDate())
        return {};
    return Meldungen::NoSuchDay(taken.day, taken.month, taken.year);
}

bool DatePicker::takeTyped() {
    if (!typed_)
        return true;
    if (const QString why = refusal(); !why.isEmpty()) {
        if (!refused_) {
            refused_ = true;
            setAccessibleDescription(why);
            update(); // the red frame
        }
        return false;
    }
    const TypedDate::Taken taken = typed_->take();
    const int part = typed_->part();
    typed_.reset();
    if (refused_) {
        refused_ = false;
        setAccessibleDescription(QString());
        update();
    }
    taking_ = true;
    setDate(taken.date);
    taking_ = false;
    // The text is the day's again, whether or not it changed.
    lineEdit()->setText(textFromDateTime(dateTime()));
    if (hasFocus())
        selectSection(part);
    return true;
}

void DatePicker::dropTyping() {
    if (!typed_)
        return;
    typed_.reset();
    refused_ = false;
    setAccessibleDescription(QString());
    lineEdit()->setText(textFromDateTime(dateTime()));
    update();
}

// The text as typed so far, the part the next digit goes into selected where nothing is typed in it yet.
void DatePicker::showTyping() {
    QLineEdit* edit = lineEdit();
    // Unheard by QDateTimeEdit, which would read the text's parts at every move of the cursor and put
    // its own day back.
    const QSignalBlocker unheard(edit);
    edit->setText(typed_->text());
    const int start = typed_->partStart(typed_->part());
    const int length = typed_->partLength(typed_->part());
    if (typed_->partFresh())
        edit->setSelection(start, length);
    else
        edit->setCursorPosition(start + length);
    if (refused_ && refusal().isEmpty()) { // mended: the frame goes as the typing goes on
        refused_ = false;
        setAccessibleDescription(QString());
        update();
    }
}

void DatePicker::typeDigit(char32_t digit) {
    if (!typed_)
        typed_.emplace(date(), currentSectionIndex());
    const bool complete = typed_->digit(digit);
    showTyping();
    if (complete)
        takeTyped();
}

void DatePicker::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Reached by a key (Tab, Shift+Tab, its label's access key) or opened on: a date is typed from its day
    // on. A click chooses its part itself; a window coming back keeps the part it had.
    const bool fromTheDay = reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
                            reason != Qt::PopupFocusReason;
    if (!typed_) {
        QDateEdit::focusInEvent(event);
        if (fromTheDay)
            selectSection(0);
        return;
    }
    // A date held as typed: Qt would show the day instead.
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    if (fromTheDay)
        typed_->moveTo(TypedDate::Day);
    showTyping();
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    if (takeTyped()) {
        QDateEdit::focusOutEvent(event);
        return;
    }
    // A date that does not exist stays as typed: Qt would put the last day back.
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void DatePicker::paintEvent(QPaintEvent* event) {
    QDateEdit::paintEvent(event);
    if (!refused_)
        return;
    QPainter painter(this);
    const QColor red =
        ReadableOn(QColor(200, 0, 0), {palette().color(QPalette::Window), palette().color(QPalette::Base)},
                   3.0); // a control's outline: WCAG's 3:1 for non-text
    painter.setPen(QPen(red, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Not QDateTimeEdit's walk through day, month and year: the picker is one tab stop.
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

void DatePicker::selectSection(int index) {
    setCurrentSectionIndex(std::clamp(index, 0, sectionCount() - 1));
    setSelectedSection(currentSection());
}

namespace {

// What people type between day, month and year.
bool IsSeparator(const QKeyEvent* event) {
    return (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier &&
           event->text().size() == 1 && QStringView(u"./-, ").contains(event->text().front());
}

bool IsDigit(const QKeyEvent* event) {
    return (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier &&
           event->text().size() == 1 && event->text().front() >= u'0' && event->text().front() <= u'9';
}

} // namespace

void DatePicker::keyPressEvent(QKeyEvent* event) {
    const bool opens = (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) ||
                       (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier);
    if (opens && calendarPopup()) {
        openCalendar();
        return;
    }
    if (IsDigit(event)) {
        typeDigit(event->text().front().unicode());
        return;
    }
    if (IsSeparator(event)) { // on to the next part, never out of the picker (Tab leaves it)
        if (typed_) {
            typed_->separator();
            showTyping();
        } else {
            selectSection(currentSectionIndex() + 1);
        }
        return;
    }
    if (event->modifiers() == Qt::NoModifier) {
        int part = -1;
        switch (event->key()) {
        case Qt::Key_Left: // day, month and year are reached whole, and shown selected
            part = (typed_ ? typed_->part() : currentSectionIndex()) - 1;
            break;
        case Qt::Key_Right:
            part = (typed_ ? typed_->part() : currentSectionIndex()) + 1;
            break;
        case Qt::Key_Home:
            part = 0;
            break;
        case Qt::Key_End:
            part = sectionCount() - 1;
            break;
        case Qt::Key_Backspace: // the field always holds a whole date
        case Qt::Key_Delete:
            return;
        default:
            break;
        }
        if (part >= 0) {
            if (typed_) {
                typed_->moveTo(std::min(part, int(TypedDate::Year)));
                showTyping();
            } else {
                selectSection(part);
            }
            return;
        }
    }
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut))
        return; // no free text: digits typed into the selected part only
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool steps = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                       event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (typed_) {
        const int part = typed_->part();
        if (enter || steps) {
            if (!takeTyped()) {
                // Enter goes on to the dialog, whose action then says why the date is none.
                event->setAccepted(!enter);
                return;
            }
            selectSection(part);
        } else if (!event->text().isEmpty() && event->text().front().isPrint() &&
                   !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            return; // no other text
        }
    } else if (!event->text().isEmpty() && event->text().front().isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return;
    }
    QDateEdit::keyPressEvent(event);
    if (steps)
        setSelectedSection(currentSection()); // the part Up and Down change stays selected
}

// QDateEdit opens its calendar only for a press on its arrow: one is given there. A date being typed is
// taken first, or dropped where it is none: the calendar picks a day whole.
void DatePicker::openCalendar() {
    if (!takeTyped())
        dropTyping();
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
    if (typed_ && !takeTyped())
        dropTyping();
    const QDate before = date();
    QDateEdit::mousePressEvent(event);
    if (QCalendarWidget* calendar = findChild<QCalendarWidget*>(); calendar && calendar->isVisible()) {
        openedOn_ = before;
        calendar->removeEventFilter(this);
        calendar->installEventFilter(this);
    }
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        // A click, a double click or a drag in the text selects the part under the mouse, whole: digits
        // then replace it, never go into its middle.
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
            type == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!(mouse->buttons() & Qt::LeftButton))
                return QDateEdit::eventFilter(watched, event);
            const int at = lineEdit()->cursorPositionAt(mouse->position().toPoint());
            if (typed_) {
                typed_->moveTo(typed_->partAt(at));
                showTyping();
            } else {
                const QString text = lineEdit()->text();
                selectSection(int(text.left(at).count(u'.')));
            }
            return true;
        }
        return QDateEdit::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        openedOn_.isValid())
        setDate(openedOn_); // the popup closes on Escape by itself
    return QDateEdit::eventFilter(watched, event);
}
