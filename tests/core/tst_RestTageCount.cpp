// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the remaining-days count: the cases that matter, and the closed form against the day-by-day walk.
#include "core/DateText.h"
#include "core/RestTageCount.h"
#include "tests/oracle/DayByDayCount.h"

#include <random>

#include <QPointF>
#include <QTest>

using namespace std::chrono;

// The outcome column of count_data() holds this enum, and Qt Test keeps table cells as meta-type
// values. The macro must stand at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(RestTageOutcome)

namespace {

// A Thursday.
const DateValue Today = ToDateValue(2024y / December / 12);

// Gives QCOMPARE text to compare, so a failed row prints the two outcomes as words. QCOMPARE
// compares C strings by content, not by pointer. The switch has no default, which lets the
// compiler warn when an enumerator is added but not named here.
const char* OutcomeName(RestTageOutcome outcome) {
    switch (outcome) {
    case RestTageOutcome::NoTargetDate:
        return "NoTargetDate";
    case RestTageOutcome::Counted:
        return "Counted";
    case RestTageOutcome::VacationUsesUpWorkdays:
        return "VacationUsesUpWorkdays";
    }
    return "?";
}

// Fills just the fields the tables vary; the work week and the vacation periods keep the record's
// defaults. The caller must keep holidays within the Feiertage slots, as the index is not checked,
// and urlaub within 0 to 255: the cast would turn 256 into 0.
CountdownStateRecord StateWith(DateValue ziel, bool nurWerktage, int urlaub, const QList<double>& holidays) {
    CountdownStateRecord state;
    state.ZielDatum = ziel;
    state.NurWerktage = nurWerktage;
    state.AnzahlUrlaubstage = static_cast<std::uint8_t>(urlaub);
    for (int i = 0; i < holidays.size(); ++i)
        state.Feiertage[static_cast<std::size_t>(i)].Datum = holidays[i];
    // The count says how many slots are valid, whatever the slots behind it hold.
    // entriesAboveTheCountAreIgnored() depends on this.
    state.AnzahlFeiertage = static_cast<std::uint8_t>(holidays.size());
    return state;
}

} // namespace

// Two kinds of test: tables with results counted by hand, which pin down the rules, and a long
// random run, which compares two implementations and would not notice a mistake they share. A
// changed rule therefore needs new table rows as well as a change to both counts.
class TestRestTageCount : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Today is Thursday 12.12.2024; targets and holidays are days after today.
    void count_data() {
        QTest::addColumn<double>("target");
        QTest::addColumn<bool>("nurWerktage");
        QTest::addColumn<int>("urlaub");
        QTest::addColumn<QList<double>>("holidays");
        QTest::addColumn<RestTageOutcome>("outcome");
        QTest::addColumn<int>("restTage");

        const auto Counted = RestTageOutcome::Counted;
        const auto Box = RestTageOutcome::VacationUsesUpWorkdays;
        const QList<double> none;
        // With Thursday as t, t + 1 is Friday, t + 2 and t + 3 are the weekend, t + 4 is Monday
        // and t + 14 is the Thursday two weeks on.
        const double t = Today;

        // Today is not counted and the target is, so a target of tomorrow gives 1 and not 0 or 2.
        QTest::newRow("tomorrow, calendar") << t + 1 << false << 0 << none << Counted << 1;
        QTest::newRow("tomorrow, workdays") << t + 1 << true << 0 << none << Counted << 1;
        QTest::newRow("saturday, calendar") << t + 2 << false << 0 << none << Counted << 2;
        // The span is Friday and Saturday; just the Friday is a workday.
        QTest::newRow("saturday, workdays") << t + 2 << true << 0 << none << Counted << 1;
        QTest::newRow("monday, calendar") << t + 4 << false << 0 << none << Counted << 4;
        QTest::newRow("monday, workdays") << t + 4 << true << 0 << none << Counted << 2;
        QTest::newRow("friday a holiday") << t + 4 << true << 0 << QList<double>{t + 1} << Counted << 1;
        // The same Friday is entered twice but may be taken off once: Friday and Monday make 2,
        // less 1 leaves 1. Subtracting per entry would give 0.
        QTest::newRow("holiday twice") << t + 4 << true << 0 << QList<double>{t + 1, t + 1} << Counted << 1;
        // A holiday on a day that is no workday takes nothing off, so Friday and Monday still make
        // 2.
        QTest::newRow("holiday on saturday") << t + 4 << true << 0 << QList<double>{t + 2} << Counted << 2;
        QTest::newRow("holiday on sunday") << t + 4 << true << 0 << QList<double>{t + 3} << Counted << 2;
        // Today lies outside the span, so a holiday on it changes nothing; the next two rows check
        // the other end, where the target itself still belongs to the span.
        QTest::newRow("holiday today") << t + 4 << true << 0 << QList<double>{t} << Counted << 2;
        QTest::newRow("holiday after target") << t + 4 << true << 0 << QList<double>{t + 5} << Counted << 2;
        QTest::newRow("holiday on target") << t + 4 << true << 0 << QList<double>{t + 4} << Counted << 1;
        QTest::newRow("holiday at day 0") << t + 4 << true << 0 << QList<double>{0.0} << Counted << 2;
        QTest::newRow("target today, calendar") << t << false << 0 << none << Counted << 0;
        // With no workday left, even zero vacation days use up the workdays, so the outcome
        // differs from the calendar row above although both numbers are 0.
        QTest::newRow("target today, workdays") << t << true << 0 << none << Box << 0;
        // A past target counts as 0 days, not as -30.
        QTest::newRow("target past, calendar") << t - 30 << false << 0 << none << Counted << 0;
        QTest::newRow("target past, workdays") << t - 30 << true << 0 << none << Box << 0;
        // Two weeks from Thursday: 10 workdays.
        QTest::newRow("10 workdays") << t + 14 << true << 0 << none << Counted << 10;
        // Vacation comes off the workdays as a plain number: 10 - 3 = 7.
        QTest::newRow("10 workdays, 3 vacation") << t + 14 << true << 3 << none << Counted << 7;
        QTest::newRow("10 workdays, 9 vacation") << t + 14 << true << 9 << none << Counted << 1;
        // Equality already belongs to the used-up outcome: 9 vacation days leave 1, 10 leave
        // nothing. In that outcome restTage carries the workdays before the deduction, here 10,
        // and not 0 or a negative number.
        QTest::newRow("10 workdays, 10 vacation") << t + 14 << true << 10 << none << Box << 10;
        QTest::newRow("10 workdays, 12 vacation") << t + 14 << true << 12 << none << Box << 10;
        // 255 is the most the eight-bit field can hold; the result must stay 10 and not wrap
        // around in the subtraction.
        QTest::newRow("10 workdays, 255 vacation") << t + 14 << true << 255 << none << Box << 10;
        QTest::newRow("calendar ignores vacation and holidays")
            << t + 14 << false << 12 << QList<double>{t + 1, t + 4} << Counted << 14;
        // The time of day is dropped, not rounded: t + 4.75 is still Monday, giving 2 workdays.
        // Rounding up would reach Tuesday and give 3.
        QTest::newRow("target with a time of day") << t + 4.75 << true << 0 << none << Counted << 2;
        QTest::newRow("target with a time of day, calendar")
            << t + 4.75 << false << 0 << none << Counted << 4;
        // 365 days to 12.12.2025, with no 29 February between, and 12 more to the 24th make 377.
        QTest::newRow("to 24.12.2025")
            << ToDateValue(2025y / December / 24) << false << 0 << none << Counted << 377;
        // A target above MaxDateValue is cut to it before the days are counted. The difference is
        // about 2.9 million days and fits an int, which 1e12 itself would not.
        QTest::newRow("beyond 31.12.9999 counts to it")
            << 1e12 << false << 0 << none << Counted << int(MaxDateValue - t);
    }

    void count() {
        QFETCH(double, target);
        QFETCH(bool, nurWerktage);
        QFETCH(int, urlaub);
        QFETCH(QList<double>, holidays);
        QFETCH(RestTageOutcome, outcome);
        QFETCH(int, restTage);

        const CountdownStateRecord state = StateWith(target, nurWerktage, urlaub, holidays);
        // The current day is passed in rather than read from the clock, so the rows hold on
        // whatever day the tests run.
        const RestTageResult result = CountRestTage(state, Today);
        QCOMPARE(OutcomeName(result.outcome), OutcomeName(outcome));
        QCOMPARE(result.restTage, restTage);
    }

    void noTargetDate_data() {
        QTest::addColumn<bool>("nurWerktage");
        QTest::newRow("calendar") << false;
        QTest::newRow("workdays") << true;
    }

    void noTargetDate() {
        QFETCH(bool, nurWerktage);
        // A target of 0 stands for no date. Vacation and a holiday are set as well, to show that
        // they do not change the outcome; restTage is left unchecked here.
        const RestTageResult result = CountRestTage(StateWith(0, nurWerktage, 3, {Today + 1}), Today);
        QCOMPARE(OutcomeName(result.outcome), OutcomeName(RestTageOutcome::NoTargetDate));
    }

    void entriesAboveTheCountAreIgnored() {
        CountdownStateRecord state = StateWith(Today + 4, true, 0, {Today + 1});
        // Friday and Monday less the Friday holiday make 1. Were the second slot read too, Monday
        // would go as well and the result would be 0.
        state.Feiertage[1].Datum = Today + 4; // slot 2, above AnzahlFeiertage = 1
        QCOMPARE(CountRestTage(state, Today).restTage, 1);
    }

    // The work week and the vacation periods: a day of a period counts as no workday, as a holiday does
    // not; periods overlap, end before they start, lie in the past; a week without a day counts Monday to
    // Friday. Today is a Thursday; the target the Friday a week later, so the span is Fri..Fri (6 workdays
    // Monday to Friday).
    void workWeekAndPeriods_data() {
        // The bits run up to bit 6 for Sunday, so 0b1001111 is Monday to Thursday and Sunday.
        QTest::addColumn<int>("week"); // bit 0 Monday
        // A point serves as a pair of days: x is the first day of the period, y the last, and both
        // belong to it.
        QTest::addColumn<QList<QPointF>>("periods");
        QTest::addColumn<QList<double>>("holidays");
        QTest::addColumn<int>("expected");
        const double t = Today;
        const int monToFri = 0b0011111, monToThu = 0b0001111, sunToThu = 0b1001111;
        const QList<QPointF> none;
        QTest::newRow("Monday to Friday") << monToFri << none << QList<double>{} << 6;
        QTest::newRow("Monday to Thursday") << monToThu << none << QList<double>{} << 4;
        QTest::newRow("Sunday to Thursday") << sunToThu << none << QList<double>{} << 5;
        QTest::newRow("Saturday only") << 0b0100000 << none << QList<double>{} << 1;
        QTest::newRow("every day") << 0b1111111 << none << QList<double>{} << 8;
        QTest::newRow("no day is Monday to Friday") << 0 << none << QList<double>{} << 6;
        QTest::newRow("holiday off the week") << monToThu << none << QList<double>{t + 1} << 4;
        QTest::newRow("holiday on a Sunday workday") << sunToThu << none << QList<double>{t + 3} << 4;
        QTest::newRow("period Mon..Wed")
            << monToFri << QList<QPointF>{{t + 4, t + 6}} << QList<double>{} << 3;
        QTest::newRow("one-day period") << monToFri << QList<QPointF>{{t + 5, t + 5}} << QList<double>{} << 5;
        QTest::newRow("period over the weekend")
            << monToFri << QList<QPointF>{{t + 2, t + 3}} << QList<double>{} << 6;
        // Monday to Wednesday and Tuesday to Thursday together cover four workdays, so 6 - 4 = 2.
        // Adding up the periods' lengths would take off six and leave 0.
        QTest::newRow("overlapping periods")
            << monToFri << QList<QPointF>{{t + 4, t + 6}, {t + 5, t + 7}} << QList<double>{} << 2;
        QTest::newRow("adjacent periods")
            << monToFri << QList<QPointF>{{t + 4, t + 5}, {t + 6, t + 6}} << QList<double>{} << 3;
        QTest::newRow("the same period twice")
            << monToFri << QList<QPointF>{{t + 4, t + 6}, {t + 4, t + 6}} << QList<double>{} << 3;
        QTest::newRow("holiday inside a period counts once")
            << monToFri << QList<QPointF>{{t + 4, t + 6}} << QList<double>{t + 5} << 3;
        QTest::newRow("holiday outside a period")
            << monToFri << QList<QPointF>{{t + 4, t + 6}} << QList<double>{t + 7} << 2;
        QTest::newRow("period that is over")
            << monToFri << QList<QPointF>{{t - 10, t}} << QList<double>{} << 6;
        QTest::newRow("period from the past into the span")
            << monToFri << QList<QPointF>{{t - 10, t + 1}} << QList<double>{} << 5;
        QTest::newRow("period beyond the target")
            << monToFri << QList<QPointF>{{t + 8, t + 20}} << QList<double>{} << 5;
        // A reversed period is empty; its ends are not swapped, so the 6 workdays stay.
        QTest::newRow("period ending before it starts")
            << monToFri << QList<QPointF>{{t + 6, t + 4}} << QList<double>{} << 6;
        QTest::newRow("period over the whole span, and more")
            << monToFri << QList<QPointF>{{t - 100, t + 100}} << QList<double>{} << 0;
        QTest::newRow("period on Sunday to Thursday")
            << sunToThu << QList<QPointF>{{t + 3, t + 4}} << QList<double>{} << 3;
    }

    void workWeekAndPeriods() {
        QFETCH(int, week);
        QFETCH(QList<QPointF>, periods);
        QFETCH(QList<double>, holidays);
        QFETCH(int, expected);
        CountdownStateRecord state = StateWith(Today + 8, true, 0, holidays);
        state.Werktage = WorkWeek(static_cast<unsigned long>(week));
        for (const QPointF& period : periods)
            state.Urlaubszeitraeume.push_back({period.x(), period.y()});
        QCOMPARE(CountRestTage(state, Today).restTage, expected);
        // The vacation days of the field come off what the periods leave.
        state.AnzahlUrlaubstage = 1;
        // This second count has one vacation day. An expected 6 becomes 5, while 1 and 0 stay as
        // they are: there the vacation uses up the workdays and restTage reports them
        // undiminished.
        const RestTageResult less = CountRestTage(state, Today);
        QCOMPARE(less.restTage, expected > 1 ? expected - 1 : expected);
    }

    // Periods beyond the table's room are not counted, as the settings file never holds them.
    void periodsAboveTheRoomAreIgnored() {
        CountdownStateRecord state = StateWith(Today + 8, true, 0, {});
        // Fills the list to its limit with periods that are over and take nothing off. The period
        // added next, Monday to Wednesday, is the first beyond the limit; counting it would give 3
        // instead of 6.
        state.Urlaubszeitraeume.assign(MaxUrlaubszeitraeume, {Today - 5, Today - 5});
        state.Urlaubszeitraeume.push_back({Today + 4, Today + 6});
        QCOMPARE(CountRestTage(state, Today).restTage, 6);
    }

    // The closed form must give exactly what the day-by-day walk gives.
    void matchesTheDayByDayWalk() {
        // A fixed seed repeats the same cases on each run. The standard fixes the generator's
        // numbers but not how the distribution uses them, so another standard library may draw
        // other cases from this seed.
        const std::uint64_t seed = 20261215;
        std::mt19937_64 random(seed);
        // Both bounds can be drawn, and low must not exceed high. Callers whose bounds depend on
        // earlier draws have to order them first.
        auto uniform = [&](std::int64_t low, std::int64_t high) {
            return std::uniform_int_distribution<std::int64_t>(low, high)(random);
        };
        const auto first = static_cast<std::int64_t>(MinDateValue);
        const auto last = static_cast<std::int64_t>(MaxDateValue);

        constexpr int Cases = 120000;
        for (int n = 0; n < Cases; ++n) {
            // Spans are mostly short; a few run across many years, and a handful across nearly all of them.
            std::int64_t offset;
            // Of 10000 values, 6000 give a short span, 3000 a medium one, 998 a long one and 2 a
            // huge one, about 24 in the whole run. A day-by-day walk takes longer the longer the
            // span, so raising that last share slows the test.
            const auto kind = uniform(0, 9999);
            if (kind < 6000)
                offset = uniform(-20, 40);
            else if (kind < 9000)
                offset = uniform(-400, 800);
            else if (kind < 9998)
                offset = uniform(800, 6000);
            else
                offset = uniform(1000000, last - first);
            // Lowers the upper bound by a positive offset so that today + offset cannot pass the
            // last date. The largest offset, last - first, leaves just the first date for today.
            const std::int64_t today = std::clamp<std::int64_t>(uniform(first, last), first,
                                                                last - std::max<std::int64_t>(offset, 0));
            // Needed for negative offsets: a today close to the first date could otherwise put the
            // target before it.
            const std::int64_t targetDay = std::clamp<std::int64_t>(today + offset, first, last);

            CountdownStateRecord state;
            state.NurWerktage = uniform(0, 9) != 0;
            state.AnzahlUrlaubstage =
                static_cast<std::uint8_t>(uniform(0, 3) == 0 ? uniform(0, 255) : uniform(0, 5));
            switch (uniform(0, 3)) {
            case 0:
                state.ZielDatum = static_cast<double>(targetDay);
                break;
            case 1: // a time of day, lying away from zero as in every date value
                // For a negative day the fraction is subtracted, because dropping it cuts towards
                // zero: -5.5 becomes -5 again, while -5 + 0.5 = -4.5 would become -4.
                state.ZielDatum = static_cast<double>(targetDay) + (targetDay < 0 ? -0.5 : 0.5);
                break;
            case 2:
                state.ZielDatum = static_cast<double>(targetDay) + (targetDay < 0 ? -0.999 : 0.999);
                break;
            default:
                // Now and then the target is 0, so the run also meets the state without a target
                // date.
                state.ZielDatum = uniform(0, 200) == 0 ? 0.0 : static_cast<double>(targetDay);
                break;
            }

            const int holidays = static_cast<int>(uniform(0, MaxFeiertage));
            state.AnzahlFeiertage = static_cast<std::uint8_t>(holidays);
            // Fills the slots above AnzahlFeiertage as well, so a count that reads past the number
            // of valid entries can show up as a difference.
            for (int i = 0; i < MaxFeiertage; ++i) {
                DateValue day;
                switch (uniform(0, 9)) {
                case 0:
                    // Repeats an earlier entry to produce duplicates. The first slot has none
                    // before it, and uniform(0, -1) would break the order of the bounds.
                    day = i > 0 ? state.Feiertage[static_cast<std::size_t>(uniform(0, i - 1))].Datum : 0.0;
                    break;
                case 1:
                    day = 0.0;
                    break;
                case 2:
                    day = static_cast<double>(today);
                    break;
                case 3:
                    day = static_cast<double>(targetDay);
                    break;
                case 4:
                    day = static_cast<double>(targetDay) + 0.5;
                    break; // a broken entry that matches no day
                default:
                    // The target may lie before today, hence min and max. The three days of margin
                    // put some holidays just outside the span.
                    day = static_cast<double>(
                        uniform(std::min(today, targetDay) - 3, std::max(today, targetDay) + 3));
                    break;
                }
                state.Feiertage[static_cast<std::size_t>(i)].Datum = day;
            }

            // Mostly Monday to Friday; else any week, the empty one included.
            state.Werktage =
                uniform(0, 2) == 0 ? WorkWeek(static_cast<unsigned long>(uniform(0, 127))) : MondayToFriday;
            // Draws a day in or close to the span, so that periods often cross its ends.
            const auto near = [&] {
                return static_cast<double>(
                    uniform(std::min(today, targetDay) - 10, std::max(today, targetDay) + 10));
            };
            // A quarter of the cases have no periods; the others have up to three more than the
            // limit, so both counts must ignore the same surplus.
            const auto periods = uniform(0, 3) == 0 ? 0 : uniform(0, MaxUrlaubszeitraeume + 3);
            for (std::int64_t i = 0; i < periods; ++i) {
                const double from = uniform(0, 4) == 0 ? static_cast<double>(uniform(first, last)) : near();
                // The length is added to the first day, so 0 still makes a one-day period and a
                // negative one a reversed period.
                const double length = uniform(0, 5) == 0 ? static_cast<double>(uniform(-5, 0)) // ends before
                                                         : static_cast<double>(uniform(0, 30));
                state.Urlaubszeitraeume.push_back(
                    {from, std::clamp(from + length, static_cast<double>(first), static_cast<double>(last))});
            }

            const RestTageResult fast = CountRestTage(state, static_cast<double>(today));
            const RestTageResult walked = DayByDayCount(state, static_cast<double>(today));
            if (!(fast == walked)) {
                // QFAIL leaves the test at the first difference. Each arg() fills the lowest place
                // marker still open, so the values must follow the numbers and not the text: the
                // week and the number of periods are %11 and %12 and come last.
                QFAIL(qPrintable(
                    QStringLiteral("seed %1 case %2: today %3, target %4, workdays %5, vacation %6, "
                                   "week %11, %12 periods: closed form %7/%8, walk %9/%10")
                        .arg(seed)
                        .arg(n)
                        .arg(today)
                        .arg(state.ZielDatum, 0, 'f', 3)
                        .arg(state.NurWerktage)
                        .arg(state.AnzahlUrlaubstage)
                        .arg(QLatin1String(OutcomeName(fast.outcome)))
                        .arg(fast.restTage)
                        .arg(QLatin1String(OutcomeName(walked.outcome)))
                        .arg(walked.restTage)
                        .arg(QString::fromStdString(state.Werktage.to_string()))
                        .arg(state.Urlaubszeitraeume.size())));
            }
        }
    }
};

// The tests need no application object or event loop. The class is declared in a source file, so
// the moc output has to be included after it.
QTEST_APPLESS_MAIN(TestRestTageCount)
#include "tst_RestTageCount.moc"
