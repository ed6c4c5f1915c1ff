// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of reading a calendar file in the reader process: hostile files get an answer and cost only
// themselves, and a reader that crashes, runs away, hangs or lies is ended and believed in nothing.
#include "core/DateText.h"
#include "desktop/CalendarFile.h"
#include "tests/support/CalendarTextFile.h"
#include "tests/support/HostileCalendars.h"

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;
using namespace HostileCalendars;

namespace {

const DateValue Today = ToDateValue(2026y / December / 17);
const DateValue Far = ToDateValue(9999y / December / 31);

QString Names(const CalendarRead& read) {
    QStringList names;
    for (const FeiertagEntry& entry : read.days.days)
        names << QString::fromStdString(entry.Name);
    names.removeDuplicates();
    return names.join(u'|');
}

// How a reading ended, in words: the reader process's outcome, and where the reader answered, what the
// file held.
QString Outcome(const CalendarRead& read) {
    switch (read.status) {
    case CalendarRead::Status::Answered:
        switch (read.days.status) {
        case CalendarDays::Status::Read:
            return u"read"_s;
        case CalendarDays::Status::NotICalendar:
            return u"no calendar"_s;
        case CalendarDays::Status::NoLibrary:
            return u"no libical"_s;
        case CalendarDays::Status::Unreadable:
            return u"too involved"_s;
        case CalendarDays::Status::NoSandbox:
            return u"no sandbox"_s;
        }
        break;
    case CalendarRead::Status::FileUnreadable:
        return u"file unreadable"_s;
    case CalendarRead::Status::Failed:
        return u"failed"_s;
    case CalendarRead::Status::NoReader:
        return u"no reader"_s;
    case CalendarRead::Status::Cancelled:
        return u"cancelled"_s;
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(FileFault)

class TestCalendarFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A reader of the test's own in place of the real one: a shell script.
    void fakeReader(const QByteArray& script) {
        const QString path = dir_.filePath(u"reader"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\n" + script + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SetCalendarReaderProgram(path);
    }

private Q_SLOTS:
    void init() {
        SetCalendarReaderProgram(QStringLiteral(FRISTUHR_CALENDAR_READER));
        SetCalendarReaderLimits(std::nullopt);
    }
    void cleanupTestCase() {
        SetCalendarReaderProgram(std::nullopt);
        SetCalendarReaderLimits(std::nullopt);
    }

    void hostileFiles_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("names");
        QTest::newRow("a harmless rule, then a secondly one")
            << Calendar(Event("DTSTART;VALUE=DATE:20261218\r\nRRULE:FREQ=YEARLY\r\nRRULE:FREQ=SECONDLY\r\n"))
            << u"read"_s << 0 << QString();
        QTest::newRow("a daily rule expanded to every second")
            << Calendar(Event("DTSTART;VALUE=DATE:20261218\r\nRRULE:FREQ=DAILY;BYHOUR=" +
                              QByteArray("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23") +
                              ";BYMINUTE=0,15,30,45;BYSECOND=0,30\r\n"))
            << u"read"_s << 0 << QString();
        QTest::newRow("an EXRULE that never matches, from long ago")
            << Calendar(Event("DTSTART;VALUE=DATE:16000101\r\nRRULE:FREQ=DAILY\r\n"
                              "EXRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\r\nSUMMARY:Immer\r\n"))
            << u"read"_s << 60 << u"Immer"_s;
        QTest::newRow("5000 rules that never match, from 1600")
            << NeverMatchingRules() << u"read"_s << 0 << QString();
        QTest::newRow("100 rules of weekends, to 9999") << WeekendRules() << u"read"_s << 0 << QString();
        QTest::newRow("300,000 RDATEs") << ManyRdates() << u"read"_s << 60 << u"R"_s;
        QTest::newRow("1000 events of a year, with long names")
            << YearLongEvents() << u"read"_s << 60 << QString(80, u'y');
        QTest::newRow("524,000 nested components") << DeeplyNested() << u"too involved"_s << 0 << QString();
        // Bytes that are no UTF-8 read as Windows-1252: 0x80 is the euro sign; the name has 80 characters.
        QTest::newRow("a summary of 2.9 MB that is no UTF-8")
            << NonUtf8Summary() << u"read"_s << 1 << QString(80, u'€');
        QTest::newRow("a description of 8 MB, folded")
            << Calendar(Event("DTSTART;VALUE=DATE:20261218\r\nSUMMARY:Lang\r\nDESCRIPTION:" +
                              QByteArray(74, 'd').append("\r\n ").repeated(110000) + "\r\n"))
            << u"read"_s << 1 << u"Lang"_s;
        QTest::newRow("a Latin-1 calendar")
            << Calendar(Event("DTSTART;VALUE=DATE:20270106\r\nSUMMARY:Heilige Drei K\xf6nige\r\n"))
            << u"read"_s << 1 << u"Heilige Drei Könige"_s;
        // One line of Windows-1252 leaves the UTF-8 ones as they are, a fold inside a character included.
        QTest::newRow("UTF-8 folded inside a character beside a Windows-1252 line")
            << Calendar(Event("DTSTART;VALUE=DATE:20261228\r\nSUMMARY:Br\xc3\r\n \xbc"
                              "ckentag\r\n") +
                        Event("DTSTART;VALUE=DATE:20261229\r\nSUMMARY:Mari\xe4 frei\r\n") +
                        Event("DTSTART;VALUE=DATE:20261230\r\nSUMMARY:Gr\xc3\xbc"
                              "ne Woche\r\n"))
            << u"read"_s << 3 << u"Brückentag|Mariä frei|Grüne Woche"_s;
        QTest::newRow("no calendar") << QByteArray("<html><body>Feiertage</body></html>") << u"no calendar"_s
                                     << 0 << QString();
    }

    void hostileFiles() {
        QFETCH(QByteArray, text);
        QFETCH(QString, outcome);
        QFETCH(int, days);
        QFETCH(QString, names);
        const CalendarRead read = ReadCalendarText(text, Today + 1, Far);
        QCOMPARE(Outcome(read), outcome);
        QCOMPARE(int(read.days.days.size()), days);
        QCOMPARE(Names(read), names);
    }

    // A real-shaped export near the size limit is read whole, with the reader's limits as shipped, even
    // with the one processor it runs on kept busy by another program.
    void largeExportOnABusyProcessor() {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        cpu_set_t before;
        QCOMPARE(sched_getaffinity(0, sizeof before, &before), 0);
        QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0); // the reader and the busy loop inherit it
        QProcess busy;
        busy.start(u"/bin/sh"_s, {u"-c"_s, u"while :; do :; done"_s});
        QVERIFY(busy.waitForStarted());
        const QByteArray text = RealShapedExport(30 * 1000 * 1000);
        const CalendarRead read = ReadCalendarText(text, Today + 1, Far);
        busy.kill();
        busy.waitForFinished();
        QCOMPARE(sched_setaffinity(0, sizeof before, &before), 0);
        QCOMPARE(Outcome(read), u"read"_s);
        QCOMPARE(int(read.days.days.size()), int(MaxCalendarDays));
        QVERIFY(read.days.more);
    }

    // A TZID in libical's built-in form names a path below its zone folder; one that climbs out of it to a
    // FIFO would block the reader until its deadline, had the reader opened it. A date needs no zone: the
    // file is read at once, the appointment beside the all-day event left out as a time of day.
    void zonesNamingPathsAreNeverOpened() {
        const QByteArray fifo = QFile::encodeName(dir_.filePath(u"zone"_s));
        QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
        const QByteArray zone =
            "/freeassociation.sourceforge.net/Tzfile/" + QByteArray("../").repeated(16) + fifo;
        const QByteArray text = Calendar(
            Event("DTSTART;VALUE=DATE:20261221\r\nSUMMARY:Frei\r\n") +
            Event("DTSTART;TZID=" + zone + ":20261222T090000\r\nDTEND;TZID=\"" + zone +
                  "\":20261222T100000\r\nSUMMARY:Termin\r\n") +
            Event("UID:s\r\nDTSTART;VALUE=DATE:20261228\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\nSUMMARY:Serie\r\n") +
            Event("UID:s\r\nRECURRENCE-ID;TZ\r\n ID=" + zone +
                  ":20261228T000000\r\nDTSTART;VALUE=DATE:20261229\r\n"
                  "SUMMARY:Serie\r\n"));
        const CalendarRead read = ReadCalendarText(text, Today + 1, Far);
        QCOMPARE(Outcome(read), u"read"_s);
        QCOMPARE(Names(read), u"Frei|Serie"_s);
        QCOMPARE(int(read.days.days.size()), 3); // 21.12., the moved 29.12. and 04.01.
    }

    // What stands at the path is the reader's to find out: whatever it is, the answer comes at once, and
    // says what the program says of its own files.
    void whatStandsThere_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<FileFault>("fault");
        QTest::newRow("nothing") << u"missing"_s << FileFault{FileFault::Step::Missing, 0};
        QTest::newRow("a folder") << u"folder"_s << FileFault{FileFault::Step::Folder, 0};
        QTest::newRow("a FIFO nobody writes") << u"fifo"_s << FileFault{FileFault::Step::NotRegular, 0};
        QTest::newRow("a byte over the limit") << u"large"_s << FileFault{FileFault::Step::TooLarge, 0};
        QTest::newRow("no right to read") << u"denied"_s << FileFault{FileFault::Step::Read, EACCES};
    }

    void whatStandsThere() {
        QFETCH(QString, kind);
        QFETCH(FileFault, fault);
        const QString path = dir_.filePath(kind);
        const QByteArray name = QFile::encodeName(path);
        if (kind == u"folder"_s) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == u"fifo"_s) {
            QCOMPARE(mkfifo(name.constData(), 0600), 0);
        } else if (kind == u"large"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(MaxCalendarFileBytes) + 1));
        } else if (kind == u"denied"_s) {
            if (geteuid() == 0)
                QSKIP("root reads every file");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Calendar({})) > 0);
            file.close();
            QVERIFY(file.setPermissions(QFile::WriteOwner));
        }
        const CalendarRead read = ReadCalendarFile(path, Today + 1, Far);
        QCOMPARE(read.status, CalendarRead::Status::FileUnreadable);
        QVERIFY(read.fault == fault);
        QVERIFY(read.days.days.empty());
    }

    // Whatever the reader does, what it says is taken only when it ended well and said what was asked.
    void failingReaders_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("a well-behaved fake, to show the fakes are run")
            << QByteArray("cat >/dev/null; echo 'day 20261218 Frei'; echo 'end read 0'") << u"read"_s;
        QTest::newRow("missing") << QByteArray() << u"no reader"_s;
        QTest::newRow("crashes") << QByteArray("kill -SEGV $$") << u"failed"_s;
        QTest::newRow("fails") << QByteArray("echo 'end read 0'; exit 1") << u"failed"_s;
        QTest::newRow("a day outside the span")
            << QByteArray("echo 'day 20261217 Heute'; echo 'end read 0'") << u"failed"_s;
        QTest::newRow("says too much") << QByteArray("yes 'day 20261218 Frei'") << u"failed"_s;
        // The backstop, here 1 s of processor time and 3 s in all.
        QTest::newRow("runs away") << QByteArray("while :; do :; done") << u"failed"_s;
        QTest::newRow("hangs") << QByteArray("exec sleep 100") << u"failed"_s;
        // Without the memory limit this reader would succeed.
        QTest::newRow("takes more memory than allowed")
            << QByteArray("exec python3 -c \"b = bytearray(700000000); print('end read 0')\"") << u"failed"_s;
        QTest::newRow("no libical") << QByteArray("echo 'end nolibrary'") << u"no libical"_s;
        // The real reader where the system refuses it its filter: it parses nothing, and says why.
        QTest::newRow("no sandbox") << QByteArray("exec '" WITHOUT_SECCOMP "' '" FRISTUHR_CALENDAR_READER
                                                  "' \"$@\"")
                                    << u"no sandbox"_s;
    }

    void failingReaders() {
        QFETCH(QByteArray, script);
        QFETCH(QString, outcome);
#ifdef FRISTUHR_SANITIZED
        if (script.contains("bytearray"))
            QSKIP("built with the sanitizers, the reader has no memory limit");
#endif
        if (script.isEmpty())
            SetCalendarReaderProgram(dir_.filePath(u"no-such-reader"_s));
        else
            fakeReader(script);
        SetCalendarReaderLimits(CalendarReaderLimits{1, 3000});
        const CalendarRead read = ReadCalendarText(Calendar({}), Today + 1, Far);
        QCOMPARE(Outcome(read), outcome);
        QCOMPARE(read.days.days.empty(), outcome != u"read"_s);
    }

    // A cancelled reading ends its reader at once and says so.
    void cancel() {
        fakeReader("exec sleep 100");
        CalendarReading reading(dir_.filePath(u"any.ics"_s), Today + 1, Far, MondayToFriday);
        bool finished = false;
        connect(&reading, &CalendarReading::finished, this, [&] { finished = true; });
        QTest::qWait(100);
        QVERIFY(!reading.done());
        QElapsedTimer ended;
        ended.start();
        reading.cancel();
        QVERIFY(finished);
        QCOMPARE(reading.result().status, CalendarRead::Status::Cancelled);
    }
};

QTEST_GUILESS_MAIN(TestCalendarFile)
#include "tst_CalendarFile.moc"
