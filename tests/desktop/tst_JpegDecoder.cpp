// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of decoding a JPEG picture from memory, whole and damaged.
#include "desktop/JpegDecoder.h"

#include <QFile>
#include <QTest>

namespace {

// Decodes the picture at ABOUT_PICTURE from memory and checks its size and two pixels, then hands
// DecodeJpeg damaged data, which must give a null image and not a partly decoded one. The damaged
// rows are mostly cut or altered from the same picture. If the file cannot be opened, Picture()
// returns empty data, which fails the size check in one test and the check before the rows in the
// other.
QByteArray Picture() {
    QFile file(QStringLiteral(ABOUT_PICTURE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestJpegDecoder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodesTheAboutPicture() {
        const QImage image = DecodeJpeg(Picture());
        QCOMPARE(image.size(), QSize(370, 297));
        // Sky at the top, sand at the bottom.
        QVERIFY(QColor(image.pixel(5, 5)).blue() > 150);
        QVERIFY(QColor(image.pixel(5, 290)).red() > 180);
    }

    void damagedPictureGivesNoImage_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray picture = Picture();
        QVERIFY(!picture.isEmpty());
        QTest::newRow("truncated") << picture.left(picture.size() / 2);
        QTest::newRow("header only") << picture.left(200);
        QTest::newRow("garbage") << QByteArray(5000, '\x5a');
        QTest::newRow("garbage after a JPEG start")
            << QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(3000, '\x01');
        QTest::newRow("empty") << QByteArray();
        QByteArray corrupt = picture;
        // Overwrites 400 bytes from one third in: of 30000 bytes, those from 10000 to 10399. In
        // JPEG data 0xFF introduces a marker, so the run breaks up the coded picture.
        for (qsizetype i = picture.size() / 3; i < picture.size() / 3 + 400; ++i)
            corrupt[i] = char(0xFF);
        QTest::newRow("corrupt scan") << corrupt;
    }

    void damagedPictureGivesNoImage() {
        QFETCH(QByteArray, data);
        QVERIFY(DecodeJpeg(data).isNull());
    }
};

QTEST_GUILESS_MAIN(TestJpegDecoder)
#include "tst_JpegDecoder.moc"
