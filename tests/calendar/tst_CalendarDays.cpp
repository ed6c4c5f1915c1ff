// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of reading holidays from iCalendar texts: the days a calendar program shows for the all-day events,
// within the span and the work week, and the bounds of what one file yields.
#include "calendar/CalendarDays.h"
#include "core/DateText.h"

#include <ctime>

#include <QStringList>
#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// Builds a DateValue from a calendar date, so that spans and expected days are written as dates
// and not as day counts. The date is not checked for validity here.
DateValue Day(int y, unsigned m, unsigned d) {
    return ToDateValue(year(y) / month(m) / day(d));
}

// Wraps events in the smallest complete VCALENDAR. The events are inserted as they are, so each
// has to end with its own CRLF, or END:VCALENDAR would run on from its last line.
QByteArray Calendar(const QByteArray& events) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Fristuhr tests//DE\r\n" + events +
           "END:VCALENDAR\r\n";
}

// An event with a UID of its own unless lines bring one.
QByteArray Event(const QByteArray& lines) {
    // The counter lasts for the whole run, so generated UIDs do not repeat. Events sharing a UID
    // can be taken for parts of one series, which rows that want this ask for by writing the UID
    // themselves.
    static int uid = 0;
    const QByteArray id =
        lines.contains("UID:") ? QByteArray() : "UID:" + QByteArray::number(++uid) + "@test\r\n";
    return "BEGIN:VEVENT\r\n" + id + "DTSTAMP:20260101T000000Z\r\n" + lines + "END:VEVENT\r\n";
}

// The view borrows the bytes of text for the length of the call. Parse mode and rule walk stay at
// the reader's defaults; tests that vary them call ReadCalendarDays directly.
CalendarDays ReadDays(const QByteArray& text, DateValue firstDay, DateValue lastDay,
                      WorkWeek week = MondayToFriday) {
    return ReadCalendarDays(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                            firstDay, lastDay, week);
}

QStringList Lines(const CalendarDays& read) {
    // A refused text gives a line of its own. Otherwise a failed read would look like a calendar
    // without holidays and satisfy the rows that expect an empty list.
    if (read.status != CalendarDays::Status::Read)
        return {u"not read"_s};
    QStringList days;
    for (const FeiertagEntry& entry : read.days)
        days << QString::fromStdString(DateToText(entry.Datum) + " " + entry.Name);
    return days;
}

// Works like Lines for periods, with first and last day both included. A final "more" appears when
// the reader stopped at its limit, so an exact list in a row also states that nothing was cut off.
QStringList Periods(const CalendarDays& read) {
    if (read.status != CalendarDays::Status::Read)
        return {u"not read"_s};
    QStringList periods;
    for (const CalendarPeriod& period : read.periods)
        periods << QString::fromStdString(DateToText(period.first) + "-" + DateToText(period.last) + " " +
                                          period.name);
    if (read.more)
        periods << u"more"_s;
    return periods;
}

} // namespace

// Checks the calendar reader from text to result. A row brings the property lines of its events;
// Event adds what an event must have, Calendar the frame, and ReadDays or a direct call reads the
// text for a span of days and a work week. Lines and Periods turn the result into strings, so that
// dates, names, order and status are compared in one step. Most spans start on Wednesday
// 16.12.2026, and the week is Monday to Friday unless a test passes another. Rows run
// independently, apart from the UID counter and the time zone, which its test sets back.
class TestCalendarDays : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void events_data() {
        QTest::addColumn<QByteArray>("events");
        QTest::addColumn<QStringList>("days");
        // DTEND names the first day after the event, so 24 to 25 December is the 24th alone.
        QTest::newRow("one all-day event")
            << Event("DTSTART;VALUE=DATE:20261224\r\nDTEND;VALUE=DATE:20261225\r\nSUMMARY:Heiligabend\r\n")
            << QStringList{u"24.12.2026 Heiligabend"_s};
        QTest::newRow("without DTEND: one day")
            << Event("DTSTART;VALUE=DATE:20261231\r\nSUMMARY:Silvester\r\n")
            << QStringList{u"31.12.2026 Silvester"_s};
        QTest::newRow("several days: each, DTEND excluded")
            << Event("DTSTART;VALUE=DATE:20261228\r\nDTEND;VALUE=DATE:20261231\r\nSUMMARY:Betriebsferien\r\n")
            << QStringList{u"28.12.2026 Betriebsferien"_s, u"29.12.2026 Betriebsferien"_s,
                           u"30.12.2026 Betriebsferien"_s};
        // Monday 04.01. plus two days ends before the 6th, so DURATION gives the same kind of span
        // as a DTEND of 20270106.
        QTest::newRow("a DURATION of two days")
            << Event("DTSTART;VALUE=DATE:20270104\r\nDURATION:P2D\r\nSUMMARY:Brückentage\r\n")
            << QStringList{u"04.01.2027 Brückentage"_s, u"05.01.2027 Brückentage"_s};
        QTest::newRow("a time of day: no holiday")
            << Event("DTSTART:20261222T090000Z\r\nDTEND:20261222T100000Z\r\nSUMMARY:Besprechung\r\n")
            << QStringList{};
        QTest::newRow("a yearly RRULE, within the range only")
            << Event("DTSTART;VALUE=DATE:20200101\r\nDTEND;VALUE=DATE:20200102\r\nRRULE:FREQ=YEARLY\r\n"
                     "SUMMARY:Neujahr\r\n")
            << QStringList{u"01.01.2027 Neujahr"_s}; // 01.01.2028 is a Saturday
        // COUNT is used up by the rule before EXDATE removes anything: the three Tuesdays are the
        // 5th, 12th and 19th, and dropping the 12th does not bring in the 26th.
        QTest::newRow("a weekly RRULE with COUNT and EXDATE")
            << Event("DTSTART;VALUE=DATE:20270105\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n"
                     "EXDATE;VALUE=DATE:20270112\r\nSUMMARY:Dienstag frei\r\n")
            << QStringList{u"05.01.2027 Dienstag frei"_s, u"19.01.2027 Dienstag frei"_s};
        // The rule gives 4 to 8 January, the EXRULE takes out Wednesday the 6th, and the RDATEs
        // add 1 February. The 5th comes from both the rule and an RDATE and still appears once.
        QTest::newRow("RDATEs beside the rule, and an EXRULE")
            << Event("DTSTART;VALUE=DATE:20270104\r\nRRULE:FREQ=DAILY;COUNT=5\r\n"
                     "EXRULE:FREQ=WEEKLY;BYDAY=WE\r\nRDATE;VALUE=DATE:20270201,20270105\r\nSUMMARY:Frei\r\n")
            << QStringList{u"04.01.2027 Frei"_s, u"05.01.2027 Frei"_s, u"07.01.2027 Frei"_s,
                           u"08.01.2027 Frei"_s, u"01.02.2027 Frei"_s};
        QTest::newRow("an hourly RRULE on a day: no holiday")
            << Event("DTSTART;VALUE=DATE:20270105\r\nRRULE:FREQ=HOURLY\r\nSUMMARY:Unsinn\r\n")
            << QStringList{};
        // One sub-daily rule disqualifies the whole event, even DTSTART's own day, which the
        // yearly rule would have given. Checking only the first RRULE would miss this.
        QTest::newRow("a harmless rule, then a secondly one: no holiday")
            << Event(
                   "DTSTART;VALUE=DATE:20270105\r\nRRULE:FREQ=YEARLY\r\nRRULE:FREQ=SECONDLY\r\nSUMMARY:U\r\n")
            << QStringList{};
        // FREQ alone does not show it: two hours times two minutes make four occurrences on each
        // day, so the BY parts have to be looked at too.
        QTest::newRow("a daily rule made sub-daily by BYHOUR: no holiday")
            << Event("DTSTART;VALUE=DATE:20270105\r\nRRULE:FREQ=DAILY;BYHOUR=1,2;BYMINUTE=0,30\r\nSUMMARY:"
                     "U\r\n")
            << QStringList{};
        QTest::newRow("no SUMMARY: an empty name")
            << Event("DTSTART;VALUE=DATE:20270106\r\n") << QStringList{u"06.01.2027 "_s};
        // The event covers the 14th to the 17th and the span starts on the 16th: an event that
        // began earlier is clipped to the span, not dropped.
        QTest::newRow("partly before the range")
            << Event("DTSTART;VALUE=DATE:20261214\r\nDTEND;VALUE=DATE:20261218\r\nSUMMARY:Urlaub\r\n")
            << QStringList{u"16.12.2026 Urlaub"_s, u"17.12.2026 Urlaub"_s};
        // Friday 01.01. to Monday 04.01.: Saturday and Sunday in the middle are left out and the
        // event goes on after them.
        QTest::newRow("weekends are no workdays")
            << Event("DTSTART;VALUE=DATE:20270101\r\nDTEND;VALUE=DATE:20270105\r\nSUMMARY:Frei\r\n")
            << QStringList{u"01.01.2027 Frei"_s, u"04.01.2027 Frei"_s};
        // Priority follows the order in the file, not the start date. Zweiter begins on the 6th, a
        // day earlier, yet the 7th stays with Erster; Zweiter keeps the days on either side.
        QTest::newRow("one name a day: the first event in the file")
            << Event("DTSTART;VALUE=DATE:20270107\r\nSUMMARY:Erster\r\n") +
                   Event("DTSTART;VALUE=DATE:20270106\r\nDTEND;VALUE=DATE:20270109\r\nSUMMARY:Zweiter\r\n")
            << QStringList{u"06.01.2027 Zweiter"_s, u"07.01.2027 Erster"_s, u"08.01.2027 Zweiter"_s};
        // The cut counts characters, not bytes: "Ä" takes two bytes in UTF-8, so the 80 characters
        // kept are 81 bytes. The eight digits after them are dropped.
        QTest::newRow("a long name: 80 characters")
            << Event("DTSTART;VALUE=DATE:20270106\r\nSUMMARY:Ä" + QByteArray(79, '1') + "23456789\r\n")
            << QStringList{u"06.01.2027 Ä"_s + QString(79, u'1')};
        // The doubled backslash puts iCalendar's own escape \n into the text, while the tab is a
        // raw character; both have to end up as a blank.
        QTest::newRow("line breaks and tabs in a name: blanks")
            << Event("DTSTART;VALUE=DATE:20270106\r\nSUMMARY:Heilige\\nDrei\tKönige\r\n")
            << QStringList{u"06.01.2027 Heilige Drei Könige"_s};
        // Input RFC 5545 forbids, read as other calendar programs read it.
        QTest::newRow("an alarm left open: the events after it are read")
            << Event("DTSTART;VALUE=DATE:20270106\r\nSUMMARY:Eins\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n") +
                   Event("DTSTART;VALUE=DATE:20270107\r\nSUMMARY:Zwei\r\n")
            << QStringList{u"06.01.2027 Eins"_s, u"07.01.2027 Zwei"_s};
        // DTEND gives the 6th to the 8th; had the one-day DURATION won, only the 6th would be
        // left.
        QTest::newRow("DTEND and DURATION both: DTEND counts")
            << Event("DTSTART;VALUE=DATE:20270106\r\nDTEND;VALUE=DATE:20270109\r\nDURATION:P1D\r\nSUMMARY:"
                     "E\r\n")
            << QStringList{u"06.01.2027 E"_s, u"07.01.2027 E"_s, u"08.01.2027 E"_s};
        // The +1 has no meaning within a week and is ignored. UNTIL includes its own day, so
        // Monday the 18th still belongs to the series.
        QTest::newRow("an ordinal weekday in a weekly rule: every such weekday")
            << Event("DTSTART;VALUE=DATE:20270104\r\nRRULE:FREQ=WEEKLY;UNTIL=20270118;BYDAY=+1MO\r\nSUMMARY:"
                     "M\r\n")
            << QStringList{u"04.01.2027 M"_s, u"11.01.2027 M"_s, u"18.01.2027 M"_s};
        // With the ordinals ignored, the rule means Mondays and Tuesdays, and the third occurrence
        // is Monday the 11th. Counting must come after that reading, or the series would end
        // elsewhere.
        QTest::newRow("an ordinal weekday in a counted weekly rule")
            << Event("DTSTART;VALUE=DATE:20270104\r\nRRULE:FREQ=WEEKLY;COUNT=3;BYDAY=+1MO,-1TU\r\nSUMMARY:"
                     "M\r\n")
            << QStringList{u"04.01.2027 M"_s, u"05.01.2027 M"_s, u"11.01.2027 M"_s};
        // A name shown reversed or split on screen: C1 controls, separators and direction marks are blanks.
        QTest::newRow("controls, separators and direction marks in a name: blanks")
            << Event("DTSTART;VALUE=DATE:20270106\r\nSUMMARY:\xe2\x80\xae"
                     "Ferien\xc2\x85"
                     "Bayern\xe2\x80\xa8"
                     "Ende\xe2\x80\x8f!\xe2\x81\xa6x\xd8\x9c\r\n")
            << QStringList{u"06.01.2027  Ferien Bayern Ende ! x "_s};
        // As Google, Outlook and Exchange write a moved or cancelled instance of a series.
        QTest::newRow("a moved instance replaces its day")
            << Event("UID:s1\r\nDTSTART;VALUE=DATE:20270104\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\nSUMMARY:Jour "
                     "fixe\r\n") +
                   Event("UID:s1\r\nRECURRENCE-ID;VALUE=DATE:20270111\r\nDTSTART;VALUE=DATE:20270113\r\n"
                         "SUMMARY:Jour fixe (verlegt)\r\n")
            << QStringList{u"04.01.2027 Jour fixe"_s, u"13.01.2027 Jour fixe (verlegt)"_s,
                           u"18.01.2027 Jour fixe"_s};
        // The zone is a Windows name that no VTIMEZONE in the text defines, so the match has to
        // rest on the date part: 11 January is replaced by the 12th.
        QTest::newRow("a DATE-TIME RECURRENCE-ID on a DATE series matches by its date")
            << Event(
                   "UID:s2\r\nDTSTART;VALUE=DATE:20270104\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\nSUMMARY:Frei\r\n") +
                   Event("UID:s2\r\nRECURRENCE-ID;TZID=W. Europe Standard Time:20270111T000000\r\n"
                         "DTSTART;VALUE=DATE:20270112\r\nSUMMARY:Frei\r\n")
            << QStringList{u"04.01.2027 Frei"_s, u"12.01.2027 Frei"_s};
        // A RECURRENCE-ID takes effect within its own UID. Series s3 keeps 11 January, and the
        // instance, which has no series in the text, still counts as a day of its own on the 15th.
        QTest::newRow("a moved instance of another series changes nothing")
            << Event("UID:s3\r\nDTSTART;VALUE=DATE:20270104\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\nSUMMARY:A\r\n") +
                   Event("UID:other\r\nRECURRENCE-ID;VALUE=DATE:20270111\r\nDTSTART;VALUE=DATE:20270115\r\n"
                         "SUMMARY:B\r\n")
            << QStringList{u"04.01.2027 A"_s, u"11.01.2027 A"_s, u"15.01.2027 B"_s};
        QTest::newRow("a cancelled event")
            << Event("DTSTART;VALUE=DATE:20270106\r\nSTATUS:CANCELLED\r\nSUMMARY:Abgesagt\r\n")
            << QStringList{};
        // The cancelled instance is DTSTART itself. The series must still be walked from there,
        // which leaves its second occurrence, the 11th.
        QTest::newRow("a cancelled instance")
            << Event("UID:s4\r\nDTSTART;VALUE=DATE:20270104\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\nSUMMARY:A\r\n") +
                   Event("UID:s4\r\nRECURRENCE-ID;VALUE=DATE:20270104\r\nDTSTART;VALUE=DATE:20270104\r\n"
                         "STATUS:CANCELLED\r\nSUMMARY:A\r\n")
            << QStringList{u"11.01.2027 A"_s};
        // This row's name is part of the test: events() looks for "a leave" at its start and then
        // ends the span on 31.12.2026, which keeps the expected list to twelve workdays.
        QTest::newRow("a leave longer than a year: every day")
            << Event("DTSTART;VALUE=DATE:20250101\r\nDTEND;VALUE=DATE:20280101\r\nSUMMARY:Elternzeit\r\n")
            << QStringList{
                   u"16.12.2026 Elternzeit"_s, u"17.12.2026 Elternzeit"_s, u"18.12.2026 Elternzeit"_s,
                   u"21.12.2026 Elternzeit"_s, u"22.12.2026 Elternzeit"_s, u"23.12.2026 Elternzeit"_s,
                   u"24.12.2026 Elternzeit"_s, u"25.12.2026 Elternzeit"_s, u"28.12.2026 Elternzeit"_s,
                   u"29.12.2026 Elternzeit"_s, u"30.12.2026 Elternzeit"_s, u"31.12.2026 Elternzeit"_s};
    }

    // From 16.12.2026 to 31.12.2026, or to 31.12.2028 where a row needs the years.
    void events() {
        QFETCH(QByteArray, events);
        QFETCH(QStringList, days);
        const DateValue lastDay =
            QByteArray(QTest::currentDataTag()).startsWith("a leave") ? Day(2026, 12, 31) : Day(2028, 12, 31);
        const QStringList read = Lines(ReadDays(Calendar(events), Day(2026, 12, 16), lastDay));
        // On failure the message shows the days actually read, which a bare comparison of lists
        // would not give in full.
        QVERIFY2(read == days, qPrintable(read.join(u" | ")));
    }

    // A counted series gives the days RFC 5545 gives it (as ical.js and python's recurring-ical-events
    // read it), whether it ends by COUNT or by UNTIL, and whoever walks it; many short counted series from
    // long ago cost what they hold, not the years since they began.
    void countedSeries_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("days");
        // 05.08.2025 is a Tuesday. With weeks from Saturday, its week is 2 to 8 August, whose
        // Sunday lies before the start; the next one counted begins on the 16th and gives Sunday
        // the 17th and Tuesday the 19th. Weeks from Monday would pair the days differently.
        const QStringList everyOtherWeek{u"05.08.2025 A"_s, u"17.08.2025 A"_s, u"19.08.2025 A"_s,
                                         u"31.08.2025 A"_s, u"02.09.2025 A"_s, u"14.09.2025 A"_s,
                                         u"16.09.2025 A"_s, u"28.09.2025 A"_s};
        // The eighth occurrence is 28.09.2025, so ending by number and ending by date have to give
        // the same list.
        for (const char* end : {"COUNT=8", "UNTIL=20250928"}) {
            QTest::addRow("every other week from Saturday, %s", end)
                << Calendar(Event("DTSTART;VALUE=DATE:20250805\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;" +
                                  QByteArray(end) + ";BYDAY=TU,SU;WKST=SA\r\nSUMMARY:A\r\n"))
                << everyOtherWeek;
        }
        // Steps of three days cross the month's end: 30 August, then 2, 5 and 8 September. The
        // first is a Saturday, which counts because this test uses all seven days.
        QTest::newRow("daily, every third day, counted")
            << Calendar(Event(
                   "DTSTART;VALUE=DATE:20250830\r\nRRULE:FREQ=DAILY;INTERVAL=3;COUNT=4\r\nSUMMARY:A\r\n"))
            << QStringList{u"30.08.2025 A"_s, u"02.09.2025 A"_s, u"05.09.2025 A"_s, u"08.09.2025 A"_s};
        // The start is a Wednesday, so the Monday of that first week lies before the series and
        // must not use up the count. Six occurrences then end on Monday the 15th.
        QTest::newRow("weekly on three days, counted into the third week")
            << Calendar(Event("DTSTART;VALUE=DATE:20250903\r\nRRULE:FREQ=WEEKLY;COUNT=6;BYDAY=MO,WE,FR\r\n"
                              "SUMMARY:A\r\n"))
            << QStringList{u"03.09.2025 A"_s, u"05.09.2025 A"_s, u"08.09.2025 A"_s,
                           u"10.09.2025 A"_s, u"12.09.2025 A"_s, u"15.09.2025 A"_s};
        QByteArray vacations;
        // Thirty years with four vacations each make the 120 series. All of them ended before
        // August 2025, so none may leave a day in the result.
        for (int year = 1995; year < 2025; ++year) {
            for (const char* day : {"0210", "0415", "0720", "1027"})
                vacations += Event("DTSTART;VALUE=DATE:" + QByteArray::number(year) + day +
                                   "\r\nRRULE:FREQ=DAILY;COUNT=5\r\nSUMMARY:Ferien\r\n");
        }
        QTest::newRow("120 short vacations since 1995, and one to come")
            << Calendar(vacations + Event("DTSTART;VALUE=DATE:20250901\r\nRRULE:FREQ=DAILY;COUNT=2\r\n"
                                          "SUMMARY:A\r\n"))
            << QStringList{u"01.09.2025 A"_s, u"02.09.2025 A"_s};
    }

    void countedSeries() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, days);
        const std::string_view calendar(text.constData(), std::size_t(text.size()));
        for (const RuleWalk walk : {RuleWalk::Own, RuleWalk::Libical}) {
            const QString tag = walk == RuleWalk::Own ? u"own walk"_s : u"libical's walk"_s;
            // WorkWeek().set() switches on all seven days, since several expected dates are
            // Saturdays or Sundays. Both walks are named explicitly instead of being left to the
            // reader's choice.
            const QStringList read = Lines(ReadCalendarDays(calendar, Day(2025, 8, 1), Day(2025, 12, 31),
                                                            WorkWeek().set(), CalendarParse::Selected, walk));
            if (walk == RuleWalk::Libical && QByteArray(QTest::currentDataTag()).contains("from Saturday"))
                continue; // libical's weeks of such a series are wrong: the reason for the own walk
            QVERIFY2(read == days, qPrintable(tag + u": "_s + read.join(u" | ")));
        }
    }

    // What a reading passes over is counted by why, the same whichever way the text is parsed; a moved
    // instance belongs to its series. The span: Wednesday 16.12.2026 to Friday 08.01.2027, Monday to Friday.
    void passedOver() {
        // Twelve events: Genommen is taken, and Serie with its moved instance makes one series.
        // The other nine each fall under one reason, so the counters checked below add up to nine.
        const QByteArray text = Calendar(
            Event("DTSTART;VALUE=DATE:20270106\r\nSUMMARY:Genommen\r\n") +
            Event("DTSTART:20270105T090000\r\nDTEND:20270105T100000\r\nSUMMARY:Besprechung\r\n") +
            Event("DTSTART:20270107T090000\r\nRRULE:FREQ=HOURLY;COUNT=3\r\nSUMMARY:Stündlich\r\n") +
            Event("DTSTART;VALUE=DATE:20270107\r\nSTATUS:CANCELLED\r\nSUMMARY:Abgesagt\r\n") +
            Event("DTSTART;VALUE=DATE:20261201\r\nDTEND;VALUE=DATE:20261204\r\nSUMMARY:Vorbei\r\n") +
            Event("DTSTART;VALUE=DATE:20270201\r\nSUMMARY:Später\r\n") +
            Event("DTSTART;VALUE=DATE:20261219\r\nDTEND;VALUE=DATE:20261221\r\nSUMMARY:Wochenende\r\n") +
            Event("DTSTART;VALUE=DATE:20200102\r\nRRULE:FREQ=WEEKLY;BYDAY=SA,SU\r\nSUMMARY:Samstags\r\n") +
            Event("DTSTART;VALUE=DATE:19900615\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Geburtstag\r\n") +
            Event(
                "UID:serie\r\nDTSTART;VALUE=DATE:20261221\r\nRRULE:FREQ=DAILY;COUNT=2\r\nSUMMARY:Serie\r\n") +
            Event("UID:serie\r\nRECURRENCE-ID;VALUE=DATE:20261222\r\nDTSTART:20261223T100000\r\n"
                  "SUMMARY:Verschoben\r\n") +
            Event("DTSTART;VALUE=DATE:12010101\r\nRRULE:FREQ=DAILY;COUNT=2147483647\r\nRDATE;VALUE=DATE:"
                  "20261217\r\n"
                  "SUMMARY:Verwickelt\r\n"));
        // Both ways of parsing have to agree on the days and on every counter, since the choice
        // between them must not change what the user is told.
        for (const CalendarParse parse : {CalendarParse::Selected, CalendarParse::Whole}) {
            const CalendarDays days =
                ReadCalendarDays(std::string_view(text.constData(), std::size_t(text.size())),
                                 Day(2026, 12, 16), Day(2027, 1, 8), MondayToFriday, parse);
            // The involved event's own day (17.12.) is not taken either.
            QCOMPARE(Lines(days), (QStringList{u"21.12.2026 Serie"_s, u"06.01.2027 Genommen"_s}));
            const PassedOver& passed = days.passed;
            // Besprechung and Stündlich. The instance Verschoben also has a time of day but adds
            // no third: it belongs to Serie, where it merely takes away 22 December.
            QCOMPARE(passed.timed, 2U);
            QCOMPARE(passed.cancelled, 1U);
            // Vorbei ends on 3 December, before the span; Später, counted next, starts after it.
            QCOMPARE(passed.over, 1U);
            QCOMPARE(passed.later, 1U);
            // Wochenende covers Saturday the 19th and Sunday the 20th, and Samstags repeats on
            // weekends. Both have days inside the span, but none in the work week.
            QCOMPARE(passed.offWeek, 2U);
            // Geburtstag falls on 15 June each year, so it has occurrences before and after the
            // span and none within it. It is neither over nor later.
            QCOMPARE(passed.outside, 1U);
            QCOMPARE(passed.involved, 1U);
        }
    }

    // Windows tools begin a file with a byte-order mark: a UTF-8 one is passed over, both ways of parsing;
    // a file in UTF-16 is no calendar this reader takes.
    void byteOrderMark_data() {
        QTest::addColumn<bool>("utf16");
        QTest::newRow("UTF-8") << false;
        QTest::newRow("UTF-16, little-endian") << true;
    }

    void byteOrderMark() {
        QFETCH(bool, utf16);
        const bool read = !utf16;
        const QByteArray calendar = Calendar(Event("DTSTART;VALUE=DATE:20270106\r\nSUMMARY:Frei\r\n"));
        // The mark is put in front before the text is taken apart into bytes, so the UTF-16 file
        // starts with its own mark in the same byte order as the rest.
        const QString wide = u'\xFEFF' + QString::fromUtf8(calendar);
        // size() counts UTF-16 units of two bytes each, hence the doubling. The bytes come out in
        // the machine's own order, which is little-endian where the row's name holds.
        const QByteArray text = utf16
                                    ? QByteArray(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2)
                                    : "\xef\xbb\xbf" + calendar;
        for (const CalendarParse parse : {CalendarParse::Selected, CalendarParse::Whole}) {
            const CalendarDays days =
                ReadCalendarDays(std::string_view(text.constData(), std::size_t(text.size())),
                                 Day(2026, 12, 16), Day(2027, 12, 31), MondayToFriday, parse);
            // The status is compared as well as the days, because a UTF-16 file has to be refused
            // as no calendar rather than read as an empty one.
            QCOMPARE(days.status, read ? CalendarDays::Status::Read : CalendarDays::Status::NotICalendar);
            QCOMPARE(Lines(days), read ? QStringList{u"06.01.2027 Frei"_s} : QStringList{u"not read"_s});
        }
    }

    // Files in shapes that lost or added days: CR alone as the line end (old Mac exports), longer than one
    // line may be; a COUNT beyond 32 bits; an event ending after 31.12.9999; period RDATEs with times of
    // day on an all-day event (a time of day is no holiday, as for DTSTART).
    void oddShapes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<DateValue>("lastDay");
        QTest::addColumn<QStringList>("days");
        // The description alone is longer than 64 KiB (65,536 bytes). Its event has no DTSTART and
        // yields nothing; what matters is that the event after it is still found.
        QByteArray crOnly = Calendar(Event("DESCRIPTION:" + QByteArray(70000, 'x') + "\r\n") +
                                     Event("DTSTART;VALUE=DATE:20261224\r\nSUMMARY:Heiligabend\r\n"));
        crOnly.replace("\r\n", "\r");
        QTest::newRow("CR line ends, over 64 KiB")
            << crOnly << Day(2026, 12, 31) << QStringList{u"24.12.2026 Heiligabend"_s};
        // 2147483648 is one more than a signed 32-bit number holds. Wrapped round it would be
        // negative; the series has to go on to the span's end instead.
        QTest::newRow("COUNT of 2^31")
            << Calendar(Event("DTSTART;VALUE=DATE:20261221\r\n"
                              "RRULE:FREQ=WEEKLY;COUNT=2147483648\r\nSUMMARY:Jour\r\n"))
            << Day(2026, 12, 31) << QStringList{u"21.12.2026 Jour"_s, u"28.12.2026 Jour"_s};
        // The largest count that still fits in 32 bits, the neighbour of the row above: both sides
        // of the limit give the same two Mondays.
        QTest::newRow("COUNT of 2^31 - 1")
            << Calendar(Event("DTSTART;VALUE=DATE:20261221\r\n"
                              "RRULE:FREQ=WEEKLY;COUNT=2147483647\r\nSUMMARY:Jour\r\n"))
            << Day(2026, 12, 31) << QStringList{u"21.12.2026 Jour"_s, u"28.12.2026 Jour"_s};
        QTest::newRow("COUNT of twelve digits")
            << Calendar(Event("DTSTART;VALUE=DATE:20261221\r\nRRULE:FREQ=WEEKLY;COUNT=999999999999\r\n"
                              "SUMMARY:Jour\r\n"))
            << Day(2026, 12, 31) << QStringList{u"21.12.2026 Jour"_s, u"28.12.2026 Jour"_s};
        // Ten days from 29.12.9999 would end in the year 10000. The event is cut at the last date
        // the program knows, not dropped for its end.
        QTest::newRow("ending after 31.12.9999")
            << Calendar(Event("DTSTART;VALUE=DATE:99991229\r\nDURATION:P10D\r\nSUMMARY:Ewig\r\n"))
            << MaxDateValue << QStringList{u"29.12.9999 Ewig"_s, u"30.12.9999 Ewig"_s, u"31.12.9999 Ewig"_s};
        // Each line in its own encoding: a fold inside a UTF-8 character is joined first, and a line of
        // Windows-1252 beside UTF-8 ones changes none of them.
        QTest::newRow("a fold inside a character, and a Windows-1252 line")
            << Calendar(Event("DTSTART;VALUE=DATE:20261228\r\nSUMMARY:Br\xc3\r\n \xbc"
                              "ckentag\r\n") +
                        Event("DTSTART;VALUE=DATE:20261229\r\nSUMMARY:Mari\xe4 \x84"
                              "frei\x93\r\n") +
                        Event("DTSTART;VALUE=DATE:20261230\r\nSUMMARY:Gr\xc3\xbc"
                              "ne Woche\r\n"))
            << Day(2026, 12, 31)
            << QStringList{u"28.12.2026 Brückentag"_s, u"29.12.2026 Mariä „frei“"_s,
                           u"30.12.2026 Grüne Woche"_s};
        // The period on the 22nd carries times and gives no holiday, but it does not spoil the
        // event: DTSTART and the plain date on the 23rd still count.
        QTest::newRow("period RDATEs with times of day")
            << Calendar(Event("DTSTART;VALUE=DATE:20261221\r\nSUMMARY:Frei\r\n"
                              "RDATE;VALUE=PERIOD:20261222T090000Z/20261222T100000Z\r\n"
                              "RDATE;VALUE=DATE:20261223\r\n"))
            << Day(2026, 12, 31) << QStringList{u"21.12.2026 Frei"_s, u"23.12.2026 Frei"_s};
    }

    void oddShapes() {
        QFETCH(QByteArray, text);
        QFETCH(DateValue, lastDay);
        QFETCH(QStringList, days);
        const QStringList read = Lines(ReadDays(text, Day(2026, 12, 16), lastDay));
        QVERIFY2(read == days, qPrintable(read.join(u" | ")));
    }

    // Rules that match seldom are walked as libical walks them, rules that can never match are not walked
    // at all, and a walk ends at the span: from 16.12.2026 to 31.12.2032, every day of the week.
    void rulesThatSeldomMatch_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QStringList>("days");
        // Years without the day are skipped, not moved to 28 February or 1 March: from 2027 to
        // 2032 just the leap years 2028 and 2032 match.
        QTest::newRow("29 February") << QByteArray("20240229")
                                     << QByteArray("FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29")
                                     << QStringList{u"29.02.2028 R"_s, u"29.02.2032 R"_s};
        // Counted from the end, day -29 exists in February only when the month has 29 days, and it
        // is then the 1st.
        QTest::newRow("the 29th day from the end of February")
            << QByteArray("20240201") << QByteArray("FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-29")
            << QStringList{u"01.02.2028 R"_s, u"01.02.2032 R"_s};
        // April has no 31st, but that must not rule out the whole rule: it can match as long as
        // one of its months has the day.
        QTest::newRow("31 April or May")
            << QByteArray("20260531") << QByteArray("FREQ=YEARLY;BYMONTH=4,5;BYMONTHDAY=31")
            << QStringList{u"31.05.2027 R"_s, u"31.05.2028 R"_s, u"31.05.2029 R"_s,
                           u"31.05.2030 R"_s, u"31.05.2031 R"_s, u"31.05.2032 R"_s};
        QTest::newRow("the 366th day of a year")
            << QByteArray("20241231") << QByteArray("FREQ=YEARLY;BYYEARDAY=366")
            << QStringList{u"31.12.2028 R"_s, u"31.12.2032 R"_s};
        // A common year has 53 Mondays only if it starts on one, as 2029 does; the 53rd is then
        // its last day. A leap year may also start on a Sunday, but 2028 and 2032 do not.
        QTest::newRow("the 53rd Monday of a year")
            << QByteArray("20240101") << QByteArray("FREQ=YEARLY;BYDAY=MO;BYSETPOS=53")
            << QStringList{u"31.12.2029 R"_s};
        // BYSETPOS=-1 picks the last of the month's workdays: Thursday 31 December, Friday 29
        // January, Friday 26 February. DTSTART, 1 December, does not match the rule and does not
        // use up one of the three.
        QTest::newRow("the last workday of a month, three times")
            << QByteArray("20261201") << QByteArray("FREQ=MONTHLY;COUNT=3;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1")
            << QStringList{u"31.12.2026 R"_s, u"29.01.2027 R"_s, u"26.02.2027 R"_s};
        // Eighty occurrences from 1950 on reach 2029. Those before the span have to be counted
        // although none of them is returned.
        QTest::newRow("counted from long ago, into the span")
            << QByteArray("19500106") << QByteArray("FREQ=YEARLY;COUNT=80;BYMONTH=1;BYMONTHDAY=6")
            << QStringList{u"06.01.2027 R"_s, u"06.01.2028 R"_s, u"06.01.2029 R"_s};
        // The first Monday always lies in days 1 to 7, so the two conditions agree. A check for
        // rules that can never match must let this one through.
        QTest::newRow("the first Monday, among days 1 to 7")
            << QByteArray("20270104") << QByteArray("FREQ=MONTHLY;COUNT=3;BYDAY=1MO;BYMONTHDAY=1,2,3,4,5,6,7")
            << QStringList{u"04.01.2027 R"_s, u"01.02.2027 R"_s, u"01.03.2027 R"_s};
        // In February 2027 the 29th to 31st do not exist, yet the last Friday, the 26th, is in the
        // list. Days a month lacks must not exclude the month.
        QTest::newRow("the last Friday, among days 25 to 31")
            << QByteArray("20261225")
            << QByteArray("FREQ=MONTHLY;COUNT=3;BYDAY=-1FR;BYMONTHDAY=25,26,27,28,29,30,31")
            << QStringList{u"25.12.2026 R"_s, u"29.01.2027 R"_s, u"26.02.2027 R"_s};
        // A fifth Monday falls on the 29th, 30th or 31st. Here the 29th is demanded, which leaves
        // 29 March and 29 November 2027.
        QTest::newRow("the fifth Monday on the 29th")
            << QByteArray("20270329") << QByteArray("FREQ=MONTHLY;COUNT=2;BYDAY=5MO;BYMONTHDAY=29")
            << QStringList{u"29.03.2027 R"_s, u"29.11.2027 R"_s};
        // A second Monday lies between the 8th and the 14th, so it cannot be the 1st. The early
        // start makes a walk in vain a long one.
        QTest::newRow("never: the first of a month as its second Monday")
            << QByteArray("16000101") << QByteArray("FREQ=MONTHLY;BYMONTHDAY=1;BYDAY=2MO") << QStringList{};
        QTest::newRow("never: 30 February")
            << QByteArray("16000101") << QByteArray("FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30") << QStringList{};
        QTest::newRow("never: day 1 of the year in July")
            << QByteArray("16000101") << QByteArray("FREQ=YEARLY;BYYEARDAY=1;BYMONTH=7") << QStringList{};
        // 54 Mondays would need at least 53 times 7 plus 1, that is 372 days, more than a leap
        // year has.
        QTest::newRow("never: the 54th Monday")
            << QByteArray("16000101") << QByteArray("FREQ=YEARLY;BYDAY=MO;BYSETPOS=54") << QStringList{};
        // With FREQ=DAILY the month and day parts merely filter, so a plain walk would step
        // through the days without end and find nothing.
        QTest::newRow("never: 31 February, daily")
            << QByteArray("20260101") << QByteArray("FREQ=DAILY;BYMONTH=2;BYMONTHDAY=31") << QStringList{};
    }

    void rulesThatSeldomMatch() {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, rule);
        QFETCH(QStringList, days);
        const QByteArray event =
            Event("DTSTART;VALUE=DATE:" + start + "\r\nRRULE:" + rule + "\r\nSUMMARY:R\r\n");
        // 0x7F sets all seven bits of the week, so the expected lists show what the rule gives,
        // weekends included.
        const QStringList read =
            Lines(ReadDays(Calendar(event), Day(2026, 12, 16), Day(2032, 12, 31), WorkWeek(0x7F)));
        QVERIFY2(read == days, qPrintable(read.join(u" | ")));
    }

    // The daily and weekly rules this reader walks itself give the days libical's walk gives, from
    // 16.12.2026 to 31.12.2028 on every day of the week; a walk from before 1583 is libical's alone.
    void ownWalksAsLibicalWalks_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("rule");
        QTest::newRow("daily") << QByteArray("20261201") << QByteArray("FREQ=DAILY");
        // The rhythm hangs on the start in 1999: a walk that begins near the span has to enter on
        // the right one of three possible days.
        QTest::newRow("every third day, from long ago")
            << QByteArray("19990307") << QByteArray("FREQ=DAILY;INTERVAL=3");
        // Without BYDAY the weekday comes from DTSTART; 03.01.2024 is a Wednesday.
        QTest::newRow("weekly on DTSTART's day") << QByteArray("20240103") << QByteArray("FREQ=WEEKLY");
        // 22.11.2026 is a Sunday and opens its week here, so Monday the 23rd belongs to it. Two
        // weeks on come 6 and 7 December, then the 20th and 21st, the first pair in the span.
        QTest::newRow("every other week, Monday and Sunday, weeks from Sunday")
            << QByteArray("20261122") << QByteArray("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,SU;WKST=SU");
        // The same start closes its week when weeks begin on Monday. The next week counted starts
        // on 30 November, so the span gets Sunday 20 December and Monday the 28th: one changed
        // part, other days.
        QTest::newRow("every other week, Monday and Sunday, weeks from Monday")
            << QByteArray("20261122") << QByteArray("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,SU");
        // UNTIL carries a time although the series has plain dates, so the end has to be compared
        // by its date. The start, a Monday, is not among the rule's weekdays.
        QTest::newRow("every fifth week until a date-time")
            << QByteArray("20250106")
            << QByteArray("FREQ=WEEKLY;INTERVAL=5;BYDAY=TU,FR;UNTIL=20280314T000000Z");
        QTest::newRow("until a date") << QByteArray("20261218") << QByteArray("FREQ=DAILY;UNTIL=20270102");
        QTest::newRow("from 1200") << QByteArray("12000101") << QByteArray("FREQ=WEEKLY;BYDAY=MO");
    }

    void ownWalksAsLibicalWalks() {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, rule);
        const QByteArray text =
            Calendar(Event("DTSTART;VALUE=DATE:" + start + "\r\nRRULE:" + rule + "\r\nSUMMARY:R\r\n"));
        const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
        // The lambda captures the view by reference, and the view in turn points into text; both
        // live until the comparison is done.
        const auto days = [&](RuleWalk walk) {
            return Lines(ReadCalendarDays(view, Day(2026, 12, 16), Day(2028, 12, 31), WorkWeek(0x7F),
                                          CalendarParse::Selected, walk));
        };
        const QStringList own = days(RuleWalk::Own);
        // Two empty lists would be equal and prove nothing, so the own walk has to have found days
        // first.
        QVERIFY(!own.isEmpty());
        QCOMPARE(own, days(RuleWalk::Libical));
    }

    // Beyond 2582, where libical ends every walk, the reader's own walk goes on to 31.12.9999.
    void weeklyRulesBeyondLibicalsLastYear() {
        // The start already lies after libical's last year, so these four Mondays can come only
        // from the reader's own walk.
        const QByteArray text =
            Calendar(Event("DTSTART;VALUE=DATE:26000106\r\nRRULE:FREQ=WEEKLY;BYDAY=MO\r\nSUMMARY:Fern\r\n"));
        QCOMPARE(Lines(ReadDays(text, Day(2600, 1, 1), Day(2600, 1, 31))),
                 (QStringList{u"06.01.2600 Fern"_s, u"13.01.2600 Fern"_s, u"20.01.2600 Fern"_s,
                              u"27.01.2600 Fern"_s}));
    }

    // A rule of weekends on a week of workdays yields nothing, a week with Saturday its Saturdays.
    void weekendRulesOnTheWeek() {
        const QByteArray text =
            Calendar(Event("DTSTART;VALUE=DATE:20261219\r\nRRULE:FREQ=DAILY;BYDAY=SA,SU\r\nSUMMARY:WE\r\n"));
        // The rule has no end and the span runs to the last date, yet no occurrence can fall in
        // the work week. The reading has to finish all the same, with an empty list.
        QCOMPARE(Lines(ReadDays(text, Day(2026, 12, 16), MaxDateValue)), QStringList{});
        // Bit 0 is Monday, so these six bits are Monday to Saturday: the Sundays of the rule (20
        // and 27 December, 3 January) stay out.
        QCOMPARE(Lines(ReadDays(text, Day(2026, 12, 16), Day(2027, 1, 3), WorkWeek(0b0111111))),
                 (QStringList{u"19.12.2026 WE"_s, u"26.12.2026 WE"_s, u"02.01.2027 WE"_s}));
    }

    // Counted rules that libical would walk from centuries before the span ask for more work than any real
    // calendar: each such event is passed over as too involved, not walked for minutes, and said so. The
    // same rules from 1583 on are walked by the reader itself, from the span's start: read.
    void countedWalksFromLongAgo_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("read");
        QTest::newRow("from 1201, libical's walk") << QByteArray("12010101") << false;
        QTest::newRow("from 1601, the own walk") << QByteArray("16010101") << true;
    }

    void countedWalksFromLongAgo() {
        QFETCH(QByteArray, start);
        QFETCH(bool, read);
        QByteArray events;
        // Fifty events, each under its own UID, so the work asked for adds up across the file and
        // every one of them has to be accounted for.
        for (int i = 0; i < 50; ++i)
            events += Event("DTSTART;VALUE=DATE:" + start +
                            "\r\nRRULE:FREQ=DAILY;COUNT=2147483647\r\nSUMMARY:Alt\r\n");
        const CalendarDays days = ReadDays(Calendar(events), Day(2026, 12, 16), Day(2026, 12, 18));
        // All events bear the same name, and a day is listed once, so fifty readable series still
        // give three lines.
        const QStringList expected =
            read ? QStringList{u"16.12.2026 Alt"_s, u"17.12.2026 Alt"_s, u"18.12.2026 Alt"_s} : QStringList{};
        QCOMPARE(Lines(days), expected);
        // Fifty, not one: the reader goes on past the first event it gives up on and counts each.
        QCOMPARE(days.passed.involved, read ? 0U : 50U);
        if (!read)
            return;
        // One such rule alone: its days from the span's start.
        const CalendarDays one =
            ReadDays(Calendar(Event("DTSTART;VALUE=DATE:" + start +
                                    "\r\nRRULE:FREQ=DAILY;COUNT=2147483647\r\nSUMMARY:Alt\r\n")),
                     Day(2026, 12, 16), Day(2026, 12, 18));
        QCOMPARE(Lines(one), (QStringList{u"16.12.2026 Alt"_s, u"17.12.2026 Alt"_s, u"18.12.2026 Alt"_s}));
    }

    // Several VCALENDARs in one file, as RFC 5545 allows a stream of them: each is read.
    void severalCalendarsInOneFile() {
        // Two complete calendars one after the other. Stopping at the first END:VCALENDAR would
        // lose Zwei.
        const QByteArray text = Calendar(Event("DTSTART;VALUE=DATE:20270106\r\nSUMMARY:Eins\r\n")) +
                                Calendar(Event("DTSTART;VALUE=DATE:20270107\r\nSUMMARY:Zwei\r\n"));
        QCOMPARE(Lines(ReadDays(text, Day(2026, 12, 16), Day(2027, 12, 31))),
                 (QStringList{u"06.01.2027 Eins"_s, u"07.01.2027 Zwei"_s}));
    }

    // Days far beyond the year 2262, where 64-bit nanoseconds end, come out as written.
    void farDays() {
        // In 64-bit nanoseconds, 26.07.2611 wraps round by about 213,504 days and lands in early
        // January 2027, a believable but wrong date. The second event checks the upper end, with
        // DTEND on the last date itself.
        const QByteArray text =
            Calendar(Event("DTSTART;VALUE=DATE:26110726\r\nSUMMARY:Fern\r\n") +
                     Event("DTSTART;VALUE=DATE:99991229\r\nDTEND;VALUE=DATE:99991231\r\nSUMMARY:Ende\r\n"));
        QCOMPARE(Lines(ReadDays(text, Day(2026, 12, 16), MaxDateValue)),
                 (QStringList{u"26.07.2611 Fern"_s, u"29.12.9999 Ende"_s, u"30.12.9999 Ende"_s}));
    }

    // Another work week: the days it has.
    void workWeekOfOnesOwn() {
        // 0b1000111 is Monday, Tuesday, Wednesday and Sunday. Of 1 to 7 January that leaves Sunday
        // the 3rd to Wednesday the 6th; Friday, Saturday and Thursday drop out.
        const QByteArray text =
            Calendar(Event("DTSTART;VALUE=DATE:20270101\r\nDTEND;VALUE=DATE:20270108\r\nSUMMARY:Frei\r\n"));
        QCOMPARE(Lines(ReadDays(text, Day(2026, 12, 16), Day(2027, 12, 31), WorkWeek(0b1000111))),
                 (QStringList{u"03.01.2027 Frei"_s, u"04.01.2027 Frei"_s, u"05.01.2027 Frei"_s,
                              u"06.01.2027 Frei"_s}));
    }

    // However many days a file holds, it yields the earliest MaxCalendarDays and says there are more;
    // endless rules stop there.
    void theEarliestDaysAndNoMore_data() {
        QTest::addColumn<QByteArray>("events");
        QTest::addColumn<bool>("more");
        // The rule has run since 2020, but days before the span must not use up the limit: the
        // first one returned is still 16.12.2026.
        QTest::newRow("a daily rule without end")
            << Event("DTSTART;VALUE=DATE:20200101\r\nRRULE:FREQ=DAILY\r\nSUMMARY:Täglich\r\n") << true;
        // One single event can exceed the limit too, so the bound has to hold within an event's
        // days, not just between occurrences.
        QTest::newRow("a span to the year 9999")
            << Event("DTSTART;VALUE=DATE:20200101\r\nDTEND;VALUE=DATE:99991231\r\nSUMMARY:Immer\r\n") << true;
        // The limit is reached exactly and nothing is left over, so "more" stays false: it means
        // days were left out, not that the list is full.
        QTest::newRow("exactly as many days")
            << Event("DTSTART;VALUE=DATE:20261216\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;COUNT=60\r\n"
                     "SUMMARY:Täglich\r\n")
            << false;
    }

    void theEarliestDaysAndNoMore() {
        QFETCH(QByteArray, events);
        QFETCH(bool, more);
        const CalendarDays read = ReadDays(Calendar(events), Day(2026, 12, 16), MaxDateValue);
        QCOMPARE(read.days.size(), MaxCalendarDays);
        QCOMPARE(read.days.front().Datum, Day(2026, 12, 16));
        QCOMPARE(read.days.back().Datum, Day(2027, 3, 9)); // the 60th workday from 16.12.2026
        QCOMPARE(read.more, more);
    }

    // The days do not move with the local time zone.
    void daysInAnyTimeZone_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
        QTest::newRow("Honolulu") << QByteArray("Pacific/Honolulu");
        // Kiritimati is 14 hours ahead of UTC and Honolulu 10 behind. A date turned into local
        // midnight and read back as UTC would slip to the day before in the first.
        QTest::newRow("Kiritimati") << QByteArray("Pacific/Kiritimati");
    }

    void daysInAnyTimeZone() {
        QFETCH(QByteArray, zone);
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        // The C library takes up a changed TZ when tzset() is called; without it the reading could
        // still run in the zone of the row before.
        tzset();
        // The result is stored first and compared after TZ has been set back. QCOMPARE leaves the
        // function when it fails, and would otherwise leave the changed zone to the tests that
        // follow.
        const QStringList days = Lines(ReadDays(
            Calendar(Event("DTSTART;VALUE=DATE:20261228\r\nDTEND;VALUE=DATE:20261230\r\nRRULE:FREQ=YEARLY;"
                           "COUNT=2\r\nSUMMARY:Frei\r\n")),
            Day(2026, 12, 16), Day(2027, 12, 31)));
        qputenv("TZ", before);
        tzset();
        QCOMPARE(days, (QStringList{u"28.12.2026 Frei"_s, u"29.12.2026 Frei"_s, u"28.12.2027 Frei"_s,
                                    u"29.12.2027 Frei"_s}));
    }

    void notRead_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<CalendarDays::Status>("status");
        QTest::newRow("empty") << QByteArray() << CalendarDays::Status::NotICalendar;
        QTest::newRow("plain text") << QByteArray("Weihnachten am 24.12.\n")
                                    << CalendarDays::Status::NotICalendar;
        QTest::newRow("an INI file") << QByteArray("[Common]\r\nZielDatum=24.12.2026\r\n")
                                     << CalendarDays::Status::NotICalendar;
        // The event itself is sound, but without a VCALENDAR around it the text is not taken as a
        // calendar.
        QTest::newRow("a lone VEVENT")
            << Event("DTSTART;VALUE=DATE:20261224\r\n") << CalendarDays::Status::NotICalendar;
        // The length is given because the text contains zero bytes; without it the array would end
        // at the first of them.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)
                                << CalendarDays::Status::NotICalendar;
        // libical frees its tree recursively: 524,000 levels overflow the stack.
        QTest::newRow("nested half a million deep")
            << Calendar(QByteArray("BEGIN:X\r\n").repeated(524000) + QByteArray("END:X\r\n").repeated(524000))
            << CalendarDays::Status::Unreadable;
        // Sixteen components inside the VCALENDAR make seventeen levels. They are properly closed,
        // so it is the depth that gets the file refused, and as Unreadable, since it does begin as
        // a calendar.
        QTest::newRow("nested 17 deep")
            << Calendar(QByteArray("BEGIN:X\r\n").repeated(16) + QByteArray("END:X\r\n").repeated(16))
            << CalendarDays::Status::Unreadable;
    }

    // School holidays as periods: each occurrence whole, however much of it lies before the span.
    void periods_data() {
        QTest::addColumn<QByteArray>("events");
        QTest::addColumn<QStringList>("periods");
        // DTEND is excluded as for days, but the weekends in between do not split the period.
        QTest::newRow("two weeks, one period")
            << Event("DTSTART;VALUE=DATE:20270329\r\nDTEND;VALUE=DATE:20270410\r\nSUMMARY:Osterferien\r\n")
            << QStringList{u"29.03.2027-09.04.2027 Osterferien"_s};
        QTest::newRow("begun before the span: whole")
            << Event(
                   "DTSTART;VALUE=DATE:20261214\r\nDTEND;VALUE=DATE:20270105\r\nSUMMARY:Weihnachtsferien\r\n")
            << QStringList{u"14.12.2026-04.01.2027 Weihnachtsferien"_s};
        // Both neighbours of the span: Vorbei ends on 15.12.2026, Danach falls on 01.01.2028, the
        // day after the last. Messe lies inside but has times of day.
        QTest::newRow("over before the span, after it, a time of day: none")
            << Event("DTSTART;VALUE=DATE:20261201\r\nDTEND;VALUE=DATE:20261216\r\nSUMMARY:Vorbei\r\n") +
                   Event("DTSTART;VALUE=DATE:20280101\r\nSUMMARY:Danach\r\n") +
                   Event("DTSTART:20270104T080000Z\r\nDTEND:20270108T080000Z\r\nSUMMARY:Messe\r\n")
            << QStringList{};
        // ReadCalendarPeriods is given no work week, so a Saturday counts like any other day.
        QTest::newRow("one day on a weekend counts too")
            << Event("DTSTART;VALUE=DATE:20270102\r\nSUMMARY:Samstag\r\n")
            << QStringList{u"02.01.2027-02.01.2027 Samstag"_s};
        // The occurrences of 2025 and 2026 are over before the span. The one of 24.07.2027 is
        // replaced whole, with the dates, the length and the name of its moved instance.
        QTest::newRow("yearly, moved")
            << Event("UID:sommer\r\nDTSTART;VALUE=DATE:20250724\r\nDTEND;VALUE=DATE:20250904\r\n"
                     "RRULE:FREQ=YEARLY\r\nSUMMARY:Sommerferien\r\n") +
                   Event("UID:sommer\r\nRECURRENCE-ID;VALUE=DATE:20270724\r\nDTSTART;VALUE=DATE:20270801\r\n"
                         "DTEND;VALUE=DATE:20270910\r\nSUMMARY:Sommerferien später\r\n")
            << QStringList{u"01.08.2027-09.09.2027 Sommerferien später"_s};
        // The cancelled instance has no DTEND or SUMMARY; its UID and RECURRENCE-ID are enough to
        // take 4 February out of the three.
        QTest::newRow("monthly, one cancelled")
            << Event("UID:block\r\nDTSTART;VALUE=DATE:20270104\r\nDTEND;VALUE=DATE:20270109\r\n"
                     "RRULE:FREQ=MONTHLY;COUNT=3\r\nSUMMARY:Block\r\n") +
                   Event("UID:block\r\nRECURRENCE-ID;VALUE=DATE:20270204\r\nDTSTART;VALUE=DATE:20270204\r\n"
                         "STATUS:CANCELLED\r\n")
            << QStringList{u"04.01.2027-08.01.2027 Block"_s, u"04.03.2027-08.03.2027 Block"_s};
        // Periods count as the same when first and last day both agree; the second one is then
        // dropped with its name.
        QTest::newRow("the same period twice: the earlier event's name")
            << Event("DTSTART;VALUE=DATE:20270215\r\nDTEND;VALUE=DATE:20270220\r\nSUMMARY:Winterferien\r\n") +
                   Event("DTSTART;VALUE=DATE:20270215\r\nDTEND;VALUE=DATE:20270220\r\nSUMMARY:Doppelt\r\n")
            << QStringList{u"15.02.2027-19.02.2027 Winterferien"_s};
        // Kurz comes later in the file but ends earlier, so it is listed first. Sharing days does
        // not merge the two.
        QTest::newRow("overlapping periods stay apart, by first then last day")
            << Event("DTSTART;VALUE=DATE:20270215\r\nDTEND;VALUE=DATE:20270227\r\nSUMMARY:Lang\r\n") +
                   Event("DTSTART;VALUE=DATE:20270215\r\nDTEND;VALUE=DATE:20270217\r\nSUMMARY:Kurz\r\n")
            << QStringList{u"15.02.2027-16.02.2027 Kurz"_s, u"15.02.2027-26.02.2027 Lang"_s};
    }

    void periods() {
        QFETCH(QByteArray, events);
        QFETCH(QStringList, periods);
        const QByteArray text = Calendar(events);
        // The span starts on 19.12.2026 here, three days later than in most tests, which puts the
        // start of the Christmas period before it.
        const CalendarDays read =
            ReadCalendarPeriods(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                Day(2026, 12, 19), Day(2027, 12, 31));
        // Reading periods fills the periods alone; days that appeared here as well would be a
        // second, unasked-for result.
        QVERIFY(read.days.empty());
        QCOMPARE(Periods(read), periods);
    }

    // A weekly rule to the end of time: the earliest MaxCalendarPeriods, and word of more.
    void periodsAreBounded() {
        const QByteArray text = Calendar(Event("DTSTART;VALUE=DATE:20270101\r\nDTEND;VALUE=DATE:20270103\r\n"
                                               "RRULE:FREQ=WEEKLY\r\nSUMMARY:Wochenende\r\n"));
        const CalendarDays read =
            ReadCalendarPeriods(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                Day(2026, 12, 19), MaxDateValue);
        QCOMPARE(read.periods.size(), MaxCalendarPeriods);
        QVERIFY(read.more);
        // Occurrence number n, counted from 0, starts 7 times n days after 01.01.2027, so the last
        // one kept has the number MaxCalendarPeriods - 1. This shows that the earliest are kept
        // and none is skipped.
        QCOMPARE(read.periods.back().first, Day(2027, 1, 1) + 7 * DateValue(MaxCalendarPeriods - 1));
        // A DTEND of 3 January excludes that day: each period is two days long, the last one kept
        // as well.
        QCOMPARE(read.periods.back().last, read.periods.back().first + 1);
    }

    void notRead() {
        QFETCH(QByteArray, text);
        QFETCH(CalendarDays::Status, status);
        const CalendarDays read = ReadDays(text, Day(2026, 12, 16), Day(2027, 12, 31));
        QCOMPARE(read.status, status);
        // A refused text must not hand over days found before the reader gave up, or a caller that
        // looks at the list alone would use them.
        QVERIFY(read.days.empty());
    }

    // Components nested as deep as real ones (an alarm in an event, a rule in a time zone) are read.
    void realNestingIsRead() {
        // The deepest point is three levels: calendar, event, alarm. The zone's STANDARD part has
        // a DTSTART of its own, which must not turn into a holiday.
        const QByteArray text =
            Calendar("BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
                     "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n" +
                     Event("DTSTART;VALUE=DATE:20270106\r\nSUMMARY:Frei\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                           "TRIGGER:-PT15M\r\nEND:VALARM\r\n"));
        QCOMPARE(Lines(ReadDays(text, Day(2026, 12, 16), Day(2027, 12, 31))),
                 QStringList{u"06.01.2027 Frei"_s});
    }
};

// The reader is called directly and no application object is created, so nothing but TZ, which one
// test changes, is set up outside the rows.
QTEST_APPLESS_MAIN(TestCalendarDays)
#include "tst_CalendarDays.moc"
