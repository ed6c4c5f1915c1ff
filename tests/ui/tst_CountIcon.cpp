// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the panel icon: what it shows of a count, and its pixels at every size and scale a panel asks
// for: the text inside the badge, large enough to read, in a colour that stands out from it.
#include "ui/looks/Contrast.h"
#include "ui/looks/CountIcon.h"

#include <cmath>

#include <QColor>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The box of the pixels lighter than the badge by far (a luminance above 0.5, which stands 11:1 from
// black): the text's ink.
QRect Ink(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255 && Contrast(QColor(pixel), Qt::black) > 11)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class TestCountIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void text_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << u"0"_s;
        QTest::newRow("7") << 7 << u"7"_s;
        QTest::newRow("999") << 999 << u"999"_s;
        QTest::newRow("1000") << 1000 << u"1k+"_s;
        QTest::newRow("9999") << 9999 << u"9k+"_s;
        QTest::newRow("to the year 9999") << 2'900'000 << u"9k+"_s;
    }

    void text() {
        QFETCH(int, days);
        QFETCH(QString, text);
        QCOMPARE(CountIconText(days), text);
    }

    void noCountIsADash() { QCOMPARE(CountIconText(std::nullopt), u"–"_s); }

    void pixels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<double>("scale");
        for (const QString& text : {u"7"_s, u"108"_s, u"9k+"_s}) {
            for (const int pixels : {16, 22, 24, 32}) {
                for (const double scale : {1.0, 2.0})
                    QTest::addRow("%s at %d px, scale %g", qPrintable(text), pixels, scale)
                        << text << pixels << scale;
            }
        }
    }

    // The text's ink inside the badge with a margin, tall enough to read and a long count most of the
    // badge's width; white on the badge, the badge opaque at its middle edges (it carries
    // its own background onto light and dark panels alike).
    void pixels() {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(double, scale);
        const QImage image = CountIconImage(text, pixels, scale);
        const int device = int(std::lround(pixels * scale));
        QCOMPARE(image.size(), QSize(device, device));
        QCOMPARE(image.devicePixelRatio(), scale);

        const QRect ink = Ink(image);
        QVERIFY2(!ink.isEmpty(), "no text");
        QVERIFY2(image.rect().adjusted(1, 1, -1, -1).contains(ink), "text at the edge");
        // Tall enough to read: a digit of at least half the badge's height, one of three at least two fifths.
        const int least = text.size() == 1 ? device / 2 : device * 2 / 5;
        QVERIFY2(ink.height() >= least, qPrintable(u"%1 px high"_s.arg(ink.height())));
        QVERIFY2(ink.width() >= device * 6 / 10 || text.size() == 1,
                 qPrintable(u"%1 px wide"_s.arg(ink.width())));
        // The ink's middle lies in the badge's middle, to within a pixel and a half.
        QVERIFY(std::abs(ink.center().x() - (device - 1) / 2.0) <= 1.5 * scale);
        QVERIFY(std::abs(ink.center().y() - (device - 1) / 2.0) <= 1.5 * scale);

        const QRgb badge = image.pixel(device / 2, 0);
        QCOMPARE(qAlpha(badge), 255);
        QCOMPARE(qAlpha(image.pixel(0, device / 2)), 255);
        const double contrast = Contrast(QColor(badge), Qt::white);
        QVERIFY2(contrast >= TextContrast, qPrintable(QString::number(contrast)));
    }

    // Counts that differ look different, at the smallest size too.
    void countsDiffer() {
        for (const int pixels : {16, 32})
            QVERIFY(CountIconImage(u"17"_s, pixels, 1) != CountIconImage(u"18"_s, pixels, 1));
    }

    // Every size a panel asks for is there, at both scales.
    void everySize() {
        const QIcon icon = CountIcon(u"5"_s);
        for (const int pixels : {16, 22, 24, 32, 48, 64}) {
            QVERIFY(icon.availableSizes().contains(QSize(pixels, pixels)));
            QCOMPARE(icon.pixmap(QSize(pixels, pixels), 2.0).size(), QSize(2 * pixels, 2 * pixels));
        }
    }
};

QTEST_MAIN(TestCountIcon)
#include "tst_CountIcon.moc"
