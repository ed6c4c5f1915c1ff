// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that texts the program colours itself stay readable in light and dark palettes: the date pickers'
// weekend days and their headers at least 4.5:1 (WCAG AA) against the calendar's cells and header row.
#include "ui/DatePicker.h"

#include <cmath>

#include <QApplication>
#include <QCalendarWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextCharFormat>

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

} // namespace

class TestDarkPalettes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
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
};

QTEST_MAIN(TestDarkPalettes)
#include "tst_DarkPalettes.moc"
