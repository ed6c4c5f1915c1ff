// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the Länder's public holidays against known calendars, and of filling the holiday table.
#include "core/DateText.h"
#include "core/FeiertageEintragen.h"
#include "core/GesetzlicheFeiertage.h"

#include <QStringList>
#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;

// Compares the public holidays computed for each German Land with known calendars, and checks how
// they get into the state's holiday table. Listed() and Names() turn results into lines of date
// and name, so that a whole calendar or table is compared at once, order included. The first slots
// cover Easter, the calendars of 2026, the years in which holidays began, and the names of the
// Länder. The later ones pass candidates to FeiertageEintragen and past entries to
// VergangeneFeiertageLoeschen, each on a local CountdownStateRecord. Land is declared as a
// metatype because it is a column in the test tables.
Q_DECLARE_METATYPE(Land)

namespace {

// "dd.mm. Name" for each holiday, as a calendar lists them.
QStringList Listed(Land land, int y) {
    QStringList lines;
    // The holidays are listed in the order they are returned, without sorting, so a calendar
    // comparison checks that order as well. The name is passed with its length, since nothing here
    // promises a terminating NUL.
    for (const GesetzlicherFeiertag& holiday : GesetzlicheFeiertage(land, year(y)))
        lines << QString::asprintf("%02u.%02u. ", unsigned(holiday.day.day()),
                                   unsigned(holiday.day.month())) +
                     QString::fromUtf8(holiday.name.data(), qsizetype(holiday.name.size()));
    return lines;
}

// Takes unsigned month and day because the chrono types are built from unsigned. The date is not
// checked for validity, so callers must pass a real one.
DateValue Day(int y, unsigned m, unsigned d) {
    return ToDateValue(year(y) / month(m) / day(d));
}

QStringList Names(const CountdownStateRecord& state) {
    QStringList names;
    // Goes only through the valid entries and keeps their order. A test therefore sees where a new
    // entry landed, and leftovers behind the count do not show.
    for (const FeiertagEntry& entry : ValidFeiertage(state))
        names << QString::fromStdString(DateToText(entry.Datum) + " " + entry.Name);
    return names;
}

} // namespace

class TestGesetzlicheFeiertage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Easter Sundays from published tables, the earliest and latest possible among them.
    void ostersonntag_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("easter");
        // Easter falls between 22 March and 25 April. This row and 2038 stand on the two limits,
        // where an error in the calculation's exceptions would show as a date a week off.
        QTest::newRow("1818 (earliest, 22 March)") << 1818 << u"22.03.1818"_s;
        QTest::newRow("1990") << 1990 << u"15.04.1990"_s;
        QTest::newRow("2000") << 2000 << u"23.04.2000"_s;
        QTest::newRow("2008") << 2008 << u"23.03.2008"_s;
        QTest::newRow("2011") << 2011 << u"24.04.2011"_s;
        QTest::newRow("2024") << 2024 << u"31.03.2024"_s;
        QTest::newRow("2026") << 2026 << u"05.04.2026"_s;
        QTest::newRow("2027") << 2027 << u"28.03.2027"_s;
        QTest::newRow("2038 (latest, 25 April)") << 2038 << u"25.04.2038"_s;
        QTest::newRow("2285 (earliest again)") << 2285 << u"22.03.2285"_s;
        // The last year that the date text can hold.
        QTest::newRow("9999") << 9999 << u"28.03.9999"_s;
    }

    void ostersonntag() {
        QFETCH(int, year);
        QFETCH(QString, easter);
        // The fetched variable year hides the chrono type of the same name, so the type is written
        // with its full scope.
        QCOMPARE(QString::fromStdString(DateToText(ToDateValue(Ostersonntag(std::chrono::year(year))))),
                 easter);
    }

    // Whole calendars of 2026 (Easter on 5 April, Buß- und Bettag on 18 November).
    void calendar2026_data() {
        QTest::addColumn<Land>("land");
        QTest::addColumn<QStringList>("holidays");
        // The nine days shared by each Land, already in calendar order. The rows below name only
        // what a Land has in addition.
        const QStringList national{u"01.01. Neujahr"_s,
                                   u"03.04. Karfreitag"_s,
                                   u"06.04. Ostermontag"_s,
                                   u"01.05. Tag der Arbeit"_s,
                                   u"14.05. Christi Himmelfahrt"_s,
                                   u"25.05. Pfingstmontag"_s,
                                   u"03.10. Tag der Deutschen Einheit"_s,
                                   u"25.12. 1. Weihnachtstag"_s,
                                   u"26.12. 2. Weihnachtstag"_s};
        // Merges a Land's extra days into the national ones and puts them in calendar order, so a
        // row can list them in whatever order is convenient.
        const auto with = [&](QStringList extra) {
            QStringList all = national + extra;
            // Sorts by month and then day: "04.06." gives the key "0604" and "01.11." gives
            // "1101". Comparing the lines as they stand would put 1 November before 4 June.
            std::sort(all.begin(), all.end(), [](const QString& a, const QString& b) {
                return a.mid(3, 2) + a.left(2) < b.mid(3, 2) + b.left(2);
            });
            return all;
        };
        QTest::newRow("Baden-Württemberg")
            << Land::BadenWuerttemberg
            << with({u"06.01. Heilige Drei Könige"_s, u"04.06. Fronleichnam"_s, u"01.11. Allerheiligen"_s});
        QTest::newRow("Bayern") << Land::Bayern
                                << with({u"06.01. Heilige Drei Könige"_s, u"04.06. Fronleichnam"_s,
                                         u"15.08. Mariä Himmelfahrt"_s, u"01.11. Allerheiligen"_s});
        QTest::newRow("Berlin") << Land::Berlin << with({u"08.03. Internationaler Frauentag"_s});
        // Easter Sunday and Whit Sunday are in the list, so the calendar is not reduced to working
        // days. Sundays are left out only when holidays are entered into the table.
        QTest::newRow("Brandenburg") << Land::Brandenburg
                                     << with({u"05.04. Ostersonntag"_s, u"24.05. Pfingstsonntag"_s,
                                              u"31.10. Reformationstag"_s});
        QTest::newRow("Bremen") << Land::Bremen << with({u"31.10. Reformationstag"_s});
        QTest::newRow("Hamburg") << Land::Hamburg << with({u"31.10. Reformationstag"_s});
        QTest::newRow("Hessen") << Land::Hessen << with({u"04.06. Fronleichnam"_s});
        QTest::newRow("Mecklenburg-Vorpommern")
            << Land::MecklenburgVorpommern
            << with({u"08.03. Internationaler Frauentag"_s, u"31.10. Reformationstag"_s});
        QTest::newRow("Niedersachsen") << Land::Niedersachsen << with({u"31.10. Reformationstag"_s});
        QTest::newRow("Nordrhein-Westfalen")
            << Land::NordrheinWestfalen << with({u"04.06. Fronleichnam"_s, u"01.11. Allerheiligen"_s});
        QTest::newRow("Rheinland-Pfalz")
            << Land::RheinlandPfalz << with({u"04.06. Fronleichnam"_s, u"01.11. Allerheiligen"_s});
        QTest::newRow("Saarland") << Land::Saarland
                                  << with({u"04.06. Fronleichnam"_s, u"15.08. Mariä Himmelfahrt"_s,
                                           u"01.11. Allerheiligen"_s});
        // Buß- und Bettag belongs to Sachsen alone in these calendars. In 2026 it comes after
        // Reformationstag, and its date changes from year to year.
        QTest::newRow("Sachsen") << Land::Sachsen
                                 << with({u"31.10. Reformationstag"_s, u"18.11. Buß- und Bettag"_s});
        QTest::newRow("Sachsen-Anhalt")
            << Land::SachsenAnhalt << with({u"06.01. Heilige Drei Könige"_s, u"31.10. Reformationstag"_s});
        QTest::newRow("Schleswig-Holstein") << Land::SchleswigHolstein << with({u"31.10. Reformationstag"_s});
        QTest::newRow("Thüringen") << Land::Thueringen
                                   << with({u"20.09. Weltkindertag"_s, u"31.10. Reformationstag"_s});
    }

    void calendar2026() {
        QFETCH(Land, land);
        QFETCH(QStringList, holidays);
        // Equality of the whole list also catches a surplus holiday, a wrong name and a wrong
        // order, which a search for single lines would miss.
        QCOMPARE(Listed(land, 2026), holidays);
    }

    // The years the Länder's newer holidays began: absent the year before, there from then on.
    void firstYears_data() {
        // Works for holidays on a fixed date only, because the same "dd.mm. Name" line is looked
        // for in different years.
        QTest::addColumn<Land>("land");
        QTest::addColumn<QString>("holiday");
        QTest::addColumn<int>("since");
        QTest::newRow("Berlin, Frauentag") << Land::Berlin << u"08.03. Internationaler Frauentag"_s << 2019;
        QTest::newRow("Mecklenburg-Vorpommern, Frauentag")
            << Land::MecklenburgVorpommern << u"08.03. Internationaler Frauentag"_s << 2023;
        QTest::newRow("Thüringen, Weltkindertag") << Land::Thueringen << u"20.09. Weltkindertag"_s << 2019;
        QTest::newRow("Niedersachsen, Reformationstag")
            << Land::Niedersachsen << u"31.10. Reformationstag"_s << 2018;
        QTest::newRow("Hamburg, Reformationstag") << Land::Hamburg << u"31.10. Reformationstag"_s << 2018;
        QTest::newRow("Bremen, Reformationstag") << Land::Bremen << u"31.10. Reformationstag"_s << 2018;
        QTest::newRow("Schleswig-Holstein, Reformationstag")
            << Land::SchleswigHolstein << u"31.10. Reformationstag"_s << 2018;
        // This holiday is national, so one Land is enough to check its first year.
        QTest::newRow("Hessen, Tag der Deutschen Einheit")
            << Land::Hessen << u"03.10. Tag der Deutschen Einheit"_s << 1990;
    }

    void firstYears() {
        QFETCH(Land, land);
        QFETCH(QString, holiday);
        QFETCH(int, since);
        // For Berlin's Frauentag this asks for 2018, then 2019 below.
        QVERIFY(!Listed(land, since - 1).contains(holiday));
        QVERIFY(Listed(land, since).contains(holiday));
        // The far end of the range shows that the holiday has no last year.
        QVERIFY(Listed(land, 9999).contains(holiday));
    }

    // Buß- und Bettag: the Wednesday before 23 November, from the 16th to the 22nd.
    void bussUndBettag_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("day");
        // 23 November 2023 is a Thursday, so the Wednesday before it is the very next day back:
        // the latest date possible.
        QTest::newRow("2023 (on the 22nd)") << 2023 << u"22.11. Buß- und Bettag"_s;
        QTest::newRow("2024") << 2024 << u"20.11. Buß- und Bettag"_s;
        QTest::newRow("2025") << 2025 << u"19.11. Buß- und Bettag"_s;
        QTest::newRow("2027") << 2027 << u"17.11. Buß- und Bettag"_s;
        // The date usually moves back one day a year, and two over a leap day. From the 17th in
        // 2027 that would give the 15th, below the range, so it jumps a week ahead to the 22nd.
        QTest::newRow("2028") << 2028 << u"22.11. Buß- und Bettag"_s;
        QTest::newRow("2029 (on the 21st)") << 2029 << u"21.11. Buß- und Bettag"_s;
        QTest::newRow("2032 (on the 17th)") << 2032 << u"17.11. Buß- und Bettag"_s;
        // 23 November 2033 is itself a Wednesday. The day must lie before it, so it goes back a
        // full week to the 16th, the earliest date possible.
        QTest::newRow("2033 (on the 16th)") << 2033 << u"16.11. Buß- und Bettag"_s;
    }

    void bussUndBettag() {
        QFETCH(int, year);
        QFETCH(QString, day);
        // On failure the message prints the whole list for that year, which shows the date that
        // was computed instead.
        QVERIFY2(Listed(Land::Sachsen, year).contains(day),
                 qPrintable(Listed(Land::Sachsen, year).join(u", ")));
        // The counter-check: the day must not appear in a Land that does not have it.
        QVERIFY(!Listed(Land::Bayern, year).contains(day));
    }

    void landNames() {
        QCOMPARE(AlleLaender.size(), std::size_t(16));
        QStringList names;
        for (Land land : AlleLaender) {
            names << QString::fromUtf8(LandName(land).data(), qsizetype(LandName(land).size()));
            // The name must lead back to the same Land. Two Länder sharing a name, or a name the
            // lookup does not know, would fail here.
            QCOMPARE(LandNamed(LandName(land)), std::optional<Land>(land));
        }
        // Fixes the order of AlleLaender too, not just the names. The expected list stands in
        // parentheses because the macro would otherwise split it at its commas.
        QCOMPARE(names,
                 (QStringList{u"Baden-Württemberg"_s, u"Bayern"_s, u"Berlin"_s, u"Brandenburg"_s, u"Bremen"_s,
                              u"Hamburg"_s, u"Hessen"_s, u"Mecklenburg-Vorpommern"_s, u"Niedersachsen"_s,
                              u"Nordrhein-Westfalen"_s, u"Rheinland-Pfalz"_s, u"Saarland"_s, u"Sachsen"_s,
                              u"Sachsen-Anhalt"_s, u"Schleswig-Holstein"_s, u"Thüringen"_s}));
        // An unknown name gives no value instead of some default Land; the English name does not
        // count as known.
        QCOMPARE(LandNamed("Bavaria"), std::nullopt);
    }

    // From after today to the target day inclusive, over the turn of the year, Monday to Friday only.
    void eintragenFromTodayToTheTarget() {
        CountdownStateRecord state;
        // Wednesday 16.12.2026 to Friday 01.01.2027: Christmas (Friday, Saturday) and New Year (Friday).
        const Eintragung result = FeiertageEintragen(
            state, GesetzlicheFeiertageBis(Land::Bayern, Day(2026, 12, 16), Day(2027, 1, 1)),
            Day(2026, 12, 16), Day(2027, 1, 1));
        // Christmas Day is a Friday and is entered, 26 December is a Saturday and is not, and New
        // Year is the target day itself and is entered.
        QCOMPARE(int(result.entered.size()), 2);
        // The Saturday was left out by rule, not for lack of room, so it must not be counted here.
        QCOMPARE(int(result.withoutRoom.size()), 0);
        QCOMPARE(Names(state), (QStringList{u"25.12.2026 1. Weihnachtstag"_s, u"01.01.2027 Neujahr"_s}));
    }

    void eintragenRules_data() {
        QTest::addColumn<QStringList>("existing"); // "dd.mm.yyyy name"
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<int>("added");
        // The number of candidates that passed the rules but found the table full. Those the rules
        // exclude are counted in neither number.
        QTest::addColumn<int>("notFitting");
        // Today is Tuesday 15.12.2026, the target Friday 08.01.2027.
        QTest::newRow("today and earlier are not entered")
            << QStringList{} << QStringList{u"15.12.2026 Heute"_s, u"14.12.2026 Gestern"_s} << QStringList{}
            << 0 << 0;
        // 11 January is a Monday, so it can only be left out for lying after the target and not
        // for being at a weekend.
        QTest::newRow("the target day is, the day after not")
            << QStringList{} << QStringList{u"08.01.2027 Ziel"_s, u"11.01.2027 Danach"_s}
            << QStringList{u"08.01.2027 Ziel"_s} << 1 << 0;
        QTest::newRow("Saturdays and Sundays are not")
            << QStringList{} << QStringList{u"19.12.2026 Samstag"_s, u"20.12.2026 Sonntag"_s} << QStringList{}
            << 0 << 0;
        // Holidays are matched by day, not by name. The entry already there keeps its own name, so
        // one the user typed is not replaced.
        QTest::newRow("a day the list has is not entered again")
            << QStringList{u"24.12.2026 Heiligabend"_s} << QStringList{u"24.12.2026 Heiliger Abend"_s}
            << QStringList{u"24.12.2026 Heiligabend"_s} << 0 << 0;
        // For two candidates on the same day the order in which they are given decides, so the
        // sorting by date must not swap them.
        QTest::newRow("of two on one day the first")
            << QStringList{} << QStringList{u"31.12.2026 Silvester"_s, u"31.12.2026 Jahresende"_s}
            << QStringList{u"31.12.2026 Silvester"_s} << 1 << 0;
        // Given latest first to show the sorting. The name is cut after "Feiertags", since 3 + 1 +
        // 4 + 1 + 6 + 1 + 9 makes 25 characters.
        QTest::newRow("earliest first, names cut to 25 characters")
            << QStringList{}
            << QStringList{u"07.01.2027 Später"_s, u"17.12.2026 Ein sehr langer Feiertagsname, länger"_s}
            << QStringList{u"17.12.2026 Ein sehr langer Feiertags"_s, u"07.01.2027 Später"_s} << 2 << 0;
    }

    void eintragenRules() {
        QFETCH(QStringList, existing);
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, table);
        QFETCH(int, added);
        QFETCH(int, notFitting);
        // Splits a line at fixed places: the first 10 characters are the date, the next is the
        // blank, and the name starts at index 11. A date with one-digit parts would be split
        // wrongly.
        const auto entry = [](const QString& line) {
            return FeiertagEntry{line.mid(11).toStdString(), TextToDate(line.left(10).toStdString())};
        };
        CountdownStateRecord state;
        for (const QString& line : existing)
            QVERIFY(AppendFeiertag(state, entry(line).Name, entry(line).Datum));
        std::vector<FeiertagEntry> list;
        for (const QString& line : candidates)
            list.push_back(entry(line));
        // The existing entries are in the state before the call, so the check for days already
        // listed sees them. Today and the target are passed in, so the result does not depend on
        // the clock.
        const Eintragung result = FeiertageEintragen(state, list, Day(2026, 12, 15), Day(2027, 1, 8));
        QCOMPARE(Names(state), table);
        QCOMPARE(int(result.entered.size()), added);
        QCOMPARE(int(result.withoutRoom.size()), notFitting);
    }

    // The table holds 30: the earliest are entered, the rest counted.
    void eintragenUpToThirty() {
        CountdownStateRecord state;
        // 27 entries leave room for three. Their days in 2020 are long past but still take up
        // their slots, as entering new holidays does not clear old ones.
        for (int i = 0; i < 27; ++i)
            QVERIFY(AppendFeiertag(state, "alt", Day(2020, 1, 1) + i));
        std::vector<FeiertagEntry> candidates;
        // Ten Mondays from 4 January to 8 March 2027, so that no candidate is lost to the weekend
        // rule and only the room limits the result.
        for (int i = 9; i >= 0; --i) // latest first: the order given must not matter
            candidates.push_back({"Tag " + std::to_string(i), Day(2027, 1, 4) + 7 * i}); // Mondays
        const Eintragung result = FeiertageEintragen(state, candidates, Day(2026, 12, 15), Day(2027, 12, 31));
        QCOMPARE(int(result.entered.size()), 3);
        // 3 entered and 7 without room account for all ten candidates.
        QCOMPARE(int(result.withoutRoom.size()), 7);
        // Skips the 27 old entries. The new ones follow them in date order, and the table as a
        // whole is not sorted again.
        QCOMPARE(Names(state).mid(27),
                 (QStringList{u"04.01.2027 Tag 0"_s, u"11.01.2027 Tag 1"_s, u"18.01.2027 Tag 2"_s}));
    }

    void vergangeneLoeschen() {
        CountdownStateRecord state;
        QVERIFY(AppendFeiertag(state, "vorbei", Day(2026, 12, 1)));
        QVERIFY(AppendFeiertag(state, "kommt", Day(2026, 12, 24)));
        // An entry for today counts as past and goes. This matches the entering of holidays, which
        // starts on the day after today.
        QVERIFY(AppendFeiertag(state, "heute", Day(2026, 12, 15)));
        QVERIFY(AppendFeiertag(state, "morgen", Day(2026, 12, 16)));
        // Returns the number of entries removed: 1 December and today. They are not next to each
        // other, so the entries between and behind them have to move up correctly.
        QCOMPARE(VergangeneFeiertageLoeschen(state, Day(2026, 12, 15)), 2);
        // The remaining entries keep their order although 24 December stands before 16 December;
        // removing does not sort.
        QCOMPARE(Names(state), (QStringList{u"24.12.2026 kommt"_s, u"16.12.2026 morgen"_s}));
    }
};

// Makes a main() without an application object; the tests work on values and local records only.
QTEST_APPLESS_MAIN(TestGesetzlicheFeiertage)
#include "tst_GesetzlicheFeiertage.moc"
