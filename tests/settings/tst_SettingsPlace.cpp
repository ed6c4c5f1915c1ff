// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the settings per user: the user's file in XDG_CONFIG_HOME, the administrator's defaults in
// XDG_CONFIG_DIRS, the first save from the defaults' bytes.
#include "core/DateText.h"
#include "platform/ProgramPath.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsPlace.h"
#include "tests/support/TestFiles.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSettingsPlace : public QObject {
    Q_OBJECT

    SettingsFile settings_; // made anew for each test

    QTemporaryDir root_;

    QString path(const QString& relative) const { return root_.filePath(relative); }
    QString userFile() const { return path(u"home/.config/fristuhr/Fristuhr.INI"_s); }
    QString defaultsFile(int folder) const { return path(u"etc%1/fristuhr/Fristuhr.INI"_s.arg(folder)); }

    void writeDefaults(int folder, const QByteArray& bytes) const {
        QVERIFY(QDir().mkpath(QFileInfo(defaultsFile(folder)).path()));
        WriteAll(defaultsFile(folder), bytes);
    }

private Q_SLOTS:
    void init() {
        QVERIFY(root_.isValid());
        QDir(root_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(path(u"home"_s)));
        qputenv("HOME", QFile::encodeName(path(u"home"_s)));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(u"home/.config"_s)));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(path(u"etc1"_s) + u':' + path(u"etc2"_s)));
        ProgramPath::SetFixedPath(path(u"usr/bin/fristuhr"_s));
        SetSettingsPlace(SettingsPlace::PerUser);
        CountdownState = {};
        settings_ = SettingsFile();
    }

    void cleanup() { SetSettingsPlace(std::nullopt); }

    // Where the file is: XDG_CONFIG_HOME, else ~/.config; a relative XDG_CONFIG_HOME counts as unset.
    void whereTheFileIs_data() {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("file");
        QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/x/conf") << u"/x/conf/fristuhr/Fristuhr.INI"_s;
        QTest::newRow("unset") << QByteArray() << u"home/.config/fristuhr/Fristuhr.INI"_s;
        QTest::newRow("relative") << QByteArray("conf") << u"home/.config/fristuhr/Fristuhr.INI"_s;
    }

    void whereTheFileIs() {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, file);
        if (configHome.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome);
        QCOMPARE(SettingsFilePath(), file.startsWith(u'/') ? file : path(file));
        SetSettingsPlace(SettingsPlace::BesideTheProgram);
        QCOMPARE(SettingsFilePath(), path(u"usr/bin/Fristuhr.INI"_s));
        QVERIFY(SettingsDefaultsPaths().isEmpty());
    }

    void defaultsFolders() {
        QCOMPARE(SettingsDefaultsPaths(),
                 (QList<QByteArray>{QFile::encodeName(defaultsFile(1)), QFile::encodeName(defaultsFile(2))}));
        qputenv("XDG_CONFIG_DIRS", "relative:/a");
        QCOMPARE(SettingsDefaultsPaths(), QList<QByteArray>{"/a/fristuhr/Fristuhr.INI"});
        qunsetenv("XDG_CONFIG_DIRS");
        QCOMPARE(SettingsDefaultsPaths(), QList<QByteArray>{"/etc/xdg/fristuhr/Fristuhr.INI"});
    }

    // Without any file: the fresh state; the first save makes the folder, for the user only.
    void firstSaveMakesTheFolder() {
        QVERIFY(!settings_.LoadSettings(CountdownState));
        CountdownState.NurWerktage = true;
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QVERIFY(ReadAll(userFile()).contains("NurWerktage=1"));
        struct stat folder {};
        QCOMPARE(stat(QFile::encodeName(QFileInfo(userFile()).path()).constData(), &folder), 0);
        QCOMPARE(folder.st_mode & 0777, 0700u);
    }

    // The administrator's defaults (the first folder that has them) load; the user's first save starts
    // from their bytes (comment and encoding kept) and leaves them alone.
    void defaultsLoadAndTheFirstSaveStartsFromThem() {
        const QByteArray defaults =
            "; vom Administrator\r\n[Common]\r\nZielDatum=24.12.2027\r\nZielTagBeschr=M\xE4rz\r\n";
        writeDefaults(2, defaults);
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(CountdownState.ZielDatum, ToDateValue(std::chrono::year(2027) / 12 / 24));
        QCOMPARE(CountdownState.ZielTagBeschr, std::string("März"));
        CountdownState.AnzahlUrlaubstage = 4;
        QVERIFY(!settings_.SaveSettings(CountdownState));
        const QByteArray saved = ReadAll(userFile());
        QVERIFY2(saved.startsWith(
                     "; vom Administrator\r\n[Common]\r\nZielDatum=24.12.2027\r\nZielTagBeschr=M\xE4rz\r\n"),
                 saved.constData());
        QVERIFY(saved.contains("AnzahlUrlaubstage=4\r\n"));
        QCOMPARE(ReadAll(defaultsFile(2)), defaults);
    }

    // Nothing changed: no copy of the defaults, so that the administrator's later changes reach the user,
    // however the defaults spell their settings, and where the user's folder is a link to nowhere too.
    void unchangedDefaultsAreNotCopied_data() {
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QString>("folder"); // the user's settings folder: none, empty, a link to nowhere
        QTest::newRow("every key, as written")
            << QByteArray("[Common]\r\nAnzahlUrlaubstage=0\r\nAnzahlFeiertage=0\r\nZielDatum=24.12.2027\r\n"
                          "ZielTagBeschr=\r\nNurWerktage=0\r\n")
            << u"none"_s;
        QTest::newRow("keys missing") << QByteArray("[Common]\nZielDatum=24.12.2027\n") << u"none"_s;
        QTest::newRow("keys missing, the folder there")
            << QByteArray("[Common]\nZielDatum=24.12.2027\n") << u"empty"_s;
        QTest::newRow("spelt otherwise")
            << QByteArray("[COMMON]\nZielDatum=1.1.2028\nNurWerktage=$1\nZielTagBeschr=\"Neujahr\"\n")
            << u"empty"_s;
        QTest::newRow("the folder a link to nowhere")
            << QByteArray("[Common]\nZielDatum=24.12.2027\n") << u"dangling"_s;
    }

    void unchangedDefaultsAreNotCopied() {
        QFETCH(QByteArray, defaults);
        QFETCH(QString, folder);
        writeDefaults(1, defaults);
        const QString folderPath = QFileInfo(userFile()).path();
        const bool danglingFolder = folder == u"dangling";
        if (folder == u"empty")
            QVERIFY(QDir().mkpath(folderPath));
        if (danglingFolder) {
            QVERIFY(QDir().mkpath(QFileInfo(folderPath).path()));
            QVERIFY(QFile::link(path(u"nowhere"_s), folderPath));
        }
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(settings_.SaveSettings(CountdownState), std::nullopt);
        QVERIFY(!QFile::exists(userFile()));
        CountdownState.AnzahlUrlaubstage = 3; // a change is saved, or refused with a reason
        const std::optional<QString> refused = settings_.SaveSettings(CountdownState);
        QCOMPARE(refused.has_value(), danglingFolder);
        if (danglingFolder)
            QVERIFY2(refused->contains(u"Verknüpfung, die ins Leere zeigt"_s), qPrintable(*refused));
        else
            QVERIFY(ReadAll(userFile()).contains("AnzahlUrlaubstage=3"));
    }

    // The user's own file wins over the defaults.
    void theUsersFileWins() {
        writeDefaults(1, "[Common]\nZielDatum=24.12.2027\n");
        QVERIFY(QDir().mkpath(QFileInfo(userFile()).path()));
        WriteAll(userFile(), "[Common]\nZielDatum=01.05.2027\n");
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QCOMPARE(CountdownState.ZielDatum, ToDateValue(std::chrono::year(2027) / 5 / 1));
    }

    // Defaults that cannot be read: said so, with their path; the user's save writes the state anew.
    void unreadableDefaults() {
        QVERIFY(QDir().mkpath(defaultsFile(1))); // a folder in the file's place
        const std::optional<QString> problem = settings_.LoadSettings(CountdownState);
        QVERIFY(problem);
        QVERIFY2(problem->contains(defaultsFile(1)), qPrintable(*problem));
        CountdownState.NurWerktage = true;
        QVERIFY(!settings_.SaveSettings(CountdownState));
        QVERIFY(ReadAll(userFile()).contains("NurWerktage=1"));
        QVERIFY(QFileInfo(defaultsFile(1)).isDir());
    }

    // A user file that another instance made meanwhile keeps its changes: only this one's are written.
    void anotherInstancesFirstSaveIsKept() {
        writeDefaults(1, "[Common]\nZielDatum=24.12.2027\nAnzahlUrlaubstage=1\n");
        QVERIFY(!settings_.LoadSettings(CountdownState));
        QVERIFY(QDir().mkpath(QFileInfo(userFile()).path()));
        WriteAll(userFile(), "[Common]\nZielDatum=31.12.2027\nAnzahlUrlaubstage=1\n");
        CountdownState.AnzahlUrlaubstage = 5;
        QVERIFY(!settings_.SaveSettings(CountdownState));
        const QByteArray saved = ReadAll(userFile());
        QVERIFY2(saved.contains("ZielDatum=31.12.2027") && saved.contains("AnzahlUrlaubstage=5"),
                 saved.constData());
    }
};

QTEST_APPLESS_MAIN(TestSettingsPlace)
#include "tst_SettingsPlace.moc"
