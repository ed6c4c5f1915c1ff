// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of reading the version from an ELF file's package note.
#include "desktop/FileVersion.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs ReadFileVersion on real files and checks both its result and the four numbers it writes
// through its arguments. read() covers the built program and small probe programs with differing
// notes, while fileThatIsNotElf() first writes its bytes to a temporary file. Both set the four
// numbers to known values before the call, so a failed read must also show that it left them as
// they were.
class TestFileVersion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("version"); // after starting from 9.9.9.9

        QTest::newRow("the program") << QStringLiteral(FRISTUHR_PROGRAM) << true
                                     << QStringLiteral(FRISTUHR_VERSION);
        // 65535 is the largest value a std::uint16_t holds, so this is the upper bound that must
        // still be read.
        QTest::newRow("65535.0.0.1") << QStringLiteral(PROBE_DIR "/version_probe_65535") << true
                                     << u"65535.0.0.1"_s;
        // The numbers the note leaves out must be written as 0, not left at the 9 they start from.
        QTest::newRow("two numbers") << QStringLiteral(PROBE_DIR "/version_probe_short") << true
                                     << u"4.2.0.0"_s;
        QTest::newRow("no note") << QStringLiteral(PROBE_DIR "/version_probe_plain") << false << u"9.9.9.9"_s;
        QTest::newRow("not a number")
            << QStringLiteral(PROBE_DIR "/version_probe_word") << false << u"9.9.9.9"_s;
        QTest::newRow("out of range")
            << QStringLiteral(PROBE_DIR "/version_probe_large") << false << u"9.9.9.9"_s;
        QTest::newRow("five numbers")
            << QStringLiteral(PROBE_DIR "/version_probe_five") << false << u"9.9.9.9"_s;
        QTest::newRow("missing file") << u"/nonexistent/fristuhr"_s << false << u"9.9.9.9"_s;
    }

    void read() {
        QFETCH(QString, path);
        QFETCH(bool, read);
        QFETCH(QString, version);
        std::uint16_t major = 9, minor = 9, release = 9, build = 9;
        QCOMPARE(ReadFileVersion(QFile::encodeName(path), major, minor, release, build), read);
        QCOMPARE(u"%1.%2.%3.%4"_s.arg(major).arg(minor).arg(release).arg(build), version);
    }

    void fileThatIsNotElf_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("[Common]\nZielDatum=24.12.2025\n");
        QTest::newRow("empty") << QByteArray();
        // The literal is split because the E would otherwise be taken as a further digit of the
        // hex escape \x7f. The length 7 counts the 4 magic bytes and 3 more, far short of a whole
        // header.
        QTest::newRow("truncated ELF header") << QByteArray("\x7f"
                                                            "ELF\x02\x01\x01",
                                                            7);
    }

    void fileThatIsNotElf() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"file"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Four different values, so that swapped numbers would show as well as overwritten ones.
        std::uint16_t major = 1, minor = 2, release = 3, build = 4;
        QVERIFY(!ReadFileVersion(QFile::encodeName(path), major, minor, release, build));
        QCOMPARE((QList<int>{major, minor, release, build}), (QList<int>{1, 2, 3, 4}));
    }
};

QTEST_GUILESS_MAIN(TestFileVersion)
#include "tst_FileVersion.moc"
