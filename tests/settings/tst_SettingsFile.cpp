// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of loading and saving the settings file beside the program.
#include "core/Clock.h"
#include "core/DateText.h"
#include "platform/ProgramPath.h"
#include "settings/SettingsFile.h"
#include "settings/WeekAndPeriods.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OddFiles.h"
#include "tests/support/StateText.h"
#include "tests/support/TestFiles.h"

#include <csignal>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// QFINDTESTDATA looks the file up in the test's source and build folders, so the tests do not
// depend on the working directory. The bytes come back undecoded, which the tests need that
// compare CR LF line ends and Windows-1252 characters exactly.
QByteArray Fixture(const char* name) {
    return ReadAll(QFINDTESTDATA(QStringLiteral("fixtures/") + QLatin1StringView(name)));
}

// Day numbers count from 30.12.1899 as 0, so 01.01.2001 is 36892. The holiday tables below write
// such numbers out. A fraction would be a time of day; the dates made here are whole days.
DateValue Day(year_month_day ymd) {
    return ToDateValue(ymd);
}

// One change of each setting: as this instance makes it, and as another instance writes it into
// fixtures/windows.ini, with what that change looks like in the state.
struct SettingChange {
    // Only names the data row, so that a failing pair of changes can be recognised.
    const char* name;
    // Applied twice by eachInstanceKeepsTheOthersChange: to the state that is saved and to the
    // expected one. It must therefore give the same result on equal records.
    void (*mine)(CountdownStateRecord&);
    // "before" must occur in fixtures/windows.ini, or the other instance would change nothing; the
    // test checks this. Where the fixture has no line for a setting, NurWerktage=1 serves as the
    // anchor and "after" adds a line below it, with CR LF like the rest of that file.
    QByteArray before, after; // in the other instance's file
    // Must describe exactly what a load makes of "after", since the expected state is built from
    // it and not from the file.
    void (*theirs)(CountdownStateRecord&);
};
// The table is static, so the span and the references taken from it stay valid after the return.
// The data function passes positions in it, not pointers. A new setting needs one more entry here
// and is then paired with all the others.
std::span<const SettingChange> SettingChanges() {
    static const SettingChange changes[] = {
        {"Urlaubstage", [](CountdownStateRecord& s) { s.AnzahlUrlaubstage = 9; }, "AnzahlUrlaubstage=3",
         "AnzahlUrlaubstage=7", [](CountdownStateRecord& s) { s.AnzahlUrlaubstage = 7; }},
        {"Feiertage",
         [](CountdownStateRecord& s) { AppendFeiertag(s, "Silvester", Day(2025y / December / 31)); },
         "3=Heiligabend", "3=Weihnachten",
         [](CountdownStateRecord& s) { s.Feiertage[2].Name = "Weihnachten"; }},
        {"ZielDatum", [](CountdownStateRecord& s) { s.ZielDatum = Day(2026y / January / 9); },
         "ZielDatum=24.12.2025", "ZielDatum=02.01.2026",
         [](CountdownStateRecord& s) { s.ZielDatum = Day(2026y / January / 2); }},
        {"Beschreibung", [](CountdownStateRecord& s) { s.ZielTagBeschr = "Mein Ziel"; },
         "ZielTagBeschr=Beginn des Weihnachtsurlaubs", "ZielTagBeschr=Neu",
         [](CountdownStateRecord& s) { s.ZielTagBeschr = "Neu"; }},
        {"Werktage", [](CountdownStateRecord& s) { s.NurWerktage = false; }, "NurWerktage=1", "NurWerktage=0",
         [](CountdownStateRecord& s) { s.NurWerktage = false; }},
        {"Land", [](CountdownStateRecord& s) { s.FeiertageLand = "Thüringen"; }, "NurWerktage=1",
         "NurWerktage=1\r\nFeiertageLand=Sachsen",
         [](CountdownStateRecord& s) { s.FeiertageLand = "Sachsen"; }},
        {"Woche", [](CountdownStateRecord& s) { s.Werktage = WorkWeek(0b0001111); }, "NurWerktage=1",
         "NurWerktage=1\r\nWerktage=So-Do",
         [](CountdownStateRecord& s) { s.Werktage = WorkWeek(0b1001111); }},
        {"Urlaubszeiträume",
         [](CountdownStateRecord& s) {
             // A period is a pair of first and last day, both written into the file.
             s.Urlaubszeitraeume = {{Day(2025y / December / 1), Day(2025y / December / 5)}};
         },
         "NurWerktage=1", "NurWerktage=1\r\nUrlaubszeitraeume=22.12.2025 bis 02.01.2026",
         [](CountdownStateRecord& s) {
             s.Urlaubszeitraeume = {{Day(2025y / December / 22), Day(2026y / January / 2)}};
         }},
        {"Meilensteine", [](CountdownStateRecord& s) { s.MeilensteineMelden = false; }, "NurWerktage=1",
         "NurWerktage=1\r\nMeilensteine=0", [](CountdownStateRecord& s) { s.MeilensteineMelden = false; }},
        {"Meilenstein gemeldet",
         [](CountdownStateRecord& s) {
             // A day and a count: the day counted towards and the number of days told for it. In
             // the file they share one key, written as "24.12.2025,5".
             s.Meilenstein = {Day(2025y / December / 24), 5};
         },
         "NurWerktage=1", "NurWerktage=1\r\nMeilensteinGemeldet=24.12.2025,10",
         [](CountdownStateRecord& s) {
             s.Meilenstein = {Day(2025y / December / 24), 10};
         }},
    };
    // The array converts to a span over the static storage; nothing is copied.
    return changes;
}

} // namespace

// The tests work on the global CountdownState, on one settings file in dir_ and on settings_,
// which remembers between load and save what it has seen of the file. The usual course is: write
// the file, load, change the state, perhaps let another instance write, save, then compare either
// the bytes or the state after a reset and a new load. The reset matters because a load leaves
// settings alone whose keys are missing.
class TestSettingsFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The full path of the settings file, set in init. A test that moves the program's path
    // elsewhere does not change it.
    QString ini_;
    // Holds the state of the file as last loaded or saved, against which a save finds out what
    // this instance changed. Replacing it makes this process forget that.
    SettingsFile settings_; // this instance's, made anew for each test

    // Another running instance saving the file meanwhile.
    void otherInstanceWrites(const QByteArray& bytes) { WriteAll(ini_, bytes); }

private Q_SLOTS:
    // Qt Test calls this before each test and each data row, so no row sees the file, the state or
    // the program path of the one before. The path and the place must be set before the load, as
    // they decide which file it looks for.
    void init() {
        QVERIFY(dir_.isValid());
        // This removes the folder itself along with its contents, which is why it is made again
        // right after. It needs write permission on the folder, so tests that take that away have
        // to give it back.
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.path()));
        // Also undoes the fixed paths that fileLiesBesideTheProgram and
        // folderNamedInAnotherEncoding set.
        ProgramPath::SetFixedPath(dir_.filePath(QStringLiteral("fristuhr")));
        SetSettingsPlace(SettingsPlace::BesideTheProgram); // whatever the build: the file in dir_
        ini_ = dir_.filePath(QStringLiteral("Fristuhr.INI"));
        // Must come before the load: a load without a file leaves the record as it is, and values
        // of the last test would stay.
        CountdownState = {};
        settings_ = SettingsFile();
        // LoadSettings and SaveSettings return a message when something went wrong and an empty
        // optional otherwise, so the negation here and below means success. A file that does not
        // exist counts as success.
        QVERIFY(!settings_.LoadSettings(
            CountdownState)); // no file yet: the fresh state, and what this process has seen of the file
    }

    // Only the path is worked out here; nothing is read or written under /opt.
    void fileLiesBesideTheProgram() {
        ProgramPath::SetFixedPath(QStringLiteral("/opt/x/lib/fristuhr"));
        QCOMPARE(SettingsFilePath(), QStringLiteral("/opt/x/lib/Fristuhr.INI"));
        // Without a fixed path the place follows the running executable. Only the folders are
        // compared, since the file names differ.
        ProgramPath::SetFixedPath(std::nullopt);
        QCOMPARE(QFileInfo(SettingsFilePath()).dir(),
                 QFileInfo(QCoreApplication::applicationFilePath()).dir());
    }

    // init has already done the load. The comparison goes through StoredSettings on the loaded
    // side, so it is about what the file can hold.
    void noFileGivesTheFreshState() { QCOMPARE(StoredSettings(CountdownState), CountdownStateRecord{}); }

    // With no file on disk a save writes the basic keys even at their defaults. The holiday
    // sections appear only with a holiday, and the newer keys for the week, the periods and the
    // milestones only once used.
    void firstSaveWithoutHolidaysWritesCommonAlone() {
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QCOMPARE(ReadAll(ini_),
                 QByteArray("[Common]\nAnzahlUrlaubstage=0\nAnzahlFeiertage=0\nZielDatum=30.12.1899\n"
                            "ZielTagBeschr=\nNurWerktage=0\n"));
        // A value other than 0, so that the 0 after the load must come from the file and is not
        // simply left over.
        CountdownState.ZielDatum = 12345;
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(CountdownState.ZielDatum, 0.0); // 30.12.1899 is no target date
    }

    // In a new file the two holiday sections come before [Common], and the names before the dates.
    // An existing file keeps its own order instead, as unfilledCountSavesTheHolidaysThereAre
    // shows.
    void firstSaveWritesTheSectionsInOrder() {
        CountdownState.AnzahlUrlaubstage = 3;
        CountdownState.AnzahlFeiertage = 2;
        CountdownState.Feiertage[0] = {"Neujahr", Day(2001y / January / 1)};
        CountdownState.Feiertage[1] = {"Karfreitag", Day(2001y / April / 13)};
        // Noon of that day. The file holds days only, so the half is dropped and 30.04.2001 is
        // written, not the next day.
        CountdownState.ZielDatum = Day(2001y / April / 30) + 0.5;
        CountdownState.ZielTagBeschr = "Beginn des Urlaubs";
        CountdownState.NurWerktage = true;
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QCOMPARE(ReadAll(ini_),
                 QByteArray("[Feiertage_Namen]\n1=Neujahr\n2=Karfreitag\n"
                            "[Feiertage_Datum]\n1=01.01.2001\n2=13.04.2001\n"
                            "[Common]\nAnzahlUrlaubstage=3\nAnzahlFeiertage=2\nZielDatum=30.04.2001\n"
                            "ZielTagBeschr=Beginn des Urlaubs\nNurWerktage=1\n"));
    }

    // The work week and the vacation periods: written only once used, then kept in the file (emptied, not
    // left stale, when the use ends), and read back as written.
    void weekAndPeriodsAreWrittenOnceUsed() {
        // Creates the file with the defaults, so the next saves meet a file in which the new keys
        // are missing.
        QVERIFY(!settings_.SaveSettings(CountdownState));
        const QByteArray unused = ReadAll(ini_);
        QVERIFY(!unused.contains("\nWerktage=") && !unused.contains("Urlaubszeitraeume"));

        // Bit 0 is Monday and bit 6 is Sunday: 0b1001111 sets bits 0 to 3 and bit 6. The file
        // lists the days from Monday on, hence "Mo,Di,Mi,Do,So" with Sunday last.
        CountdownState.Werktage = WorkWeek(0b1001111); // Sunday to Thursday
        // The second period is a single day. It has the same day at both ends and is still written
        // with "bis".
        CountdownState.Urlaubszeitraeume = {{Day(2026y / December / 24), Day(2027y / January / 6)},
                                            {Day(2027y / August / 10), Day(2027y / August / 10)}};
        QVERIFY(!settings_.SaveSettings(CountdownState));
        const QByteArray used = ReadAll(ini_);
        QVERIFY2(used.endsWith("NurWerktage=0\nWerktage=Mo,Di,Mi,Do,So\n"
                               "Urlaubszeitraeume=24.12.2026 bis 06.01.2027; 10.08.2027 bis 10.08.2027\n"),
                 used.constData());
        // Copied before the reset, because the load below goes into the same global record.
        const CountdownStateRecord saved = CountdownState;
        CountdownState = {};
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(StoredSettings(CountdownState), StoredSettings(saved));

        // Back to the defaults. As the keys are in the file by now, they must be rewritten:
        // leaving them out of the save would bring the old week and periods back at the next load.
        CountdownState.Werktage = MondayToFriday;
        CountdownState.Urlaubszeitraeume.clear();
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QVERIFY(ReadAll(ini_).endsWith("NurWerktage=0\nWerktage=Mo,Di,Mi,Do,Fr\nUrlaubszeitraeume=\n"));
        // Both are set to something the file does not say. The load then has to put Monday to
        // Friday back and to clear the periods for the empty key, rather than treat it as missing.
        CountdownState.Werktage = WorkWeek(1);
        CountdownState.Urlaubszeitraeume = saved.Urlaubszeitraeume;
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(CountdownState.Werktage, MondayToFriday);
        QVERIFY(CountdownState.Urlaubszeitraeume.empty());
    }

    // The milestones' keys: written only once used, read back as written; a text that is none reads as
    // none told.
    void milestonesAreWrittenOnceUsed_data() {
        // One line as it might stand in [Common], with what a load makes of it: whether milestones
        // are told, the count told last and the day it belongs to. A count of -1 stands for none
        // told.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("target");
        QTest::newRow("as written") << QByteArray("MeilensteinGemeldet=24.12.2026,20") << true << 20
                                    << u"24.12.2026"_s;
        // 0 is a count of its own, the target day, which is why "none told" cannot be 0.
        QTest::newRow("the day itself")
            << QByteArray("MeilensteinGemeldet=24.12.2026,0") << true << 0 << u"24.12.2026"_s;
        QTest::newRow("off") << QByteArray("Meilensteine=0") << false << -1 << QString();
        // The day and the count are only good together. A missing, negative or surplus part, or a
        // day such as 31.02., discards the whole value and leaves the switch on.
        QTest::newRow("no count") << QByteArray("MeilensteinGemeldet=24.12.2026") << true << -1 << QString();
        QTest::newRow("a negative count")
            << QByteArray("MeilensteinGemeldet=24.12.2026,-5") << true << -1 << QString();
        QTest::newRow("no day") << QByteArray("MeilensteinGemeldet=31.02.2026,5") << true << -1 << QString();
        QTest::newRow("too many parts")
            << QByteArray("MeilensteinGemeldet=24.12.2026,5,5") << true << -1 << QString();
    }
    void milestonesAreWrittenOnceUsed() {
        QFETCH(QByteArray, line);
        QFETCH(bool, on);
        QFETCH(int, count);
        QFETCH(QString, target);
        // Saves the fresh state first, so the line under test is added to a complete file.
        QVERIFY(!settings_.SaveSettings(CountdownState));
        const QByteArray unused = ReadAll(ini_);
        QVERIFY(!unused.contains("Meilenstein"));
        // In a file saved without holidays [Common] is the last section, so a line added at the
        // end belongs to it.
        WriteAll(ini_, unused + line + '\n');
        // A record of its own with the defaults: on, and none told. A line that is not understood
        // must leave these in place.
        CountdownStateRecord read;
        QVERIFY(!settings_.LoadSettings(read));
        QCOMPARE(read.MeilensteineMelden, on);
        QCOMPARE(read.Meilenstein.Zahl, count);
        // With none told there is no day to compare.
        if (count >= 0)
            QCOMPARE(QString::fromStdString(DateToText(read.Meilenstein.Ziel)), target);
        // The second half checks that what was read, odd lines included, can be saved and read
        // back into an equal record. This compares the whole records, not only their
        // StoredSettings.
        QVERIFY(!settings_.SaveSettings(read));
        CountdownStateRecord again;
        QVERIFY(!settings_.LoadSettings(again));
        QCOMPARE(again, read);
    }

    // Hand edits of the new keys: a clear rule for each oddity, and every other setting still read.
    void weekAndPeriodsAsEditedByHand_data() {
        // Each row gives the lines to try and both results, since a row about the week also shows
        // that the periods stay empty, and a row about the periods that the week stays Monday to
        // Friday.
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("week");    // Monday first, as WorkWeek::to_string gives it reversed
        QTest::addColumn<QString>("periods"); // as the program writes them
        QTest::newRow("as written") << QByteArray("Werktage=Mo,Di,Mi,Do\nUrlaubszeitraeume=01.08.2027 bis "
                                                  "14.08.2027")
                                    << u"1111000"_s << u"01.08.2027 bis 14.08.2027"_s;
        // Blanks, also several, and semicolons part the days just as commas do.
        QTest::newRow("full names, any case, blanks")
            << QByteArray("Werktage= montag  DIENSTAG;mittwoch") << u"1110000"_s << QString();
        // The range runs on past the end of the week: Sunday, then Monday to Thursday. In the
        // Monday-first form that is 1111001.
        QTest::newRow("a range through Sunday")
            << QByteArray("Werktage=So - Do") << u"1111001"_s << QString();
        QTest::newRow("a range, dash") << QByteArray("Werktage=Mo–Mi") << u"1110000"_s << QString();
        // A week without any workday is not accepted; a text that names no day gives Monday to
        // Friday. The random test below keeps to this by not making an empty week.
        QTest::newRow("no day named: Monday to Friday")
            << QByteArray("Werktage=keiner") << u"1111100"_s << QString();
        QTest::newRow("empty: Monday to Friday") << QByteArray("Werktage=") << u"1111100"_s << QString();
        // Only the unknown word is lost: Monday and Friday are positions 1 and 5, so 1000100.
        QTest::newRow("unknown words passed over")
            << QByteArray("Werktage=Mo,Xy,Fr") << u"1000100"_s << QString();
        QTest::newRow("end before start: the days between")
            << QByteArray("Urlaubszeitraeume=14.08.2027 bis 01.08.2027") << u"1111100"_s
            << u"01.08.2027 bis 14.08.2027"_s;
        // 30.02.2027 costs its own period only. The second one shows that a hyphen without blanks
        // and days without leading zeros are read too.
        QTest::newRow("a day that does not exist: that period left out")
            << QByteArray("Urlaubszeitraeume=30.02.2027 bis 05.03.2027; 1.8.2027-14.8.2027") << u"1111100"_s
            << u"01.08.2027 bis 14.08.2027"_s;
        // A lone date is a period of one day. Empty parts between commas give nothing, and the
        // result is ordered by date although the file is not.
        QTest::newRow("a single day, commas, sorted")
            << QByteArray("Urlaubszeitraeume=24.12.2027, 01.08.2027 BIS 02.08.2027,,") << u"1111100"_s
            << u"01.08.2027 bis 02.08.2027; 24.12.2027 bis 24.12.2027"_s;
        QTest::newRow("nonsense") << QByteArray("Urlaubszeitraeume=bis; - ;x-y") << u"1111100"_s << QString();
        // Builds 25 single days in January 2028 and expects the first MaxUrlaubszeitraeume of
        // them. The row tests the limit only while that constant is below 25.
        QByteArray many = "Urlaubszeitraeume=";
        QStringList first;
        for (int i = 1; i <= 25; ++i) {
            // Two digits filled with a zero, so that i = 3 gives 03.01.2028, the form in which the
            // program writes the day back.
            const QString day = u"%1.01.2028"_s.arg(i, 2, 10, QChar(u'0'));
            many += (i > 1 ? "; " : "") + day.toLatin1();
            if (i <= int(MaxUrlaubszeitraeume))
                first << day + u" bis "_s + day;
        }
        QTest::newRow("more than the room: the first") << many << u"1111100"_s << first.join(u"; "_s);
    }

    // The lines under test stand between other keys of [Common]. The checks at the end make sure
    // that an oddity disturbs neither the keys before it nor the one after it.
    void weekAndPeriodsAsEditedByHand() {
        QFETCH(QByteArray, lines);
        QFETCH(QString, week);
        QFETCH(QString, periods);
        WriteAll(ini_, "[Common]\nZielDatum=24.12.2027\nNurWerktage=1\n" + lines + "\nAnzahlUrlaubstage=2\n");
        QVERIFY(!settings_.LoadSettings(CountdownState));
        // to_string puts the highest bit, Sunday, first. Reversed, the text starts with Monday
        // like the column: Monday to Thursday is 0001111 and becomes 1111000.
        QString days = QString::fromStdString(CountdownState.Werktage.to_string());
        std::reverse(days.begin(), days.end());
        QCOMPARE(days, week);
        QCOMPARE(UrlaubszeitraeumeText(CountdownState.Urlaubszeitraeume), periods);
        QCOMPARE(CountdownState.ZielDatum, Day(2027y / December / 24));
        QCOMPARE(CountdownState.AnzahlUrlaubstage, std::uint8_t(2));
        QVERIFY(CountdownState.NurWerktage);
    }

    // Checks three things in turn: the old file is read correctly, saving it unchanged gives the
    // same bytes, and a change is written in the encoding and with the line ends the file already
    // has.
    void windowsFileLoadsAndSavesUnchanged() {
        const QByteArray original = Fixture("windows.ini");
        WriteAll(ini_, original);
        QVERIFY(!settings_.LoadSettings(CountdownState));
        CountdownStateRecord expected;
        expected.AnzahlUrlaubstage = 3;
        expected.AnzahlFeiertage = 3;
        expected.Feiertage[0] = {"Mariä Himmelfahrt", Day(2025y / August / 15)};
        expected.Feiertage[1] = {"Buß- und Bettag", Day(2025y / November / 19)};
        expected.Feiertage[2] = {"Heiligabend", Day(2025y / December / 24)};
        expected.ZielDatum = Day(2025y / December / 24);
        expected.ZielTagBeschr = "Beginn des Weihnachtsurlaubs";
        expected.NurWerktage = true;
        // StoredSettings on both sides limits the comparison to what the file can hold.
        QCOMPARE(StoredSettings(CountdownState), StoredSettings(expected));

        QVERIFY(!settings_.SaveSettings(CountdownState));
        QCOMPARE(ReadAll(ini_), original);

        // The euro sign is chosen with care: Windows-1252 has it as byte 0x80, while Latin-1 does
        // not have it at all.
        CountdownState.ZielTagBeschr = "Schöne Bescherung für 5 €";
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QByteArray changed = original;
        changed.replace("Beginn des Weihnachtsurlaubs", "Sch\xF6ne Bescherung f\xFCr 5 \x80");
        QCOMPARE(ReadAll(ini_), changed); // still Windows-1252 with CR LF
    }

    // A save compares values and not spelling, yet writes a value in the program's own form. Lines
    // already in that form stay byte for byte.
    void handEditedFileLoadsAndKeepsItsLines() {
        const QByteArray original = Fixture("handedited.ini");
        WriteAll(ini_, original);
        QVERIFY(!settings_.LoadSettings(CountdownState));
        CountdownStateRecord expected;
        expected.AnzahlUrlaubstage = 5;
        expected.AnzahlFeiertage = 2;
        expected.Feiertage[0] = {"Karfreitag", Day(2026y / April / 3)};
        expected.Feiertage[1] = {"Ostermontag", Day(2026y / April / 6)};
        expected.ZielDatum = Day(2026y / April / 1);
        expected.ZielTagBeschr = "Ostern – endlich frei";
        expected.NurWerktage = true;
        QCOMPARE(StoredSettings(CountdownState), StoredSettings(expected));

        QVERIFY(!settings_.SaveSettings(CountdownState));
        // Just two lines are expected to change. The first keeps the user's spelling of the key
        // and loses the quotes and the short date; the second loses the blanks around the equals
        // sign.
        QByteArray rewritten = original;
        rewritten.replace("ZIELDATUM= \"1.4.2026\"", "ZIELDATUM=01.04.2026");
        rewritten.replace("2 = 6.4.2026", "2=06.04.2026");
        QCOMPARE(ReadAll(ini_), rewritten);
    }

    void wholeNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -999 for none
        QTest::newRow("plain") << "42" << 42;
        // Blanks before the number and a plus sign are accepted, blanks inside it are not, as a
        // later row shows.
        QTest::newRow("leading blanks and plus") << "  +7" << 7;
        QTest::newRow("minus") << "-1" << -1;
        QTest::newRow("dollar hex") << "$1F" << 31;
        QTest::newRow("0x hex") << "0x1f" << 31;
        QTest::newRow("0X hex") << "0X10" << 16;
        // The sign comes before the prefix: minus 0x10 is -16.
        QTest::newRow("minus dollar") << "-$10" << -16;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // 2147483648 does not fit an int, so the literal needs a wider type before the minus is
        // applied and the result is narrowed.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
        QTest::newRow("hex largest") << "$7FFFFFFF" << 2147483647;
        QTest::newRow("too large") << "2147483648" << -999;
        QTest::newRow("too small") << "-2147483649" << -999;
        // Hexadecimal numbers are not taken as bit patterns: 0x80000000 is 2147483648, one above
        // the largest, and does not turn into a negative number.
        QTest::newRow("hex too large") << "$80000000" << -999;
        QTest::newRow("very long") << "99999999999999999999999" << -999;
        QTest::newRow("empty") << "" << -999;
        QTest::newRow("sign only") << "-" << -999;
        QTest::newRow("prefix only") << "$" << -999;
        QTest::newRow("word") << "abc" << -999;
        QTest::newRow("trailing letter") << "12a" << -999;
        // Hexadecimal digits count only after $ or 0x.
        QTest::newRow("hex digit in decimal") << "1F" << -999;
        QTest::newRow("exponent") << "1e3" << -999;
        QTest::newRow("two signs") << "+-1" << -999;
        QTest::newRow("inner blank") << "1 2" << -999;
        // Other scripts' digits are no number here, though Unicode classes them as decimal digits.
        QTest::newRow("arabic digits") << QStringLiteral("١٢") << -999;
    }

    void wholeNumber() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(ReadWholeNumber(text).value_or(-999), expected);
    }

    // Every row starts from a state with 7 vacation days, workdays on and a target date set.
    void loadsCommonKeys_data() {
        // One line for [Common] and the three settings expected after it. Each row differs from
        // the starting state only where its line has an effect.
        QTest::addColumn<QByteArray>("common");
        QTest::addColumn<int>("urlaub");
        QTest::addColumn<bool>("werktage");
        QTest::addColumn<double>("ziel");

        // Must be the same day that loadsCommonKeys puts into the state before it loads.
        const double preset = Day(2030y / May / 5);
        // The count is one byte: 300 is 256 + 44, so 44 remains.
        QTest::newRow("300 keeps its low 8 bits")
            << QByteArray("AnzahlUrlaubstage=300") << 44 << true << preset;
        QTest::newRow("256") << QByteArray("AnzahlUrlaubstage=256") << 0 << true << preset;
        // The low 8 bits of -1 are all set, which gives 255.
        QTest::newRow("-1") << QByteArray("AnzahlUrlaubstage=-1") << 255 << true << preset;
        // A text that is no number leaves the count at 7. An unreadable date is treated
        // differently: it sets the target to 0, as the rows for an empty and an impossible date
        // show.
        QTest::newRow("word leaves the count")
            << QByteArray("AnzahlUrlaubstage=viele") << 7 << true << preset;
        QTest::newRow("empty leaves the count") << QByteArray("AnzahlUrlaubstage=") << 7 << true << preset;
        QTest::newRow("hex") << QByteArray("AnzahlUrlaubstage=$0A") << 10 << true << preset;
        QTest::newRow("NurWerktage 0") << QByteArray("NurWerktage=0") << 7 << false << preset;
        QTest::newRow("NurWerktage 2") << QByteArray("NurWerktage=2") << 7 << true << preset;
        QTest::newRow("NurWerktage word") << QByteArray("NurWerktage=ja") << 7 << true << preset;
        QTest::newRow("empty date") << QByteArray("ZielDatum=") << 7 << true << 0.0;
        QTest::newRow("impossible date") << QByteArray("ZielDatum=31.02.2001") << 7 << true << 0.0;
        // The missing year is taken from the clock, so the expected day is worked out at run time.
        // A fixed year would fail from the next year on.
        QTest::newRow("date without year")
            << QByteArray("ZielDatum=24.12") << 7 << true << Day(year{Clock::CurrentYear()} / December / 24);
        QTest::newRow("no keys") << QByteArray("Andere=1") << 7 << true << preset;
    }

    void loadsCommonKeys() {
        QFETCH(QByteArray, common);
        QFETCH(int, urlaub);
        QFETCH(bool, werktage);
        QFETCH(double, ziel);
        // Set after init's load and before this test's own, so that a key which is missing or not
        // understood leaves a value that can be told from the default.
        CountdownState.AnzahlUrlaubstage = 7;
        CountdownState.NurWerktage = true;
        CountdownState.ZielDatum = Day(2030y / May / 5);
        WriteAll(ini_, "[Common]\n" + common + "\n");
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(CountdownState.AnzahlUrlaubstage, urlaub);
        QCOMPARE(CountdownState.NurWerktage, werktage);
        QCOMPARE(CountdownState.ZielDatum, ziel);
    }

    // The expected text is the form FeiertageText gives: the count, then for each holiday its
    // number, its name in brackets and its day number after @. So "1:[a]@36892" is holiday a on
    // 01.01.2001, and @0 means no date.
    void holidayTable_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");

        QTest::newRow("keys past the count are ignored")
            << QByteArray("[Common]\nAnzahlFeiertage=2\n[Feiertage_Namen]\n1=a\n2=b\n3=c\n4=d\n5=e\n"
                          "[Feiertage_Datum]\n1=1.1.2001\n2=2.1.2001\n3=3.1.2001\n4=4.1.2001\n5=5.1.2001\n")
            << "2 1:[a]@36892 2:[b]@36893";
        // A number with only a date is still a holiday. Its name stays what the record held, which
        // is empty after init.
        QTest::newRow("missing name keeps the current one")
            << QByteArray("[Common]\nAnzahlFeiertage=3\n[Feiertage_Namen]\n1=a\n2=b\n"
                          "[Feiertage_Datum]\n1=1.1.2001\n2=2.1.2001\n3=3.1.2001\n")
            << "3 1:[a]@36892 2:[b]@36893 3:[]@36894";
        QTest::newRow("bad date is 0 for that entry only")
            << QByteArray("[Common]\nAnzahlFeiertage=3\n[Feiertage_Namen]\n1=a\n2=b\n3=c\n"
                          "[Feiertage_Datum]\n1=1.1.2001\n2=30.2.2001\n3=3.1.2001\n")
            << "3 1:[a]@36892 2:[b]@0 3:[c]@36894";
        // "Tag der Deutschen Einheit" has exactly 25 characters; the blank and the year after it
        // are cut off.
        QTest::newRow("30 characters keep 25")
            << QByteArray(
                   "[Common]\nAnzahlFeiertage=1\n[Feiertage_Namen]\n1=Tag der Deutschen Einheit 1990\n")
            << "1 1:[Tag der Deutschen Einheit]@0";
        // The three umlauts take two bytes each but count as one character, so 22 digits follow
        // them; counted in bytes it would be 19. The literal is split before the digits because a
        // hexadecimal escape would otherwise swallow them.
        QTest::newRow("names cut by characters")
            << QByteArray("[Common]\nAnzahlFeiertage=1\n[Feiertage_Namen]\n1=\xC3\xA4\xC3\xB6\xC3\xBC"
                          "1234567890123456789012345\n")
            << QStringLiteral("1 1:[äöü1234567890123456789012]@0");
        // Only number 30 has a line within the range, and it moves up to first place. Number 31
        // lies beyond the table and is not read, whatever the count says.
        QTest::newRow("count above 30 reads keys 1 to 30 only")
            << QByteArray("[Common]\nAnzahlFeiertage=40\n[Feiertage_Namen]\n30=last\n31=never\n")
            << "1 1:[last]@0";
        // 258 is 256 + 2, so the line for 3 is past the count.
        QTest::newRow("258 keeps its low 8 bits: 2")
            << QByteArray("[Common]\nAnzahlFeiertage=258\n[Feiertage_Namen]\n1=a\n2=b\n3=c\n")
            << "2 1:[a]@0 2:[b]@0";
        // A count the lines do not fill (lines deleted by hand): numbers with neither line are no holidays.
        QTest::newRow("3 with two entries")
            << QByteArray("[Common]\nAnzahlFeiertage=3\n[Feiertage_Namen]\n1=a\n2=b\n"
                          "[Feiertage_Datum]\n1=1.1.2001\n2=2.1.2001\n")
            << "2 1:[a]@36892 2:[b]@36893";
        QTest::newRow("31 with two entries")
            << QByteArray("[Common]\nAnzahlFeiertage=31\n[Feiertage_Namen]\n1=a\n2=b\n"
                          "[Feiertage_Datum]\n1=1.1.2001\n2=2.1.2001\n")
            << "2 1:[a]@36892 2:[b]@36893";
        // Either line alone makes a holiday: number 1 has a name and no date, number 2 a date and
        // no name. The other numbers have neither and are dropped.
        QTest::newRow("-1 with two entries")
            << QByteArray(
                   "[Common]\nAnzahlFeiertage=-1\n[Feiertage_Namen]\n1=a\n[Feiertage_Datum]\n2=2.1.2001\n")
            << "2 1:[a]@0 2:[]@36893";
        QTest::newRow("0x7FFFFFFF with no entry")
            << QByteArray("[Common]\nAnzahlFeiertage=0x7FFFFFFF\n") << "0";
        // Number 2 has no line at all, so c becomes the second holiday and the count drops to 2.
        QTest::newRow("a gap: the later entries move up")
            << QByteArray("[Common]\nAnzahlFeiertage=3\n[Feiertage_Namen]\n1=a\n3=c\n"
                          "[Feiertage_Datum]\n1=1.1.2001\n3=3.1.2001\n")
            << "2 1:[a]@36892 2:[c]@36894";
        // An empty name still counts as an entry, in contrast to a missing line.
        QTest::newRow("an empty line is a line")
            << QByteArray("[Common]\nAnzahlFeiertage=2\n[Feiertage_Namen]\n1=a\n2=\n") << "2 1:[a]@0 2:[]@0";
    }

    void holidayTable() {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        WriteAll(ini_, file);
        QVERIFY(!settings_.LoadSettings(CountdownState));
        // left(-1) returns the whole text, so rows with holidays are compared in full.
        QCOMPARE(FeiertageText(CountdownState).left(expected.size() <= 2 ? 2 : -1), expected);
    }

    // All numbers from 1 to 31 have a line here, so nothing moves up and number 30 must land in
    // the last place, index 29.
    void fullTableReadsEntry30Only() {
        QByteArray file = "[Common]\nAnzahlFeiertage=40\n[Feiertage_Namen]\n";
        for (int i = 1; i <= 31; ++i)
            file += QByteArray::number(i) + (i == 30 ? "=letzter\n" : i == 31 ? "=nie\n" : "=x\n");
        WriteAll(ini_, file);
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(CountdownState.AnzahlFeiertage, MaxFeiertage);
        QCOMPARE(CountdownState.Feiertage[29].Name, std::string("letzter"));
    }

    // A count the lines do not fill writes the holidays there are, and nothing for the others.
    void unfilledCountSavesTheHolidaysThereAre() {
        WriteAll(ini_, "[Common]\nAnzahlFeiertage=3\n[Feiertage_Namen]\n1=a\n2=b\n"
                       "[Feiertage_Datum]\n1=01.01.2001\n2=02.01.2001\n");
        QVERIFY(!settings_.LoadSettings(CountdownState));
        // A change of this instance's own, so that the save has something to write besides the
        // corrected count.
        CountdownState.NurWerktage = true;
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QCOMPARE(ReadAll(ini_),
                 QByteArray("[Common]\nAnzahlFeiertage=2\nAnzahlUrlaubstage=0\nZielDatum=30.12.1899\n"
                            "ZielTagBeschr=\nNurWerktage=1\n[Feiertage_Namen]\n1=a\n2=b\n"
                            "[Feiertage_Datum]\n1=01.01.2001\n2=02.01.2001\n"));
    }

    // Lowering the count is what removes a holiday from the file; the lines past it stay and are
    // ignored by a load. Here 2 was in use until this save and 3 was left over before.
    void staleHolidayKeysStayInTheFile() {
        WriteAll(
            ini_,
            "[Common]\nAnzahlFeiertage=2\n[Feiertage_Namen]\n1=a\n2=b\n3=c\n[Feiertage_Datum]\n3=3.1.2001\n");
        QVERIFY(!settings_.LoadSettings(CountdownState));
        CountdownState.AnzahlFeiertage = 1;
        QVERIFY(!settings_.SaveSettings(CountdownState));
        // Parsed rather than compared as text, since only these keys matter here and not the order
        // of the rest.
        const ProfileFile file = ProfileFile::fromBytes(ReadAll(ini_));
        QCOMPARE(file.value(u"Feiertage_Namen", u"2", {}), QStringLiteral("b"));
        QCOMPARE(file.value(u"Feiertage_Namen", u"3", {}), QStringLiteral("c"));
        QCOMPARE(file.value(u"Common", u"AnzahlFeiertage", {}), QStringLiteral("1"));
    }

    // The same limit is what makes a save refuse a longer description, see the next test.
    void longDescriptionIsCutTo2047() {
        WriteAll(ini_, "[Common]\nZielTagBeschr=" + QByteArray(3000, 'x') + "\n");
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(CountdownState.ZielTagBeschr, std::string(2047, 'x'));
    }

    // A save never writes what a load would not read back: a value beyond what a read returns, or a file
    // beyond the size a load reads. The file stays as it was, and the message says why.
    void saveThatWouldNotReadBackIsRefused_data() {
        QTest::addColumn<QByteArray>("before"); // the file on disk
        QTest::addColumn<QString>("why");
        // One character more than a load returns. Written, it would come back shorter than it was.
        QTest::newRow("a description of 2048 characters")
            << QByteArray("[Common]\nZielDatum=24.12.2026\n")
            << u"Der Wert ZielTagBeschr im Abschnitt [Common] hätte mehr als 2047 Zeichen; so lange Werte "
               u"liest "
               u"Fristuhr nicht wieder ein. Die Datei bleibt, wie sie war."_s;
        // Comments of the user's own fill the file up to just below the limit.
        QTest::newRow("a file that would pass 8 MiB")
            << QByteArray(";") + QByteArray(8 * 1024 * 1024 - 40, 'k') + "\n[Common]\nZielDatum=24.12.2026\n"
            << u"Die Datei würde größer als 8 MB; so große Einstellungsdateien liest Fristuhr nicht wieder "
               u"ein. "
               u"Die Datei bleibt, wie sie war."_s;
    }

    void saveThatWouldNotReadBackIsRefused() {
        QFETCH(QByteArray, before);
        QFETCH(QString, why);
        WriteAll(ini_, before);
        // The large file must load first: it has 8388600 bytes, 8 below the limit of 8388608. Any
        // key added to it passes the limit.
        QVERIFY(!settings_.LoadSettings(CountdownState));
        // 100 characters are no problem as a value, so in the row for the file only the size can
        // be the reason. The other row uses the 2048 characters its message speaks of.
        CountdownState.ZielTagBeschr =
            std::string(QByteArray(QTest::currentDataTag()).startsWith("a file") ? 100 : 2048, 'x');
        const std::optional<QString> refused = settings_.SaveSettings(CountdownState);
        QVERIFY(refused);
        QCOMPARE(*refused, u"nach %1 kann nicht geschrieben werden\n\n%2"_s.arg(ini_, why));
        QCOMPARE(ReadAll(ini_), before);
        CountdownState.ZielTagBeschr = std::string(2047, 'x'); // what a load reads back is written
        // With 2047 characters the first row's save goes through. The large file has no room for
        // them either, so there the refusal stays.
        QCOMPARE(settings_.SaveSettings(CountdownState).has_value(),
                 QByteArray(QTest::currentDataTag()).startsWith("a file"));
    }

    // Each carriage return and each line feed becomes one blank, so CR LF gives two and the last
    // CR one at the end. Unless they were replaced, the text would open a section of its own and
    // switch NurWerktage on.
    void valueCannotAddKeys() {
        CountdownState.ZielTagBeschr = "Urlaub\r\n[Common]\nNurWerktage=1\r";
        QVERIFY(!settings_.SaveSettings(CountdownState));
        CountdownState = {};
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(CountdownState.ZielTagBeschr, std::string("Urlaub  [Common] NurWerktage=1 "));
        QVERIFY(!CountdownState.NurWerktage);
    }

    // A text may begin with U+FEFF (a zero-width no-break space): it is kept like any other character.
    void leadingByteOrderMarkCharacterSurvives() {
        // These three bytes are U+FEFF in UTF-8. At the start of a file they would be the byte
        // order mark; here they stand inside a value and belong to it.
        CountdownState.ZielTagBeschr = "\xEF\xBB\xBFUrlaub";
        CountdownState.AnzahlFeiertage = 1;
        CountdownState.Feiertage[0].Name = "\xEF\xBB\xBFTag";
        QVERIFY(!settings_.SaveSettings(CountdownState));
        CountdownState = {};
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(CountdownState.ZielTagBeschr, std::string("\xEF\xBB\xBFUrlaub"));
        QCOMPARE(CountdownState.Feiertage[0].Name, std::string("\xEF\xBB\xBFTag"));
    }

    // A load takes off quotes around a value, as the date in handedited.ini shows, so text that
    // has quotes or blanks at its own ends must be saved in a way that brings them back.
    void outerBlanksAndQuotesSurvive() {
        CountdownState.ZielTagBeschr = " \"Urlaub\" ";
        CountdownState.AnzahlFeiertage = 1;
        CountdownState.Feiertage[0].Name = "'Tag'";
        QVERIFY(!settings_.SaveSettings(CountdownState));
        CountdownState = {};
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(CountdownState.ZielTagBeschr, std::string(" \"Urlaub\" "));
        QCOMPARE(CountdownState.Feiertage[0].Name, std::string("'Tag'"));
    }

    // A save that would write the bytes the file already holds writes nothing: the file keeps its inode and
    // modification time, no temporary file is made, and a write-protected install saves without a refusal.
    void saveOfTheSameBytesWritesNothing_data() {
        QTest::addColumn<bool>("writeProtected");
        QTest::newRow("writable folder") << false;
        QTest::newRow("write-protected folder and file") << true;
    }

    void saveOfTheSameBytesWritesNothing() {
        QFETCH(bool, writeProtected);
        // For root the permission bits would not hold, and the row would prove nothing.
        if (writeProtected && geteuid() == 0)
            QSKIP("root writes through permissions");
        WriteAll(ini_, Fixture("windows.ini"));
        QVERIFY(!settings_.LoadSettings(CountdownState));
        const QByteArray path = QFile::encodeName(ini_);
        struct stat before {};
        // lstat looks at the entry itself and would not follow a symbolic link.
        QCOMPARE(lstat(path.constData(), &before), 0);
        // Set up before the permissions change, and run also when a check below returns early.
        // Without write permission on the folder, init could not empty it for the next test. The
        // file may stay read-only, since deleting it takes rights on the folder only.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(dir_.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        if (writeProtected) {
            QVERIFY(QFile::setPermissions(ini_, QFileDevice::ReadOwner));
            QVERIFY(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }

        QVERIFY(!settings_.SaveSettings(CountdownState));
        struct stat after {};
        QCOMPARE(lstat(path.constData(), &after), 0);
        // A file replaced by a new one would have another inode; one written in place would have a
        // newer time.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        // Hidden entries are listed too, because the temporary files of a save begin with a dot.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"Fristuhr.INI"_s});
        QCOMPARE(ReadAll(ini_), Fixture("windows.ini"));
    }

    // New files of saves killed midway are removed by the next save that writes; other names stay.
    void saveRemovesTheNewFilesOfKilledSaves() {
        // The names a save clears away have a dot, the file's name, a dot and six letters or
        // digits.
        const QStringList left{u".Fristuhr.INI.a1B2c3"_s, u".Fristuhr.INI.zzzzzz"_s};
        // Each name misses that pattern in one respect: four characters, seven, no dot in front, a
        // hyphen among the six, and another file's name.
        const QStringList kept{u".Fristuhr.INI.keep"_s, u".Fristuhr.INI.abcdefg"_s, u"Fristuhr.INI.abc123"_s,
                               u".Fristuhr.INI.ab-123"_s, u".other.INI.abc123"_s};
        for (const QString& name : left + kept)
            WriteAll(dir_.filePath(name), "x");
        // "folder" has six letters, so the name fits the pattern and only the type can save it.
        QVERIFY(QDir(dir_.path()).mkdir(u".Fristuhr.INI.folder"_s)); // not a file: stays
        // Makes sure that the save has something to write, since one that writes nothing need not
        // clear up.
        CountdownState.AnzahlUrlaubstage = 5;
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QStringList expected = kept + QStringList{u".Fristuhr.INI.folder"_s, u"Fristuhr.INI"_s};
        // The listing is sorted by name, so the expected names have to be sorted as well.
        expected.sort();
        QCOMPARE(
            QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            expected);
    }

    // A holiday added here that a table filled elsewhere meanwhile has no room for is kept for the caller
    // to name, once, however often it saves (the session's save, then the close's).
    void holidaysWithoutRoomAreKeptUntilTaken() {
        // A table with all 30 places taken. Dates are left out, as a name alone makes a holiday.
        QByteArray full = "[Common]\nAnzahlFeiertage=30\n[Feiertage_Namen]\n";
        for (int i = 1; i <= MaxFeiertage; ++i)
            full += QByteArray::number(i) + "=Tag " + QByteArray::number(i) + "\n";
        // Here there is still room: this instance has seen no file and knows of no other holidays.
        QVERIFY(AppendFeiertag(CountdownState, "Hier", Day(2031y / January / 1)));
        otherInstanceWrites(full);

        // The second save must neither report the holiday again nor forget it; the list is emptied
        // by taking it.
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QVERIFY(!settings_.SaveSettings(CountdownState));
        const std::vector<FeiertagEntry> unstored = settings_.takeUnstoredFeiertage();
        QCOMPARE(unstored.size(), std::size_t(1));
        QCOMPARE(unstored[0].Name, std::string("Hier"));
        QVERIFY(settings_.takeUnstoredFeiertage().empty());
        // The holidays of the other instance stay as they are, and nothing is pushed out to make
        // room.
        QVERIFY(ReadAll(ini_).startsWith(full));
    }

    // What refuses a save names the file and says why; the old file stays as it was.
    void refusedSave_data() {
        QTest::addColumn<bool>("fileThere");       // a settings file, loaded first
        QTest::addColumn<bool>("fileWritable");    // its permissions
        QTest::addColumn<bool>("folderWritable");  // the folder's
        QTest::addColumn<qint64>("fileSizeLimit"); // RLIMIT_FSIZE: how a full disk looks to a save
        QTest::addColumn<QString>("why");          // %1: the folder
        // Goes through the signed column type and is cast back to rlim_t for the limit, which
        // restores the same value.
        const qint64 none = RLIM_INFINITY;
        // The folder is writable, so the file could be replaced by a new one. The save respects
        // its write protection all the same.
        QTest::newRow("write-protected file")
            << true << false << true << none << "Die Datei ist schreibgeschützt. Zugriff verweigert.";
        // There is no file here, so the refusal can only come from the folder.
        QTest::newRow("write-protected folder")
            << false << true << false << none
            << "Im Ordner %1 darf keine neue Datei angelegt werden. Zugriff verweigert.";
        // The file on disk has 29 bytes. A save adds the missing basic keys and goes well past 40,
        // so the write fails midway.
        QTest::newRow("full disk")
            << true << true << true << qint64(40)
            << "Die neuen Einstellungen konnten im Ordner %1 nicht geschrieben werden. "
               "Die erlaubte Dateigröße ist überschritten.";
    }

    void refusedSave() {
        QFETCH(bool, fileThere);
        QFETCH(bool, fileWritable);
        QFETCH(bool, folderWritable);
        QFETCH(qint64, fileSizeLimit);
        QFETCH(QString, why);
        if ((!fileWritable || !folderWritable) && geteuid() == 0)
            QSKIP("root writes through permissions");
        const QByteArray old = "[Common]\nAnzahlUrlaubstage=1\n";
        // In the row without a file, init's load is the one this save builds on.
        if (fileThere) {
            WriteAll(ini_, old);
            QVERIFY(!settings_.LoadSettings(CountdownState));
        }
        if (!fileWritable)
            QVERIFY(QFile::setPermissions(ini_, QFileDevice::ReadOwner));
        if (!folderWritable)
            QVERIFY(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Gives the folder back its permissions however the test ends, so that init can clear it.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(dir_.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        CountdownState.AnzahlUrlaubstage = 2;
        // Declared outside the block so that the limit covers the save alone and the checks run
        // after it.
        std::optional<QString> refused;
        {
            const FileSizeLimit limit(static_cast<rlim_t>(fileSizeLimit));
            refused = settings_.SaveSettings(CountdownState);
        }
        QVERIFY(refused);
        // replace is used rather than arg because not all of the texts have a %1, and arg would
        // warn about those.
        QCOMPARE(*refused, u"nach %1 kann nicht geschrieben werden\n\n"_s.arg(ini_) +
                               QString(why).replace(u"%1"_s, dir_.path()));
        // ReadAll gives "<missing>" for a file that is not there, so this also shows that a
        // refused first save leaves no file behind.
        QCOMPARE(ReadAll(ini_), fileThere ? old : QByteArray("<missing>"));
    }

    // A file that cannot be read: a clear message, the defaults, and the file is never replaced.
    // Which files cannot be read, and the reason given, is tst_FileAccess::read's table; here the rule for
    // any of them: one of each kind of refusal (the file's type, its size, its permissions).
    void unreadableFile_data() {
        // A function that puts something unreadable at the given path. The rows pass its address,
        // so the test body is the same for all of them.
        QTest::addColumn<Place>("place");
        QTest::addColumn<bool>("permissionCase"); // root reads through it
        QTest::addColumn<QString>("why");
        QTest::newRow("folder") << &AFolder << false << "An ihrer Stelle steht ein Ordner.";
        // Sparse means that the file reports its full size while taking up hardly any space on the
        // disk.
        QTest::newRow("3 GB, sparse") << &Settings3GB << false << "Sie ist größer als 8 MB.";
        QTest::newRow("no read permission") << &WriteOnlyFile << true << "Zugriff verweigert.";
    }

    void unreadableFile() {
        QFETCH(Place, place);
        QFETCH(bool, permissionCase);
        QFETCH(QString, why);
        if (permissionCase && geteuid() == 0)
            QSKIP("root reads through file permissions");
        const QByteArray path = QFile::encodeName(ini_);
        place(path);
        // A failed check inside place returns from that function only, so the test has to look for
        // it and stop by itself.
        if (QTest::currentTestFailed())
            return;
        struct stat before {};
        QCOMPARE(lstat(path.constData(), &before), 0);

        // Set to something other than the default, so that it shows whether the failed load
        // touched the state.
        CountdownState.AnzahlUrlaubstage = 4;
        const std::optional<QString> problem = settings_.LoadSettings(CountdownState);
        QVERIFY(problem);
        QCOMPARE(*problem,
                 u"Die Einstellungsdatei %1 kann nicht gelesen werden. %2\n\nFristuhr beginnt mit den "
                 u"Grundeinstellungen und lässt die Datei, wie sie ist."_s.arg(ini_, why));
        QCOMPARE(CountdownState.AnzahlUrlaubstage, 4); // nothing read
        // A real change, so that the save has a reason to write and its refusal comes from the
        // failed load.
        CountdownState.AnzahlUrlaubstage = 5;
        const std::optional<QString> refused = settings_.SaveSettings(CountdownState);
        QVERIFY(refused);
        QVERIFY(
            refused->startsWith(u"nach %1 kann nicht geschrieben werden\n\nDie Einstellungsdatei kann nicht "
                                u"gelesen werden und wird darum nicht ersetzt. "_s.arg(ini_)));
        struct stat after {};
        QCOMPARE(lstat(path.constData(), &after), 0);
        // The same entry with the same size and time: it was neither replaced nor written to.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }

    // A folder whose name is not UTF-8 (an old Latin-1 name, say): the settings work there.
    void folderNamedInAnotherEncoding() {
        // The byte E4 is ä in Latin-1 and no valid UTF-8 on its own. The path is therefore kept as
        // bytes throughout; turned into a QString and back, it would name another folder.
        const QByteArray folder = QFile::encodeName(dir_.path()) + "/M\xE4rchen";
        QCOMPARE(mkdir(folder.constData(), 0755), 0);
        // QTemporaryDir cannot remove a name that is not UTF-8; std::filesystem takes the bytes as they are.
        const auto removeFolder = qScopeGuard([&] { std::filesystem::remove_all(folder.toStdString()); });
        ProgramPath::SetFixedNativePath(folder + "/fristuhr");
        // The text form is for people to read: the byte appears as ä. The file is reached by the
        // native bytes, which the load and the save below prove.
        QCOMPARE(SettingsFilePath(), dir_.path() + u"/Märchen/Fristuhr.INI"_s);
        QVERIFY(!settings_.LoadSettings(CountdownState));
        CountdownState.AnzahlUrlaubstage = 6;
        QVERIFY(!settings_.SaveSettings(CountdownState));
        // The first 29 bytes are the section line and the first key. Reading by the byte path
        // shows that the file really went into this folder.
        QCOMPARE(ReadAll(folder + "/Fristuhr.INI").left(29), QByteArray("[Common]\nAnzahlUrlaubstage=6\n"));
        CountdownState = {};
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(CountdownState.AnzahlUrlaubstage, 6);
    }

    // Another instance saved meanwhile: this one writes only what it changed itself.
    void unchangedInstanceWritesNothingOverAnotherOnesSave() {
        WriteAll(ini_, Fixture("windows.ini"));
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QByteArray other = Fixture("windows.ini");
        other.replace("ZielTagBeschr=Beginn des Weihnachtsurlaubs", "ZielTagBeschr=Neu");
        otherInstanceWrites(other);
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QCOMPARE(ReadAll(ini_), other);
    }

    // The save has to start from the file as it is now and put only the vacation days into it.
    // Both changes of the other instance must come through.
    void changedInstanceWritesOnlyItsChanges() {
        WriteAll(ini_, Fixture("windows.ini"));
        QVERIFY(!settings_.LoadSettings(CountdownState));
        CountdownState.AnzahlUrlaubstage = 9;
        QByteArray other = Fixture("windows.ini");
        other.replace("ZielTagBeschr=Beginn des Weihnachtsurlaubs", "ZielTagBeschr=Neu");
        other.replace("NurWerktage=1", "NurWerktage=0");
        otherInstanceWrites(other);
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QByteArray expected = other;
        expected.replace("AnzahlUrlaubstage=3", "AnzahlUrlaubstage=9");
        QCOMPARE(ReadAll(ini_), expected);

        // Later saves of this instance keep to its own changes too.
        otherInstanceWrites(QByteArray(expected).replace("ZielTagBeschr=Neu", "ZielTagBeschr=Neuer"));
        // Nothing was changed here since the last save, so the 9 already written is no longer a
        // change to carry over, and the file must stay as the other instance left it.
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QCOMPARE(ReadAll(ini_), QByteArray(expected).replace("ZielTagBeschr=Neu", "ZielTagBeschr=Neuer"));
    }

    // This instance changes one setting, another instance a different one in between: both are kept, so
    // every key goes with the setting it belongs to.
    // Two instances change two different settings: the file holds both changes.
    void eachInstanceKeepsTheOthersChange_data() {
        // Positions in the table of SettingChanges.
        QTest::addColumn<int>("mine");
        QTest::addColumn<int>("theirs");
        const auto changes = SettingChanges();
        // Goes through all ordered pairs of different settings: with 10 entries these are 90 rows.
        // Both orders are needed, because the roles of the two instances differ.
        for (int mine = 0; mine < int(changes.size()); ++mine)
            for (int theirs = 0; theirs < int(changes.size()); ++theirs)
                if (mine != theirs)
                    QTest::addRow("%s, theirs %s", changes[mine].name, changes[theirs].name)
                        << mine << theirs;
    }

    void eachInstanceKeepsTheOthersChange() {
        QFETCH(int, mine);
        QFETCH(int, theirs);
        const SettingChange& my = SettingChanges()[mine];
        const SettingChange& their = SettingChanges()[theirs];
        WriteAll(ini_, Fixture("windows.ini"));
        QVERIFY(!settings_.LoadSettings(CountdownState));
        // Starts from what was loaded, then gets both changes. These may touch the same list, as
        // with the holidays: theirs renames the third entry while this instance adds a fourth.
        CountdownStateRecord expected = CountdownState;
        my.mine(CountdownState);
        my.mine(expected);
        their.theirs(expected);
        QByteArray other = Fixture("windows.ini");
        // Without this check a fixture that no longer has the line would leave the file unchanged,
        // and the failure would show only later and less clearly.
        QVERIFY(other.contains(their.before));
        other.replace(their.before, their.after);
        otherInstanceWrites(other);
        QVERIFY(!settings_.SaveSettings(CountdownState));

        // Reset first, so that all that is compared has come from the file.
        CountdownState = {};
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(StoredSettings(CountdownState), StoredSettings(expected));
    }

    // Both instances changed the holiday list: this one's deletions and additions go into the other's list.
    void holidayChangesOfBothInstancesAreKept() {
        WriteAll(ini_, Fixture("windows.ini")); // Mariä Himmelfahrt, Buß- und Bettag, Heiligabend
        QVERIFY(!settings_.LoadSettings(CountdownState));
        // The index counts from 0, so this removes Buß- und Bettag.
        RemoveFeiertag(CountdownState, 1);
        QVERIFY(AppendFeiertag(CountdownState, "Silvester", Day(2025y / December / 31)));
        QByteArray other = Fixture("windows.ini");
        // In the file's own encoding, where ä is the single byte E4. The name and the date are
        // changed together, which replaces the first holiday by another.
        other.replace("1=Mari\xE4 Himmelfahrt", "1=Neujahr");
        other.replace("1=15.08.2025", "1=01.01.2026");
        other.replace("ZielTagBeschr=Beginn des Weihnachtsurlaubs", "ZielTagBeschr=Neu");
        otherInstanceWrites(other);
        QVERIFY(!settings_.SaveSettings(CountdownState));
        CountdownState = {};
        QVERIFY(!settings_.LoadSettings(CountdownState));
        // The other instance's list is the base: Neujahr stays first, Buß- und Bettag is gone and
        // Silvester is added at the end. The list is not sorted by date, as 01.01.2026 stands
        // before 24.12.2025.
        QCOMPARE(FeiertageText(CountdownState),
                 u"3 1:[Neujahr]@%1 2:[Heiligabend]@%2 3:[Silvester]@%3"_s.arg(Day(2026y / January / 1))
                     .arg(Day(2025y / December / 24))
                     .arg(Day(2025y / December / 31)));
        QCOMPARE(CountdownState.ZielTagBeschr, std::string("Neu"));
    }

    // A settings file removed while the program runs gets the whole state, not only what changed.
    void fileRemovedMeanwhileGetsTheWholeState() {
        WriteAll(ini_, Fixture("windows.ini"));
        QVERIFY(!settings_.LoadSettings(CountdownState));
        // Kept to build the expected state from, as the global record is reset before the last
        // load.
        const CountdownStateRecord loaded = CountdownState;
        CountdownState.ZielTagBeschr = "Neu";
        // With the file gone there is nothing to merge into; writing just the changed description
        // would lose the holidays and the target date.
        QVERIFY(QFile::remove(ini_));
        QVERIFY(!settings_.SaveSettings(CountdownState));
        CountdownState = {};
        QVERIFY(!settings_.LoadSettings(CountdownState));
        CountdownStateRecord expected = loaded;
        expected.ZielTagBeschr = "Neu";
        QCOMPARE(StoredSettings(CountdownState), StoredSettings(expected));
    }

    // Nothing was changed, yet the save writes: basic keys the file lacks are added with their
    // current values. Only a file that already has them all stays untouched.
    void unchangedFileOnDiskGetsEveryKey() {
        WriteAll(ini_, "[Common]\nAnzahlUrlaubstage=4\n");
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QCOMPARE(ReadAll(ini_),
                 QByteArray("[Common]\nAnzahlUrlaubstage=4\nAnzahlFeiertage=0\nZielDatum=30.12.1899\n"
                            "ZielTagBeschr=\nNurWerktage=0\n"));
    }

    // Instances that save at the same instant, each with a holiday of its own, and one that changed
    // nothing (a CHECK window): every holiday is in the file after, many times over. Slow on purpose
    // (about 8 s, most of this test's time): 20 rounds of 8 processes that wait for an instant 0.4 s ahead,
    // since a lost save shows only now and then.
    void instancesSavingAtOneInstantLoseNothing() {
        // Seven processes add a holiday and an eighth adds none, which is why the loop below runs
        // up to and including Savers. With the three of the fixture this makes 10 holidays, well
        // within the table.
        constexpr int Rounds = 20, Savers = 7;
        for (int round = 0; round < Rounds; ++round) {
            WriteAll(ini_, Fixture("windows.ini"));
            // Milliseconds since 1970 turned into the nanoseconds settings_saver expects, plus 0.4
            // s for the processes to start and load. One that comes later does not wait and saves
            // at once, which makes the round less sharp but not wrong.
            const qint64 start =
                QDateTime::currentDateTimeUtc().toMSecsSinceEpoch() * 1'000'000 + 400'000'000;
            std::vector<std::unique_ptr<QProcess>> savers;
            for (int i = 0; i <= Savers; ++i) {
                // QProcess can be neither copied nor moved, so the vector holds pointers. The
                // reference is used only within this pass, before the next one may move the
                // vector's contents.
                auto& saver = savers.emplace_back(std::make_unique<QProcess>());
                saver->setProcessChannelMode(QProcess::ForwardedErrorChannel);
                // The last process gets an empty name and so saves the state it loaded without a
                // change of its own.
                saver->start(
                    QCoreApplication::applicationDirPath() + u"/settings_saver"_s,
                    {dir_.path(), i == Savers ? QString() : u"Saver %1"_s.arg(i), QString::number(start)});
            }
            for (auto& saver : savers) {
                QVERIFY(saver->waitForFinished(30000));
                // Exit code 0 means loaded and saved; the other codes tell which step failed, with
                // the message on the forwarded error channel.
                QCOMPARE(saver->exitCode(), 0);
            }
            CountdownState = {};
            QVERIFY(!settings_.LoadSettings(CountdownState));
            QStringList names;
            for (int i = 0; i < CountdownState.AnzahlFeiertage; ++i)
                names << QString::fromStdString(CountdownState.Feiertage[static_cast<std::size_t>(i)].Name);
            // The order in which the processes get to save differs from run to run, so only the
            // names are compared. The expected list is written in sorted order; with more than 10
            // savers "Saver 10" would sort before "Saver 2" and it would need sorting too.
            names.sort();
            QStringList expected{u"Buß- und Bettag"_s, u"Heiligabend"_s, u"Mariä Himmelfahrt"_s};
            for (int i = 0; i < Savers; ++i)
                expected << u"Saver %1"_s.arg(i);
            QCOMPARE(names, expected);
            // No temporary file of any of the processes may be left over.
            QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Fristuhr.INI"_s});
        }
    }

    // Whatever is saved loads back as the same state.
    void randomStatesRoundTrip() {
        // A fixed seed, so that a failing state comes up again in the next run.
        std::mt19937 random(1215);
        auto uniform = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        // Chosen from what the file format could trip over: quotes, the comment and section
        // characters, the equals sign, blanks and tabs, then characters outside ASCII, one outside
        // the 16-bit range and U+FEFF.
        const QString alphabet = QStringLiteral("abcÄöüß€ \"';=[]\t#🌴\uFEFF");
        auto text = [&](int length) {
            QString s;
            for (int i = 0; i < length; ++i)
                s += alphabet.mid(uniform(0, int(alphabet.size()) - 1), 1);
            return s.toStdString();
        };
        // Each pass starts without a file and loads once, as init does, so that settings_ knows
        // there is none and the save writes the whole state.
        for (int n = 0; n < 300; ++n) {
            QFile::remove(ini_);
            CountdownState = {};
            QVERIFY(!settings_.LoadSettings(CountdownState));
            CountdownStateRecord state;
            state.AnzahlUrlaubstage = static_cast<std::uint8_t>(uniform(0, 255));
            state.AnzahlFeiertage = static_cast<std::uint8_t>(uniform(0, MaxFeiertage));
            // Names are cut here as a load would cut them; otherwise a name of 26 to 30 characters
            // could not come back equal.
            for (int i = 0; i < state.AnzahlFeiertage; ++i)
                state.Feiertage[static_cast<std::size_t>(i)] = {
                    CutFeiertagName(text(uniform(0, 30))), static_cast<double>(uniform(-693593, 2958465))};
            // About one state in six has no target date, which is stored as 30.12.1899 and must
            // come back as 0.
            state.ZielDatum = uniform(0, 5) == 0 ? 0.0 : static_cast<double>(uniform(-693593, 2958465));
            state.NurWerktage = uniform(0, 1) == 1;
            state.ZielTagBeschr = text(uniform(0, 60));
            // Starts at 1 because a week without a day reads as Monday to Friday and so would not
            // come back.
            state.Werktage = WorkWeek(static_cast<unsigned long>(uniform(1, 127)));
            for (int i = uniform(0, int(MaxUrlaubszeitraeume)); i > 0; --i) {
                const auto from = static_cast<double>(uniform(-693593, 2958465));
                // The end is capped at the same upper bound as the start, so that a period of up
                // to 40 more days does not run past it.
                state.Urlaubszeitraeume.push_back({from, std::min(from + uniform(0, 40), 2958465.0)});
            }
            // A load returns the periods sorted, so the state to compare with has to be sorted as
            // well.
            SortUrlaubszeitraeume(state.Urlaubszeitraeume);
            CountdownState = state;
            QVERIFY(!settings_.SaveSettings(CountdownState));
            CountdownState = {};
            QVERIFY(!settings_.LoadSettings(CountdownState));
            // Line breaks cannot be stored; a tab at either end is kept by the quotes.
            QCOMPARE(StoredSettings(CountdownState), StoredSettings(state));
        }
    }
};

// Makes a QCoreApplication and needs no display. The tests rely on it for the path of the
// executable, beside which settings_saver is looked for.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_SettingsFile.moc"
