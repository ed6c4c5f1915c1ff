// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the state record, the holiday lookup and the name limit.
#include "core/CountdownState.h"
#include "core/DateText.h"

#include <QTest>

using namespace std::chrono;

// A change made to a state, as a column of a test table.
using StateChange = void (*)(CountdownStateRecord&);
// Checks the countdown's state record and the functions around it: holiday lookup, appending to
// and removing from the fixed-size holiday table, name cutting, the UTF-8 check and the comparison
// of settings. Functions ending in _data fill rows that the slot of the same name fetches by
// column name, running once per row. The lookup and table tests write to the global
// CountdownState, which init() resets before each run; the others build local records or pass only
// strings. The sameSettings rows carry a function pointer, so its type is declared as a metatype.
Q_DECLARE_METATYPE(StateChange)

class TestCountdownState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each data row as well as before each plain slot. isFeiertag()
    // writes only the slots its row lists, so without the reset a date from an earlier row could
    // still sit in a later slot.
    void init() { CountdownState = {}; }

    void freshRecordHasTheInitialValues() {
        // A const object without an initialiser compiles only if the record gives its members
        // defaults, so this line itself guards against a member left uninitialised.
        const CountdownStateRecord fresh;
        QCOMPARE(fresh.ZielDatum, 0.0);
        QCOMPARE(fresh.AnzahlFeiertage, 0);
        QCOMPARE(fresh.AnzahlUrlaubstage, 0);
        QCOMPARE(fresh.RestTage, 0);
        QVERIFY(!fresh.NurWerktage);
        QVERIFY(fresh.ZielTagBeschr.empty());
        // Goes through the whole array although the count is 0, because the unused slots must
        // start blank too.
        for (const FeiertagEntry& entry : fresh.Feiertage) {
            QVERIFY(entry.Name.empty());
            QCOMPARE(entry.Datum, 0.0);
        }
        QCOMPARE(fresh.Feiertage.size(), std::size_t(MaxFeiertage));
    }

    void isFeiertag_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<double>>("slots"); // slot 1 first
        QTest::addColumn<double>("day");
        QTest::addColumn<bool>("expected");

        // Day values count from 30.12.1899, which makes this 45651.
        const double christmas = ToDateValue(2024y / December / 25);
        QList<double> thirty;
        for (int i = 1; i <= MaxFeiertage; ++i)
            thirty.append(christmas + i);

        QTest::newRow("no entries") << 0 << QList<double>{} << christmas << false;
        // The asked day really is in slot 1; only the count of 0 keeps it from matching.
        QTest::newRow("slot above the count is ignored")
            << 0 << QList<double>{christmas} << christmas << false;
        QTest::newRow("second slot above a count of 1")
            << 1 << QList<double>{1.0, christmas} << christmas << false;
        QTest::newRow("first slot") << 1 << QList<double>{christmas} << christmas << true;
        // The full table runs from christmas + 1 to christmas + 30, so only a search that reaches
        // the last slot finds this day, and the next row asks for the day just before the first
        // entry.
        QTest::newRow("slot 30 takes part") << 30 << thirty << christmas + 30 << true;
        QTest::newRow("not in a full table") << 30 << thirty << christmas << false;
        QTest::newRow("two entries, same day")
            << 2 << QList<double>{christmas, christmas} << christmas << true;
        // Date 0 is an ordinary day, not a mark for an empty slot that would match anything.
        QTest::newRow("date 0 matches no later day") << 1 << QList<double>{0.0} << 1.0 << false;
        QTest::newRow("next day") << 1 << QList<double>{christmas} << christmas + 1 << false;
    }

    void isFeiertag() {
        QFETCH(int, count);
        QFETCH(QList<double>, slots);
        QFETCH(double, day);
        QFETCH(bool, expected);
        // Writes the slots directly instead of through AppendFeiertag, so that the count can
        // disagree with the number of filled slots.
        for (int i = 0; i < slots.size(); ++i)
            CountdownState.Feiertage[static_cast<std::size_t>(i)].Datum = slots[i];
        CountdownState.AnzahlFeiertage = static_cast<std::uint8_t>(count);
        QCOMPARE(IsFeiertag(day), expected);
        // The form without a state reads the global record, so both calls see the same data and
        // must agree.
        QCOMPARE(IsFeiertag(CountdownState, day), expected);
    }

    void holidayWithTimeOfDayStoredAsItsDayMatches() {
        const double day = ToDateValue(2025y / May / 1);
        // The entry is given as 18:00 on 1 May. WholeDay drops the .75 before it is stored, and
        // the lookup with the plain day then matches.
        CountdownState.Feiertage[0].Datum = WholeDay(day + 0.75);
        CountdownState.AnzahlFeiertage = 1;
        QVERIFY(IsFeiertag(day));
    }

    void appendAndRemoveKeepTheTable() {
        for (int i = 1; i <= MaxFeiertage; ++i)
            QVERIFY(AppendFeiertag(CountdownState, std::to_string(i), i + 0.75));
        // The table is full with 30 entries: the 31st is refused by the return value and the count
        // stays as it was.
        QVERIFY(!AppendFeiertag(CountdownState, "31", 31));
        QCOMPARE(CountdownState.AnzahlFeiertage, MaxFeiertage);
        // Entry 30 was passed as 30.75, so the append itself drops the time of day.
        QCOMPARE(CountdownState.Feiertage[29].Datum, 30.0); // the whole day

        // The index counts from 0. Entries behind the removed one move down by one, which puts "3"
        // at index 1 and "30" at index 28.
        RemoveFeiertag(CountdownState, 1); // entry 2
        QCOMPARE(CountdownState.AnzahlFeiertage, MaxFeiertage - 1);
        QCOMPARE(CountdownState.Feiertage[0].Name, std::string("1"));
        QCOMPARE(CountdownState.Feiertage[1].Name, std::string("3"));
        QCOMPARE(CountdownState.Feiertage[28].Name, std::string("30"));
        // With 29 valid entries the last valid index is 28. Index 29 still lies inside the array,
        // so the check has to use the count and not the array size.
        RemoveFeiertag(CountdownState, MaxFeiertage - 1); // past the valid entries: nothing
        QCOMPARE(CountdownState.AnzahlFeiertage, MaxFeiertage - 1);
        // The removal made room for one more. The append also cuts the name, here from 30 to 25
        // characters.
        QVERIFY(AppendFeiertag(CountdownState, std::string(30, 'n'), 99));
        QCOMPARE(CountdownState.Feiertage[29].Name, std::string(25, 'n'));
    }

    void cutFeiertagName_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("25 characters stay whole") << QByteArray(25, 'x') << QByteArray(25, 'x');
        QTest::newRow("26 characters") << QByteArray(26, 'x') << QByteArray(25, 'x');
        QTest::newRow("30 characters")
            << QByteArray("Tag der Deutschen Einheit 2025") << QByteArray("Tag der Deutschen Einheit");
        // 26 characters in 28 bytes: a byte cut would keep "ü" in part or take two characters too few.
        QTest::newRow("umlauts counted as characters")
            << QByteArray("Mariä Himmelfahrt in Bad ü") << QByteArray("Mariä Himmelfahrt in Bad ");
        // 25 characters in 26 bytes, since ß takes two; a limit in bytes would lose the closing
        // bracket.
        QTest::newRow("25 characters with umlauts stay whole")
            << QByteArray("Buß- und Bettag (Sachsen)") << QByteArray("Buß- und Bettag (Sachsen)");
        // The three-byte character is the 25th and stays with all its bytes, giving 27 bytes; the
        // four-byte one would be the 26th.
        QTest::newRow("never cut inside a character")
            << QByteArray(24, 'a') + "\xE2\x82\xAC\xF0\x9F\x8C\xB4" << QByteArray(24, 'a') + "\xE2\x82\xAC";
        QTest::newRow("four-byte character at the end")
            << QByteArray(24, 'a') + "\xF0\x9F\x8C\xB4" << QByteArray(24, 'a') + "\xF0\x9F\x8C\xB4";
        // Bytes of no character count one each, however many: the name cannot grow past 25 characters.
        QTest::newRow("continuation bytes without a start")
            << QByteArray(2900000, '\x80') << QByteArray(25, '\x80');
        // The two bytes of the unfinished sequence count as characters 24 and 25, so "bc" falls
        // away.
        QTest::newRow("a cut-off sequence counts its bytes")
            << QByteArray(23, 'a') + "\xE2\x82" + "bc" << QByteArray(23, 'a') + "\xE2\x82";
        // Each repeat is 7 bytes, and the lone \xf6 counts as one character: three repeats make
        // 21, four more bytes reach 25.
        QTest::newRow("Latin-1 bytes")
            << QByteArray("K\xf6nige ").repeated(5) << QByteArray("K\xf6nige ").repeated(3) + "K\xf6ni";
    }

    void isUtf8_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("ASCII") << QByteArray("Neujahr") << true;
        QTest::newRow("umlauts and a four-byte character")
            << QByteArray("K\xC3\xB6nige \xF0\x9F\x8C\xB4") << true;
        QTest::newRow("Latin-1") << QByteArray("K\xf6nige") << false;
        QTest::newRow("a lone continuation byte") << QByteArray("\x80") << false;
        QTest::newRow("cut off") << QByteArray("\xE2\x82") << false;
        // Two bytes for a character that fits in one; UTF-8 allows only the shortest form.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    }

    void isUtf8() {
        QFETCH(QByteArray, text);
        QFETCH(bool, utf8);
        QCOMPARE(IsUtf8(text.toStdString()), utf8);
    }

    void cutFeiertagName() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, expected);
        // Compared as bytes, because some rows are not valid UTF-8 and would be altered by a
        // conversion to QString.
        QCOMPARE(QByteArray::fromStdString(CutFeiertagName(name.toStdString())), expected);
    }
    // Two states have the same settings when the file would hold the same: the count's result and the
    // entries after the valid ones do not count, every stored member does.
    void sameSettings_data() {
        QTest::addColumn<StateChange>("change");
        QTest::addColumn<bool>("same");
        QTest::newRow("nothing") << StateChange([](CountdownStateRecord&) {}) << true;
        QTest::newRow("the count's result")
            << StateChange([](CountdownStateRecord& s) { s.RestTage = 7; }) << true;
        // sameSettings() adds two holidays, so index 2 is the first slot behind the valid ones.
        // Rows that change index 1 touch a stored entry.
        QTest::newRow("an entry after the valid ones") << StateChange([](CountdownStateRecord& s) {
            s.Feiertage[2] = {"Gelöscht", 46500};
        }) << true;
        QTest::newRow("vacation days")
            << StateChange([](CountdownStateRecord& s) { s.AnzahlUrlaubstage = 3; }) << false;
        QTest::newRow("holiday count")
            << StateChange([](CountdownStateRecord& s) { s.AnzahlFeiertage = 1; }) << false;
        QTest::newRow("a holiday's name")
            << StateChange([](CountdownStateRecord& s) { s.Feiertage[1].Name = "Pfingstmontag"; }) << false;
        QTest::newRow("a holiday's day")
            << StateChange([](CountdownStateRecord& s) { s.Feiertage[1].Datum = 46534; }) << false;
        QTest::newRow("target") << StateChange([](CountdownStateRecord& s) { s.ZielDatum = 46401; }) << false;
        QTest::newRow("workdays") << StateChange([](CountdownStateRecord& s) { s.NurWerktage = true; })
                                  << false;
        QTest::newRow("description") << StateChange([](CountdownStateRecord& s) {
            s.ZielTagBeschr = "Anderes Ziel";
        }) << false;
        QTest::newRow("Land") << StateChange([](CountdownStateRecord& s) { s.FeiertageLand = "Hessen"; })
                              << false;
        QTest::newRow("the work week")
            << StateChange([](CountdownStateRecord& s) { s.Werktage = WorkWeek(0b0001111); }) << false;
        QTest::newRow("a vacation period") << StateChange([](CountdownStateRecord& s) {
            s.Urlaubszeitraeume.push_back({46400, 46402});
        }) << false;
    }

    void sameSettings() {
        QFETCH(StateChange, change);
        QFETCH(bool, same);
        CountdownStateRecord a;
        a.AnzahlUrlaubstage = 2;
        QVERIFY(AppendFeiertag(a, "Neujahr", 46388));
        QVERIFY(AppendFeiertag(a, "Ostermontag", 46485));
        a.ZielDatum = 46400;
        a.ZielTagBeschr = "Ziel";
        a.FeiertageLand = "Bayern";
        // The copy differs from the original only by the row's one change, so a wrong result
        // points to that member.
        CountdownStateRecord b = a;
        change(b);
        QCOMPARE(SameSettings(a, b), same);
        // Asked both ways round, since the two holiday counts or period lists can differ in length
        // and the answer must not depend on which comes first.
        QCOMPARE(SameSettings(b, a), same);
    }
};

// Makes a main() without an application object, which these tests do not need. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestCountdownState)
#include "tst_CountdownState.moc"
