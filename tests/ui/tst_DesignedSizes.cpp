// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the windows shows its whole text and glyph inside its designed rectangle, measured with
// the metrics of the style the program uses (Fusion), lies inside its window and over no other but where
// the design has it so; no access key stands twice in one window.
#include "core/DateText.h"
#include "tests/support/windows/Controls.h"
#include "tests/support/windows/ModalDriver.h"
#include "tests/support/windows/WindowFixture.h"
#include "ui/looks/DesignStyle.h"
#include "ui/windows/MainWindow.h"

#include <functional>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// What the control draws, without the mnemonic marks.
QString Drawn(QString text) {
    return text.remove(u'&');
}

// Why the control's content does not fit its rectangle, or an empty text.
QString Misfit(QWidget* widget) {
    const QFontMetrics metrics(widget->font());
    QStyle* style = widget->style();
    const auto tooSmall = [&](const QString& what, int needed, int room) {
        return needed > room
                   ? u"%1: %2 needs %3 px, has %4"_s.arg(widget->objectName(), what).arg(needed).arg(room)
                   : QString();
    };
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const QString width = tooSmall(
            u"text and glyph"_s, glyph + metrics.horizontalAdvance(Drawn(button->text())), room.width());
        return width.isEmpty() ? tooSmall(u"height"_s,
                                          std::max(metrics.height(), glyph ? button->iconSize().height() : 0),
                                          room.height())
                               : width;
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect text = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        if (!box->rect().contains(indicator))
            return box->objectName() + u": the box lies outside"_s;
        return tooSmall(u"caption"_s, metrics.horizontalAdvance(Drawn(box->text())), text.width());
    }
    if (auto* picker = qobject_cast<QDateEdit*>(widget)) {
        auto* field = picker->findChild<QLineEdit*>();
        QStyleOptionComboBox option;
        option.initFrom(picker);
        option.editable = true;
        const QRect arrow =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, picker);
        if (arrow.width() < 8 || !picker->rect().contains(arrow) || arrow.intersects(field->geometry()))
            return picker->objectName() + u": no room for the drop-down arrow"_s;
        return tooSmall(u"date"_s, metrics.horizontalAdvance(field->displayText()) + 4, field->width());
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect arrow =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
        const QRect text =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        if (arrow.width() < 8 || !list->rect().contains(arrow))
            return list->objectName() + u": no room for the drop-down arrow"_s;
        return tooSmall(u"line height"_s, metrics.height(), text.height());
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget);
        edit && !qobject_cast<QAbstractSpinBox*>(edit->parent())) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect room =
            style->subElementRect(QStyle::SE_LineEditContents, &option, edit) - edit->textMargins();
        // Qt keeps 2 px on either side; a masked field shows its mask's widest text.
        const QString text = edit->inputMask().isEmpty() ? edit->text() : edit->displayText();
        const QString width = tooSmall(u"text"_s, metrics.horizontalAdvance(text) + 4, room.width());
        return width.isEmpty() ? tooSmall(u"height"_s, metrics.height(), room.height()) : width;
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull() && !label->wordWrap())
        return tooSmall(u"label"_s, metrics.horizontalAdvance(label->text()), label->width());
    return {};
}

QStringList Misfits(QWidget* window) {
    QStringList misfits;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(window) && !widget->objectName().isEmpty() &&
            !widget->objectName().startsWith(u"qt_"))
            if (const QString misfit = Misfit(widget); !misfit.isEmpty())
                misfits << misfit;
    }
    return misfits;
}

// The controls of a window (those it names) that stick out of their parent or overlap a sibling, each as
// "name: where", but for the overlaps allowed: pairs of names, either way round.
QStringList OutOfPlace(QWidget* window, const QList<std::pair<QString, QString>>& allowed) {
    QStringList found;
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(window) && !widget->objectName().isEmpty() &&
            !widget->objectName().startsWith(u"qt_") && !widget->isWindow())
            controls << widget;
    }
    const auto text = [](const QRect& r) {
        return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (QWidget* control : controls) {
        if (!control->parentWidget()->rect().contains(control->geometry()))
            found << control->objectName() + u": "_s + text(control->geometry()) + u" outside "_s +
                         text(control->parentWidget()->rect());
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i], *b = controls[j];
            if (a->parentWidget() != b->parentWidget() || !a->geometry().intersects(b->geometry()))
                continue;
            if (allowed.contains({a->objectName(), b->objectName()}) ||
                allowed.contains({b->objectName(), a->objectName()}))
                continue;
            found << a->objectName() + u" "_s + text(a->geometry()) + u" overlaps "_s + b->objectName() +
                         u" "_s + text(b->geometry());
        }
    }
    return found;
}

// Where the design lays one control over another, window by window.
const QMap<QString, QList<std::pair<QString, QString>>> DesignedOverlaps{
    {u"main window"_s,
     {{u"StaticTageLabel"_s, u"TageLabel"_s},
      {u"StaticTageLabel"_s, u"Image2"_s},
      {u"TageLabel"_s, u"Image2"_s},
      {u"Image2"_s, u"Label1"_s},
      {u"Label2"_s, u"ZielTagMaskEdit"_s}}},
    {u"About dialog"_s, {{u"Label6"_s, u"Label5"_s}}}};

const QStringList EveryWindow{u"main window"_s,
                              u"editor"_s,
                              u"new-holiday dialog"_s,
                              u"work-week dialog"_s,
                              u"vacation-period dialog"_s,
                              u"About dialog"_s};

// The access keys (Alt+letter) a window's controls show, each with the texts that show it, of those that
// show one twice or more.
QStringList KeysTwice(QWidget* window) {
    QMap<QKeySequence, QStringList> shown;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        if (const QKeySequence key = QKeySequence::mnemonic(text); !key.isEmpty())
            shown[key] << text;
    }
    QStringList twice;
    for (auto key = shown.cbegin(); key != shown.cend(); ++key) {
        if (key.value().size() > 1)
            twice << key.key().toString() + u": "_s + key.value().join(u", "_s);
    }
    return twice;
}

} // namespace

class TestDesignedSizes : public QObject {
    Q_OBJECT

    WindowFixture fixture_;

    // Opens every window in turn (the main window, the editor, its new-holiday, work-week and vacation-
    // period dialogs, the About dialog) and hands each to look, with its name.
    void everyWindow(const std::function<void(const QString&, QWidget*)>& look) {
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        form.show();
        look(u"main window"_s, &form);
        WhenModalOpens([&](QWidget* editor) {
            look(u"editor"_s, editor);
            for (const auto& [name, button] :
                 {std::pair{u"new-holiday dialog"_s, "FeiertagHinzufuegenButton"},
                  std::pair{u"work-week dialog"_s, "WerktageButton"},
                  std::pair{u"vacation-period dialog"_s, "UrlaubszeitraeumeButton"}}) {
                WhenModalOpens([&](QWidget* dialog) {
                    look(name, dialog);
                    dialog->close();
                });
                Control<QPushButton>(editor, button)->click();
            }
            editor->close();
        });
        Control<QPushButton>(&form, "AnpassenBitBtn")->click();
        WhenModalOpens([&](QWidget* about) {
            look(u"About dialog"_s, about);
            about->close();
        });
        QTest::mouseClick(Control<QWidget>(&form, "Image2"), Qt::LeftButton, {}, {10, 10});
    }

    // What find says of each window, none of which may have anything to say; every window looked at.
    void verifyEveryWindow(const std::function<QStringList(const QString&, QWidget*)>& find) {
        QStringList found, looked;
        everyWindow([&](const QString& name, QWidget* window) {
            looked << name;
            for (const QString& what : find(name, window))
                found << name + u": "_s + what;
        });
        QCOMPARE(looked, EveryWindow);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n"_s)));
    }

private Q_SLOTS:
    void initTestCase() { UseDesignStyle(); }

    void init() {
        fixture_.start(ToDateValue(2026y / December / 15));
        // The widest texts the windows show: a two-digit day and month, workdays, a vacation count.
        fixture_.writeSettings(
            "[Feiertage_Namen]\n1=Heiligabend\n[Feiertage_Datum]\n1=24.12.2026\n[Common]\nAnzahlFeiertage=1\n"
            "ZielDatum=28.12.2026\nNurWerktage=1\nAnzahlUrlaubstage=255\nZielTagBeschr=Weihnachtsurlaub\n");
    }

    void cleanup() { fixture_.stop(); }

    void everyWindowFits() {
        verifyEveryWindow([](const QString&, QWidget* window) { return Misfits(window); });
    }

    // Every control lies inside its window and on no other, but where the design lays one over another:
    // the number in the blanks of its caption, the line's labels and the picture's frame by two pixels, the
    // picture and its hint, the comma under the date field once it moves right; in the About dialog the
    // address line over the site's.
    void noControlOutsideOrOverOthers() {
        verifyEveryWindow([](const QString& name, QWidget* window) {
            return OutOfPlace(window, DesignedOverlaps.value(name));
        });
    }

    // Alt and a letter reach one control of a window, never two.
    void noAccessKeyTwice() {
        verifyEveryWindow([](const QString&, QWidget* window) { return KeysTwice(window); });
    }
};

QTEST_MAIN(TestDesignedSizes)
#include "tst_DesignedSizes.moc"
