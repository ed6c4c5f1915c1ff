// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of blank stripping and of writing and reading the date text.
#include "core/Clock.h"
#include "core/DateText.h"

#include <cmath>
#include <limits>

#include <QTest>

using namespace std::chrono;

// Checks the way from typed text to a day value and back: stripping blanks by mode, writing
// dd.mm.yyyy, and reading dates that may lack a year or have a short one. Reading depends on the
// current day, so init() fixes the clock to 15.06.2024 before each run and cleanup() passes no day
// afterwards. Accepted and rejected inputs have separate tables, since a rejected one must throw
// EConvertError. The last slot ties both directions together by writing days and reading them
// back.
class TestDateText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows such as "24.12" and "1.1.74" have fixed answers only while the current year is known to
    // be 2024.
    void init() { Clock::SetFixedToday(ToDateValue(2024y / June / 15)); }
    // Also runs after a failed row, so a day fixed inside a test does not outlast it.
    void cleanup() { Clock::SetFixedToday(std::nullopt); }

    void stripBlanks_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<char>("mode");
        QTest::addColumn<QByteArray>("expected");

        // A date field with nothing typed still holds its dots. Mode A leaves "..", which is not
        // an empty string.
        QTest::newRow("empty date field") << QByteArray("  .  .    ") << 'A' << QByteArray("..");
        QTest::newRow("A: blanks only") << QByteArray("     ") << 'A' << QByteArray();
        QTest::newRow("A: empty") << QByteArray() << 'A' << QByteArray();
        QTest::newRow("A: runs inside") << QByteArray(" 5  3 ") << 'A' << QByteArray("53");
        QTest::newRow("a: lower case") << QByteArray(" 1 2 ") << 'a' << QByteArray("12");
        QTest::newRow("L: keeps inner and trailing") << QByteArray("  a b  ") << 'L' << QByteArray("a b  ");
        QTest::newRow("l: lower case") << QByteArray("  a b  ") << 'l' << QByteArray("a b  ");
        QTest::newRow("L: blanks only") << QByteArray("   ") << 'L' << QByteArray();
        QTest::newRow("R: keeps leading and inner") << QByteArray("  a b  ") << 'R' << QByteArray("  a b");
        QTest::newRow("r: lower case") << QByteArray("  a b  ") << 'r' << QByteArray("  a b");
        QTest::newRow("R: blanks only") << QByteArray("   ") << 'R' << QByteArray();
        // A mode letter other than A, L and R returns the text as it came.
        QTest::newRow("X: unchanged") << QByteArray(" a b ") << 'X' << QByteArray(" a b ");
        // Only the space counts as a blank: the one between "1" and the second tab goes, both tabs
        // stay.
        QTest::newRow("tab is no blank") << QByteArray("\t1 \t") << 'A' << QByteArray("\t1\t");
    }

    void stripBlanks() {
        QFETCH(QByteArray, text);
        QFETCH(char, mode);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(StripBlanks(text.toStdString(), mode)), expected);
    }

    void dateToText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("expected");

        // Day 0 of the scale; 01.01.1900 is therefore day 2, not day 1.
        QTest::newRow("day 0") << 0.0 << QByteArray("30.12.1899");
        QTest::newRow("day 2") << 2.0 << QByteArray("01.01.1900");
        QTest::newRow("noon is ignored") << ToDateValue(2024y / March / 1) + 0.5 << QByteArray("01.03.2024");
        QTest::newRow("leading zeros") << ToDateValue(2024y / January / 5) << QByteArray("05.01.2024");
        // The year is padded to four digits. Written as "24" it would be read back as 2024.
        QTest::newRow("year 24") << ToDateValue(year{24} / December / 24) << QByteArray("24.12.0024");
        QTest::newRow("first day") << MinDateValue << QByteArray("01.01.0001");
        // The range check must apply to the day without its time, or the last day would be refused
        // from just after midnight.
        QTest::newRow("last day") << MaxDateValue + 0.99 << QByteArray("31.12.9999");
        // The fraction is cut toward zero, so -1.75 becomes -1, the day before 30.12.1899.
        // Rounding down would give -2 and 28.12.1899.
        QTest::newRow("before day 0, time cut toward zero") << -1.75 << QByteArray("29.12.1899");
        QTest::newRow("leap day") << ToDateValue(2000y / February / 29) << QByteArray("29.02.2000");
    }

    void dateToText() {
        QFETCH(double, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(DateToText(value)), expected);
    }

    void dateToTextOutOfRange_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("after 9999") << MaxDateValue + 1;
        QTest::newRow("before year 1") << MinDateValue - 1;
        // NaN compares false with both limits, so a check that only asks "below or above" would
        // let it through.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        // Far beyond any integer type; the range has to be checked before the conversion, which is
        // undefined for such a value.
        QTest::newRow("huge") << 1e300;
    }

    void dateToTextOutOfRange() {
        QFETCH(double, value);
        QVERIFY_THROWS_EXCEPTION(EConvertError, DateToText(value));
    }

    void textToDate_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("expected");

        QTest::newRow("full date") << QByteArray("24.12.2024") << ToDateValue(2024y / December / 24);
        QTest::newRow("one-digit day and month")
            << QByteArray("1.2.2024") << ToDateValue(2024y / February / 1);
        QTest::newRow("current year") << QByteArray("24.12") << ToDateValue(2024y / December / 24);
        QTest::newRow("current year, trailing blanks")
            << QByteArray("24.12  ") << ToDateValue(2024y / December / 24);
        // One separator after the year is accepted; a second one is rejected in textToDateRejects.
        QTest::newRow("separator after year")
            << QByteArray("24.12.2024.") << ToDateValue(2024y / December / 24);
        QTest::newRow("blanks everywhere")
            << QByteArray("  24 . 12 . 2024 .  ") << ToDateValue(2024y / December / 24);
        // One or two digits get the century that puts the year from 50 years before the current
        // one to 49 after. For 2024 that is 1974 to 2073, so 74 gives 1974 and 73 gives 2073.
        QTest::newRow("yy 24") << QByteArray("1.1.24") << ToDateValue(2024y / January / 1);
        QTest::newRow("yy 74") << QByteArray("1.1.74") << ToDateValue(1974y / January / 1);
        QTest::newRow("yy 73") << QByteArray("1.1.73") << ToDateValue(2073y / January / 1);
        QTest::newRow("y 0") << QByteArray("1.1.0") << ToDateValue(2000y / January / 1);
        QTest::newRow("yy 00") << QByteArray("1.1.00") << ToDateValue(2000y / January / 1);
        QTest::newRow("yyyy 0024") << QByteArray("1.1.0024") << ToDateValue(year{24} / January / 1);
        // The number of digits decides, not the value: from three digits on the year is taken as
        // written, so "024" is the year 24 while "24" is 2024.
        QTest::newRow("yyy 024 as written") << QByteArray("1.1.024") << ToDateValue(year{24} / January / 1);
        QTest::newRow("leading zeros in the day")
            << QByteArray("0001.1.2024") << ToDateValue(2024y / January / 1);
        QTest::newRow("leap 2024") << QByteArray("29.2.2024") << ToDateValue(2024y / February / 29);
        QTest::newRow("leap 2000") << QByteArray("29.2.2000") << ToDateValue(2000y / February / 29);
        // 0.0 is a valid result, so a failure cannot be reported by returning 0 and has to be an
        // exception.
        QTest::newRow("day 0") << QByteArray("30.12.1899") << 0.0;
        QTest::newRow("first day") << QByteArray("01.01.0001") << MinDateValue;
        QTest::newRow("last day") << QByteArray("31.12.9999") << MaxDateValue;
    }

    void textToDate() {
        QFETCH(QByteArray, text);
        QFETCH(double, expected);
        QCOMPARE(TextToDate(text.toStdString()), expected);
    }

    void textToDateRejects_data() {
        QTest::addColumn<QByteArray>("text");

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blanks and dots") << QByteArray("  .  .    ");
        // A separator after the month calls for a year, although "24.12" without it is accepted.
        QTest::newRow("separator without year") << QByteArray("24.12.");
        QTest::newRow("two separators after year") << QByteArray("24.12.2024..");
        QTest::newRow("dashes") << QByteArray("24-12-2024");
        QTest::newRow("slashes") << QByteArray("24/12/2024");
        QTest::newRow("reading stops at 1000") << QByteArray("12345.1.2024");
        QTest::newRow("five-digit year") << QByteArray("1.1.10000");
        // With three digits no century is added, so this is the year 0, before the first allowed
        // day. "0" and "00" mean 2000 instead.
        QTest::newRow("year 000") << QByteArray("1.1.000");
        QTest::newRow("year 0000") << QByteArray("1.1.0000");
        QTest::newRow("29.2.2023") << QByteArray("29.2.2023");
        // 1900 is divisible by 100 but not by 400 and so is no leap year; 2000 is, and its 29
        // February is accepted above.
        QTest::newRow("29.2.1900") << QByteArray("29.2.1900");
        QTest::newRow("31.4.2024") << QByteArray("31.4.2024");
        QTest::newRow("31.02.2001") << QByteArray("31.02.2001");
        QTest::newRow("day 0") << QByteArray("0.1.2024");
        QTest::newRow("month 13") << QByteArray("1.13.2024");
        QTest::newRow("month 0") << QByteArray("1.0.2024");
        QTest::newRow("day 300") << QByteArray("300.1.2024");
        QTest::newRow("day only") << QByteArray("24");
        QTest::newRow("sign") << QByteArray("+1.1.2024");
        QTest::newRow("trailing letter") << QByteArray("1.1.2024x");
        QTest::newRow("tab is no blank") << QByteArray("\t1.1.2024");
        // The literal is split because \024 would be read as one octal escape. The length of 9 is
        // given because the constructor would otherwise stop at the NUL.
        QTest::newRow("NUL inside") << QByteArray("1.1.20\0"
                                                  "24",
                                                  9);
    }

    void textToDateRejects() {
        QFETCH(QByteArray, text);
        // Caught by hand because the message is checked too: it must quote the input as typed,
        // blanks included.
        try {
            TextToDate(text.toStdString());
            QFAIL("no EConvertError");
        } catch (const EConvertError& error) {
            const QByteArray expected = "'" + text + "' ist kein gültiges Datum";
            QCOMPARE(QByteArray(error.what()), QByteArray(expected.constData())); // what() ends at a NUL
        }
    }

    // Shows that the window of two-digit years moves with the clock: for 2026 it starts at 1976,
    // so 76 stays in the past and 75 becomes 2075.
    void twoDigitYearFollowsTheCurrentYear() {
        Clock::SetFixedToday(ToDateValue(2026y / December / 15));
        QCOMPARE(TextToDate("1.1.76"), ToDateValue(1976y / January / 1));
        QCOMPARE(TextToDate("1.1.75"), ToDateValue(2075y / January / 1));
        QCOMPARE(TextToDate("3.4"), ToDateValue(2026y / April / 3));
    }

    // Whatever DateToText writes reads back as the same day, across the whole range.
    void dateTextRoundTrips() {
        // Steps of 97 days keep the run to about 37,650 dates and still meet changing days and
        // months. The last step lands 8 days before MaxDateValue, which is why that day is tested
        // separately at the end.
        for (DateValue day = MinDateValue; day <= MaxDateValue; day += 97) {
            const std::string text = DateToText(day);
            // Compared by hand so that the failure message shows the date text instead of two day
            // numbers.
            if (TextToDate(text) != day)
                QFAIL(qPrintable(QString::fromStdString(text)));
        }
        // A time of day lies away from zero: -1.25 is 06:00 on day -1.
        for (DateValue day = -800; day <= 800; ++day)
            QCOMPARE(TextToDate(DateToText(day < 0 ? day - 0.25 : day + 0.25)), day);
        QCOMPARE(TextToDate(DateToText(MaxDateValue)), MaxDateValue);
    }
};

// No application object is created; the clock is set by the tests themselves.
QTEST_APPLESS_MAIN(TestDateText)
#include "tst_DateText.moc"
