// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of reading the command line: CHECK, the options answered on the terminal, Qt's own options.
#include "app/CommandLine.h"
#include "messages/Meldungen.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Feeds argument lists straight to ReadStartOptions and checks the start options that come back:
// the CHECK and PANEL words, the answer given on the terminal, and the style, platform and display
// named for Qt. Each test function runs once per row of the function of the same name ending in
// _data, and the names in QFETCH have to match that function's columns. The last test measures the
// help text instead, line by line.
class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("check");
        QTest::newRow("CHECK") << QStringList{u"CHECK"_s} << true;
        QTest::newRow("check") << QStringList{u"check"_s} << true;
        QTest::newRow("Check") << QStringList{u"Check"_s} << true;
        QTest::newRow("none") << QStringList{} << false;
        // The word counts only when it stands alone; a further argument makes it no CHECK at all.
        QTest::newRow("second argument") << QStringList{u"CHECK"_s, u"x"_s} << false;
        QTest::newRow("leading slash") << QStringList{u"/CHECK"_s} << false;
        QTest::newRow("trailing blank") << QStringList{u"CHECK "_s} << false;
        QTest::newRow("mixed case") << QStringList{u"cHeCk"_s} << true;
        QTest::newRow("only a-z change") << QStringList{u"chéck"_s} << false;
        // These letters equal the ASCII ones only under a compatibility normalisation, which the
        // reader must not apply.
        QTest::newRow("full-width letters") << QStringList{u"ＣＨＥＣＫ"_s} << false;
    }

    void checkArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, check);
        QCOMPARE(ReadStartOptions(arguments).check, check);
        // No row here may switch on the panel as a side effect, whether or not CHECK was
        // recognised.
        QVERIFY(!ReadStartOptions(arguments).panel);
    }

    // PANEL, the word for the count in the panel, as CHECK is read.
    void panelArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("panel");
        QTest::newRow("PANEL") << QStringList{u"PANEL"_s} << true;
        QTest::newRow("panel") << QStringList{u"panel"_s} << true;
        // Two known words together are neither: panel stays false here, just as a second argument
        // cancels CHECK above.
        QTest::newRow("with CHECK") << QStringList{u"PANEL"_s, u"CHECK"_s} << false;
        QTest::newRow("only a-z change") << QStringList{u"pänel"_s} << false;
        QTest::newRow("CHECK") << QStringList{u"CHECK"_s} << false;
    }

    void panelArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, panel);
        QCOMPARE(ReadStartOptions(arguments).panel, panel);
    }

    void terminalAnswers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("answer");
        using A = StartOptions::Answer;
        // The column holds the enum as an int; terminalAnswers casts the answer it reads in the
        // same way before comparing.
        QTest::newRow("--help") << QStringList{u"--help"_s} << int(A::Help);
        QTest::newRow("--version") << QStringList{u"--version"_s} << int(A::Version);
        QTest::newRow("not with more") << QStringList{u"--help"_s, u"CHECK"_s} << int(A::None);
        QTest::newRow("no short form") << QStringList{u"-h"_s} << int(A::None);
        QTest::newRow("exact spelling") << QStringList{u"--Version"_s} << int(A::None);
        QTest::newRow("a start") << QStringList{u"CHECK"_s} << int(A::None);
    }

    void terminalAnswers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, answer);
        QCOMPARE(int(ReadStartOptions(arguments).answer), answer);
    }

    // Qt's own options, which Qt takes out of the arguments later: a style named keeps the windows from
    // their own; -platform and -display name the display a failed start reports.
    void qtOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("styleNamed");
        QTest::addColumn<QByteArray>("platform"); // "-" for none
        QTest::addColumn<QByteArray>("display");
        QTest::newRow("none") << QStringList{u"CHECK"_s} << false << QByteArray("-") << QByteArray("-");
        QTest::newRow("-style x") << QStringList{u"-style"_s, u"windows"_s} << true << QByteArray("-")
                                  << QByteArray("-");
        QTest::newRow("--style=x") << QStringList{u"--style=windows"_s} << true << QByteArray("-")
                                   << QByteArray("-");
        // "-stylesheet" begins with "-style", so matching by prefix alone would wrongly report a
        // named style. The option's whole name has to match.
        QTest::newRow("-stylesheet is none")
            << QStringList{u"-stylesheet"_s, u"a.qss"_s} << false << QByteArray("-") << QByteArray("-");
        // One dash and two dashes are the same to Qt, so the row mixes both spellings.
        QTest::newRow("platform and display")
            << QStringList{u"-platform"_s, u"xcb"_s, u"--display"_s, u":7"_s} << false << QByteArray("xcb")
            << QByteArray(":7");
        QTest::newRow("the last one given")
            << QStringList{u"-platform"_s, u"xcb"_s, u"-platform"_s, u"wayland"_s} << false
            << QByteArray("wayland") << QByteArray("-");
        // An option without its value is treated as not given: the reader must neither run past
        // the end of the list nor report an empty display.
        QTest::newRow("no value at the end")
            << QStringList{u"-display"_s} << false << QByteArray("-") << QByteArray("-");
    }

    void qtOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, styleNamed);
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        const StartOptions options = ReadStartOptions(arguments);
        QCOMPARE(options.styleNamed, styleNamed);
        // "-" stands for an empty optional, which keeps "not given" distinct from an empty value
        // in the rows.
        QCOMPARE(options.platform.value_or("-"), platform);
        QCOMPARE(options.display.value_or("-"), display);
    }

    // The help keeps within a terminal's 80 columns, whichever kind of install prints it (the settings
    // file's own path aside, which is as long as it is).
    void helpFitsEightyColumns_data() {
        QTest::addColumn<bool>("perUser");
        QTest::newRow("the package") << true;
        QTest::newRow("make install") << false;
    }

    void helpFitsEightyColumns() {
        QFETCH(bool, perUser);
        const QString help = Meldungen::Help(u"/home/anna/.config/fristuhr/Fristuhr.INI"_s, perUser);
        // Exactly 80 characters still pass. The sample path is 40 characters long, so a line that
        // holds it has 40 left for its own words.
        for (const QString& line : help.split(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }
};

// No application object is created: the arguments come from the rows, not from the test program's
// own command line.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
