// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that what the program colours itself can be seen in light and dark palettes: the date pickers'
// weekend days and their headers at least 4.5:1 (WCAG AA) against the calendar's cells and header row, and
// the focus on every kind of control at least 3:1 against the same pixels without it.
#include "tests/support/windows/KeyboardFocus.h"
#include "ui/controls/DatePicker.h"
#include "ui/controls/MaskedEdit.h"
#include "ui/looks/DesignStyle.h"

#include <cmath>
#include <map>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextCharFormat>

using namespace Qt::StringLiterals;

namespace {

// WCAG 2's contrast ratio, computed here independently of the program's own.
double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}
double Ratio(const QColor& a, const QColor& b) {
    const double x = Luminance(a), y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A dark palette as a dark desktop theme gives it (qt6ct's darker scheme, roughly).
QPalette Dark() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    return dark;
}

// A palette as Fusion gives it, except for the window colour of a dark theme whose highlight is faint
// (Adwaita:dark's blue on its grey).
QPalette DarkWithFaintHighlight() {
    QPalette dark = Dark();
    dark.setColor(QPalette::Highlight, QColor(0x21, 0x5d, 0x9c));
    return dark;
}

// How many pixels change between two pictures of a control by at least 3:1 (a focus indicator's
// contrast).
int PixelsChangedBy3To1(const QImage& before, const QImage& after) {
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            changed += Ratio(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3.0;
    return changed;
}

QImage Picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A dialog with every kind of control the windows have, in their designed sizes, and a field to take the
// focus away.
struct Controls {
    QDialog dialog;
    QLineEdit* elsewhere = new QLineEdit(&dialog);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QPushButton* cancel = new QPushButton(QStringLiteral("Abbrechen"), &dialog);
    std::map<QString, QWidget*> byName{
        {QStringLiteral("line edit"), new QLineEdit(QStringLiteral("Weihnachten"), &dialog)},
        {QStringLiteral("masked edit"), new MaskedEdit(QStringLiteral("000"), &dialog)},
        {QStringLiteral("date picker"), new DatePicker(&dialog)},
        {QStringLiteral("check box"),
         new QCheckBox(QStringLiteral("&nur Werktage berücksichtigen"), &dialog)},
        {QStringLiteral("drop-down"), new QComboBox(&dialog)},
        {QStringLiteral("default button"), ok},
        {QStringLiteral("other button"), cancel}};

    Controls() {
        const std::pair<const char*, QRect> places[] = {
            {"line edit", {10, 10, 174, 21}},   {"masked edit", {10, 40, 65, 21}},
            {"date picker", {10, 70, 174, 21}}, {"check box", {10, 100, 190, 17}},
            {"drop-down", {10, 125, 177, 21}},  {"default button", {10, 155, 75, 25}},
            {"other button", {95, 155, 75, 25}}};
        for (const auto& [name, place] : places)
            byName.at(QLatin1StringView(name))->setGeometry(place);
        elsewhere->setGeometry(200, 10, 60, 21);
        qobject_cast<QComboBox*>(byName.at(QStringLiteral("drop-down")))
            ->addItem(QStringLiteral("24.12.2026"));
        ok->setDefault(true);
        dialog.resize(280, 190);
    }
};

} // namespace

class TestDarkPalettes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseDesignStyle(); }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void weekendReadable_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("changedLater"); // the palette changes while the picker is there
        QTest::newRow("light") << QApplication::style()->standardPalette() << false;
        QTest::newRow("dark") << Dark() << false;
        QTest::newRow("dark, switched to while open") << Dark() << true;
    }

    void weekendReadable() {
        QFETCH(QPalette, palette);
        QFETCH(bool, changedLater);
        if (!changedLater)
            QApplication::setPalette(palette);
        DatePicker picker(nullptr);
        if (changedLater) {
            QApplication::setPalette(palette);
            QCoreApplication::processEvents(); // the change reaches the widgets as events
        }
        QCalendarWidget* calendar = picker.calendarWidget();
        const QColor base = calendar->palette().color(QPalette::Base);
        const QColor header = calendar->palette().color(QPalette::AlternateBase);
        QCOMPARE(base, palette.color(QPalette::Base));
        for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
            const QColor text = calendar->weekdayTextFormat(day).foreground().color();
            QVERIFY2(Ratio(text, base) >= 4.5, qPrintable(QString::number(Ratio(text, base))));
            QVERIFY2(Ratio(text, header) >= 4.5, qPrintable(QString::number(Ratio(text, header))));
            QVERIFY(text.hslHue() == 0 || text.hslHue() == 359); // still red
        }
    }

    // Every control with the focus differs from itself without it by at least 3:1 in at least as many
    // pixels as its outline has (WCAG 2.2's focus appearance), whether the focus came by keyboard or mouse.
    // The default button counts too: with the focus it must not look as it does without.
    void focusStandsOut_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("control");
        const std::pair<const char*, QPalette> palettes[] = {
            {"light", QApplication::style()->standardPalette()},
            {"dark", Dark()},
            {"dark, faint highlight", DarkWithFaintHighlight()}};
        for (const auto& [paletteName, palette] : palettes)
            for (const char* control : {"line edit", "masked edit", "date picker", "check box", "drop-down",
                                        "default button", "other button"})
                QTest::addRow("%s, %s", paletteName, control) << palette << QString::fromLatin1(control);
    }

    void focusStandsOut() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        QFETCH(QPalette, palette);
        QFETCH(QString, control);
        QApplication::setPalette(palette);
        Controls controls;
        controls.dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&controls.dialog));
        QWidget* widget = controls.byName.at(control);
        controls.elsewhere->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(controls.elsewhere->hasFocus());
        const QImage without = Picture(widget);
        widget->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(widget->hasFocus());
        const QImage with = Picture(widget);
        const int outline = 2 * (with.width() + with.height());
        const int changed = PixelsChangedBy3To1(without, with);
        QVERIFY2(changed >= outline, qPrintable(u"%1 of %2"_s.arg(changed).arg(outline)));
    }

    // The button with the focus is told apart from the default button beside it.
    void focusedButtonIsNotTheDefault() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        Controls controls;
        controls.cancel->setAutoDefault(false); // stays the one with the focus, not the default
        controls.cancel->setText(controls.ok->text());
        controls.dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&controls.dialog));
        controls.cancel->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(controls.cancel->hasFocus());
        QVERIFY(controls.ok->isDefault());
        const QImage focused = Picture(controls.cancel), byDefault = Picture(controls.ok);
        const int outline = 2 * (focused.width() + focused.height());
        QVERIFY(PixelsChangedBy3To1(byDefault, focused) >= outline);
    }
};

QTEST_MAIN(TestDarkPalettes)
#include "tst_DarkPalettes.moc"
