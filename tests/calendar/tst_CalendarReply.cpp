// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what passes between the program and the calendar reader: the arguments, and the reply that the
// program takes only when every line is what it asked for.
#include "calendar/CalendarReply.h"
#include "core/DateText.h"

#include <cerrno>

#include <QTest>

using namespace std::chrono;

namespace {

// Checks the text that passes between the program and the calendar reader, in both directions. The
// round-trip tests turn a value into text with DayArgument, WeekArgument or ReplyText, compare
// that text, then parse it and expect the same value back. The refusal tests hand raw reply lines
// to ReadReply through Read or ReadPeriods and expect no value at all. Both helpers ask about the
// span from First to Last, so the dates in the rows are chosen around 16 December 2026 (a
// Wednesday) and 31 January 2027 (a Sunday).
const DateValue First = ToDateValue(2026y / December / 16), Last = ToDateValue(2027y / January / 31);

// Asks for days on a Monday to Friday week. The view is built with the array's own size, so a zero
// byte inside a reply would reach the parser instead of ending the text early.
std::optional<ReaderReply> Read(const QByteArray& reply) {
    return ReadReply(std::string_view(reply.constData(), static_cast<std::size_t>(reply.size())), First, Last,
                     MondayToFriday);
}

// Asks for periods over the same span, so one text can be given to both helpers to show that the
// kind asked for decides whether it is accepted.
std::optional<ReaderReply> ReadPeriods(const QByteArray& reply) {
    return ReadReply(std::string_view(reply.constData(), static_cast<std::size_t>(reply.size())),
                     CalendarAsk{First, Last, {}, CalendarAsk::Kind::Periods});
}

} // namespace

// Lets a FileFault be a column of test data in fileFaultsReadBack_data. The macro specialises a Qt
// template, so it has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(FileFault)

class TestCalendarReply : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arguments_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("day");
        QTest::newRow("a day") << QByteArray("20261216") << true;
        QTest::newRow("the first day") << QByteArray("00010101") << true;
        QTest::newRow("the last day") << QByteArray("99991231") << true;
        QTest::newRow("year 0") << QByteArray("00001231") << false;
        QTest::newRow("31 February") << QByteArray("20270231") << false;
        // Eight characters long like a good date, so the length alone does not refuse it: each
        // character has to be a digit.
        QTest::newRow("a sign") << QByteArray("+2026121") << false;
        QTest::newRow("short") << QByteArray("2026121") << false;
    }

    void arguments() {
        QFETCH(QByteArray, text);
        QFETCH(bool, day);
        const std::optional<DateValue> read = DayFromArgument(text.toStdString());
        QCOMPARE(read.has_value(), day);
        // Only an accepted text is written back. It must come out identical, leading zeros
        // included, as with 00010101.
        if (read)
            QCOMPARE(QByteArray::fromStdString(DayArgument(*read)), text);
    }

    void weeks_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("week"); // -1: refused
        // Digit n sets bit n - 1, Monday being the lowest: 12345 gives 0b0011111, and in 12347 the
        // 7 sets the top bit, giving 0b1001111.
        QTest::newRow("Monday to Friday") << QByteArray("12345") << 0b0011111;
        QTest::newRow("Sunday to Thursday") << QByteArray("12347") << 0b1001111;
        QTest::newRow("no day") << QByteArray("") << -1;
        QTest::newRow("a day twice") << QByteArray("112") << -1;
        QTest::newRow("day 8") << QByteArray("18") << -1;
    }

    void weeks() {
        QFETCH(QByteArray, text);
        QFETCH(int, week);
        const std::optional<WorkWeek> read = WeekFromArgument(text.toStdString());
        // The bit mask is never negative, so -1 cannot be mistaken for a week that was read.
        QCOMPARE(read ? static_cast<int>(read->to_ulong()) : -1, week);
        if (read)
            QCOMPARE(QByteArray::fromStdString(WeekArgument(*read)), text);
    }

    void replyReadsBack() {
        CalendarDays days;
        days.days = {{"Heiligabend", ToDateValue(2026y / December / 24)},
                     {"Neujahr", ToDateValue(2027y / January / 1)}};
        days.more = true;
        days.passed = {12, 1, 3, 4, 5, 6, 7};
        const std::string text = ReplyText(days);
        // The passed line carries its seven counts in array order and stands directly before the
        // closing line, where the 1 after "end read" is the more flag.
        QVERIFY2(text.find("\npassed 12 1 3 4 5 6 7\nend read 1\n") != std::string::npos, text.c_str());
        const std::optional<ReaderReply> read = ReadReply(text, First, Last, MondayToFriday);
        QVERIFY(read && !read->fault);
        QCOMPARE(read->days.status, CalendarDays::Status::Read);
        QVERIFY(read->days.days == days.days);
        QVERIFY(read->days.more);
        QVERIFY(read->days.passed == days.passed);
        // Nothing passed over: no line, the reply as before.
        days.passed = {};
        QCOMPARE(ReplyText(days).find("passed"), std::string::npos);
    }

    void periodsReadBack() {
        CalendarDays periods;
        // The first period begins before First and the last ends after Last, yet both come back
        // with their full dates: overlapping the span is enough, and nothing is clipped. 2 January
        // 2027 is a Saturday, so periods are not held to working days.
        periods.periods = {
            {"Weihnachtsferien", ToDateValue(2026y / December / 14), ToDateValue(2027y / January / 4)},
            {"Samstag", ToDateValue(2027y / January / 2), ToDateValue(2027y / January / 2)},
            {"Winterferien", ToDateValue(2027y / January / 25), ToDateValue(2027y / March / 5)}};
        const QByteArray text = QByteArray::fromStdString(ReplyText(periods));
        const std::optional<ReaderReply> read = ReadPeriods(text);
        QVERIFY(read && !read->fault);
        QVERIFY(read->days.periods == periods.periods);
        QVERIFY(read->days.days.empty());
        QVERIFY(!Read(text)); // periods where days were asked
    }

    // Periods the reader may not send.
    void refusedPeriods_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("a day line") << QByteArray("day 20261224 A\nend read 0\n");
        // Ends on 15 December, one day before First, so it does not touch the span.
        QTest::newRow("over before the span") << QByteArray("period 20261201 20261215 A\nend read 0\n");
        QTest::newRow("after the span") << QByteArray("period 20270201 20270203 A\nend read 0\n");
        QTest::newRow("ending before it begins") << QByteArray("period 20261224 20261223 A\nend read 0\n");
        // The names differ but both dates are the same, which is enough to count as a repeat.
        QTest::newRow("twice") << QByteArray(
            "period 20261224 20261226 A\nperiod 20261224 20261226 B\nend read 0\n");
        // Both begin on the 24th, so the order is decided by the last day: the 26th may not come
        // before the 25th.
        QTest::newRow("out of order")
            << QByteArray("period 20261224 20261226 A\nperiod 20261224 20261225 B\nend read 0\n");
        QTest::newRow("no last day") << QByteArray("period 20261224 A\nend read 0\n");
        QTest::newRow("a name that is no UTF-8")
            << QByteArray("period 20261224 20261226 K\xf6nige\nend read 0\n");
        QByteArray many;
        // The <= makes one line more than MaxCalendarPeriods, each a single day later than the one
        // before, so the lines are in order and none repeats.
        for (int i = 0; i <= int(MaxCalendarPeriods); ++i)
            many += "period " + QByteArray::fromStdString(DayArgument(First + i)) + " " +
                    QByteArray::fromStdString(DayArgument(First + i)) + " A\n";
        QTest::newRow("more periods than one file may give") << many + "end read 1\n";
    }

    void refusedPeriods() {
        QFETCH(QByteArray, reply);
        QVERIFY(!ReadPeriods(reply));
    }

    // Each outcome is written in words of its own and read back as itself.
    void outcomesReadBack_data() {
        QTest::addColumn<CalendarDays::Status>("status");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("read") << CalendarDays::Status::Read << QByteArray("end read 0\n");
        QTest::newRow("no calendar") << CalendarDays::Status::NotICalendar << QByteArray("end notcalendar\n");
        QTest::newRow("no libical") << CalendarDays::Status::NoLibrary << QByteArray("end nolibrary\n");
        QTest::newRow("unreadable") << CalendarDays::Status::Unreadable << QByteArray("end unreadable\n");
    }

    void outcomesReadBack() {
        QFETCH(CalendarDays::Status, status);
        QFETCH(QByteArray, line);
        CalendarDays days;
        days.status = status;
        // Nothing but the status is set, so the whole reply is the closing line.
        QCOMPARE(QByteArray::fromStdString(ReplyText(days)), line);
        const std::optional<ReaderReply> read = Read(line);
        QVERIFY(read && !read->fault);
        QCOMPARE(read->days.status, status);
    }

    void fileFaultsReadBack_data() {
        QTest::addColumn<FileFault>("fault");
        QTest::addColumn<QByteArray>("line");
        // The number after the step is an errno value, and 0 where the step has none to report.
        QTest::newRow("missing") << FileFault{FileFault::Step::Missing, 0}
                                 << QByteArray("end file missing 0\n");
        // The expected line is built from EACCES itself, so the row does not depend on the
        // platform's number for it.
        QTest::newRow("denied") << FileFault{FileFault::Step::Read, EACCES}
                                << "end file read " + QByteArray::number(EACCES) + "\n";
        QTest::newRow("a folder") << FileFault{FileFault::Step::Folder, 0}
                                  << QByteArray("end file folder 0\n");
        QTest::newRow("a FIFO") << FileFault{FileFault::Step::NotRegular, 0}
                                << QByteArray("end file notregular 0\n");
        QTest::newRow("too large") << FileFault{FileFault::Step::TooLarge, 0}
                                   << QByteArray("end file toolarge 0\n");
    }

    void fileFaultsReadBack() {
        QFETCH(FileFault, fault);
        QFETCH(QByteArray, line);
        QCOMPARE(QByteArray::fromStdString(ReplyText(fault)), line);
        const std::optional<ReaderReply> read = Read(line);
        // A file fault is still a valid reply: ReadReply gives a value whose fault is set, unlike
        // a refused reply, which gives none.
        QVERIFY(read && read->fault);
        QVERIFY(*read->fault == fault);
    }

    // Whatever went wrong in the reader, a reply that is not exactly what was asked for is no reply.
    void refusedReplies_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("no closing line") << QByteArray("day 20261224 Heiligabend\n");
        QTest::newRow("cut off") << QByteArray("day 20261224 Heiligabend\nend read");
        QTest::newRow("after the closing line") << QByteArray("end read 0\nday 20261224 A\n");
        // 15 December 2026 is a Tuesday and 1 February 2027, in the next row, a Monday, so it is
        // the span and not the working week that refuses them.
        QTest::newRow("before the span") << QByteArray("day 20261215 A\nend read 0\n");
        QTest::newRow("after the span") << QByteArray("day 20270201 A\nend read 0\n");
        // 19 December lies inside the span, so here only the working week is broken.
        QTest::newRow("a Saturday") << QByteArray("day 20261219 A\nend read 0\n");
        QTest::newRow("a day twice") << QByteArray("day 20261224 A\nday 20261224 B\nend read 0\n");
        QTest::newRow("out of order") << QByteArray("day 20261225 A\nday 20261224 B\nend read 0\n");
        QTest::newRow("a name of 81 characters")
            << QByteArray("day 20261224 ") + QByteArray(81, 'x') + "\nend read 0\n";
        // The byte f6 is ö in Latin-1, but followed by a plain n it forms no UTF-8 sequence.
        QTest::newRow("a name that is no UTF-8") << QByteArray("day 20261224 K\xf6nige\nend read 0\n");
        QTest::newRow("a tab in a name") << QByteArray("day 20261224 A\tB\nend read 0\n");
        // Lines end in a bare newline, so the carriage return would become the last character of
        // the name.
        QTest::newRow("a carriage return") << QByteArray("day 20261224 A\r\nend read 0\n");
        // The bytes c2 85 are valid UTF-8 for U+0085, so this is refused as a control character,
        // not as bad encoding. The literal is split because B is a hex digit and would otherwise
        // be read as part of the escape.
        QTest::newRow("a C1 control") << QByteArray("day 20261224 A\xc2\x85"
                                                    "B\nend read 0\n");
        QTest::newRow("a line separator") << QByteArray("day 20261224 A\xe2\x80\xa8"
                                                        "B\nend read 0\n");
        QTest::newRow("a right-to-left override") << QByteArray("day 20261224 \xe2\x80\xae"
                                                                "gatrieF\nend read 0\n");
        QTest::newRow("a first-strong isolate") << QByteArray("day 20261224 \xe2\x81\xa8"
                                                              "A\nend read 0\n");
        QTest::newRow("no date") << QByteArray("day 2026122 A\nend read 0\n");
        QTest::newRow("days with a failure") << QByteArray("day 20261224 A\nend notcalendar\n");
        QTest::newRow("passed over twice")
            << QByteArray("passed 1 0 0 0 0 0 0\npassed 1 0 0 0 0 0 0\nend read 0\n");
        // The passed line may only follow the days, the order in which ReplyText writes them.
        QTest::newRow("passed over, then a day")
            << QByteArray("passed 1 0 0 0 0 0 0\nday 20261224 A\nend read 0\n");
        QTest::newRow("passed over, then a failure") << QByteArray("passed 1 0 0 0 0 0 0\nend notcalendar\n");
        // Seven zeros are refused because ReplyText leaves the line out when nothing was passed
        // over, so there is one way to say it.
        QTest::newRow("nothing passed over") << QByteArray("passed 0 0 0 0 0 0 0\nend read 0\n");
        QTest::newRow("six counts") << QByteArray("passed 1 0 0 0 0 0\nend read 0\n");
        QTest::newRow("eight counts") << QByteArray("passed 1 0 0 0 0 0 0 0\nend read 0\n");
        QTest::newRow("a count beyond any file") << QByteArray("passed 99999999 0 0 0 0 0 0\nend read 0\n");
        QTest::newRow("a negative count") << QByteArray("passed -1 0 0 0 0 0 0\nend read 0\n");
        QTest::newRow("two blanks") << QByteArray("passed  1 0 0 0 0 0 0\nend read 0\n");
        QTest::newRow("an unknown end") << QByteArray("end maybe\n");
        QTest::newRow("an unknown file fault") << QByteArray("end file lost 0\n");
        QTest::newRow("a file fault without its number") << QByteArray("end file read\n");
        QTest::newRow("a file fault with a word for its number") << QByteArray("end file read EACCES\n");
        QTest::newRow("days with a file fault") << QByteArray("day 20261224 A\nend file missing 0\n");
        QByteArray many;
        // Runs until there is one line more than MaxCalendarDays. Weekends are skipped so that no
        // line breaks the working week rule.
        for (DateValue day = First; many.count('\n') <= int(MaxCalendarDays); ++day) {
            if (OnWorkWeek(day, MondayToFriday))
                many += "day " + QByteArray::fromStdString(DayArgument(day)) + " A\n";
        }
        QTest::newRow("more days than one file may give") << many + "end read 1\n";
    }

    void refusedReplies() {
        QFETCH(QByteArray, reply);
        QVERIFY(!Read(reply));
    }
};

// The tests only handle text and dates, so no application object is created for them.
QTEST_APPLESS_MAIN(TestCalendarReply)
#include "tst_CalendarReply.moc"
