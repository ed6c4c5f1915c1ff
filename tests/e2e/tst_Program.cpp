// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end tests: the built program, copied beside a settings file, started as a process.
#include "tests/support/TestFiles.h"

#include <csignal>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

constexpr int ExitBoundMs = 20000; // the self-close comes at once; this only bounds a broken run
// How long a program that must not close by itself is watched: every row that expects it to stay open (or
// to wait at a box) takes this long.
constexpr int StaysOpenMs = 1500;

// Waits until the process catches signal: its handler is in place.
bool Catches(qint64 pid, int signal) {
    for (int tries = 0; tries < 2000; ++tries) {
        QFile status(u"/proc/%1/status"_s.arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("SigCgt:") &&
                (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1)
                return true;
        }
        QThread::msleep(10);
    }
    return false;
}

// Where each thread of a process that did not end is waiting: its name, state and kernel wait channel.
QByteArray WhereItWaits(qint64 pid) {
    QByteArray where = "the program did not end; its threads:";
    const QString task = u"/proc/%1/task"_s.arg(pid);
    for (const QString& thread : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto read = [&](const char* name) {
            QFile file(task + u'/' + thread + u'/' + QLatin1StringView(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
        };
        const QByteArray stat = read("stat");
        where += "\n  " + read("comm") + " (" + stat.mid(stat.lastIndexOf(')') + 2, 1) + ") " + read("wchan");
    }
    return where;
}

// Waits for the program's end; a failed wait says where the program hangs.
bool Ended(QProcess& process, QByteArray& where) {
    if (process.waitForFinished(ExitBoundMs))
        return true;
    where = WhereItWaits(process.processId());
    return false;
}

// The program started as a process (its errors on the test's own, unless the test reads them), killed if the
// test leaves it running.
class Started {
public:
    Started(const QString& program, const QStringList& arguments, const QString& workingFolder = {},
            QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel) {
        process.setProcessChannelMode(channels);
        if (!workingFolder.isEmpty())
            process.setWorkingDirectory(workingFolder);
        process.start(program, arguments);
    }
    ~Started() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(ExitBoundMs);
        }
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    QProcess process;
};

const QByteArray Completed = "; kept by hand\n[Common]\nZielDatum=01.01.2001\nAnzahlUrlaubstage=0\n"
                             "AnzahlFeiertage=0\nZielTagBeschr=\nNurWerktage=0\n";

} // namespace

class TestProgram : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString program_;
    QString ini_;

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        program_ = dir_.filePath(u"fristuhr"_s);
#ifdef FRISTUHR_PROGRAM_SETTINGS_PER_USER
        // The program keeps its settings per user: here in the test's own configuration folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(u"config"_s)));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir_.filePath(u"defaults"_s)));
        QVERIFY(QDir().mkpath(dir_.filePath(u"config/fristuhr"_s)));
        ini_ = dir_.filePath(u"config/fristuhr/Fristuhr.INI"_s);
#else
        ini_ = dir_.filePath(u"Fristuhr.INI"_s);
#endif
        QFile::remove(program_);
        QFile::remove(ini_);
        QVERIFY(QFile::copy(QStringLiteral(FRISTUHR_PROGRAM), program_));
        QFile file(ini_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A target long past; the file lacks keys that every save writes.
        file.write("; kept by hand\n[Common]\nZielDatum=01.01.2001\n");
    }

    // Which arguments mean CHECK is tst_MainWindow::checkArgument's table; here, only that the program hands
    // its command line over as it came, Qt's own options included.
    void start_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("closesAtOnce");
        QTest::newRow("CHECK") << QStringList{u"CHECK"_s} << true;
        QTest::newRow("no argument") << QStringList{} << false;
        QTest::newRow("Qt's options before CHECK")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"CHECK"_s} << false;
    }

    void start() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, closesAtOnce);

        Started started(program_, arguments);
        QProcess& process = started.process;
        QVERIFY(process.waitForStarted());

        if (closesAtOnce) {
            QByteArray where;
            QVERIFY2(Ended(process, where), where.constData());
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(process.exitCode(), 0);
            QCOMPARE(ReadAll(ini_), Completed);
        } else {
            QVERIFY(!process.waitForFinished(StaysOpenMs));
            QCOMPARE(process.state(), QProcess::Running);
        }
    }

    // "--help" and "--version" alone are answered on the terminal: no window, no settings read or written,
    // exit code 0. With anything else beside them, or spelt otherwise, they are a normal start.
    void answeredOnTheTerminal_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output"); // empty: the program starts
        QTest::newRow("--version") << QStringList{u"--version"_s}
                                   << u"Quindal's Fristuhr %1\n"_s.arg(QStringLiteral(FRISTUHR_VERSION));
        QTest::newRow("--help") << QStringList{u"--help"_s} << u"Aufruf: fristuhr [CHECK | PANEL]\n"_s;
        QTest::newRow("--help and CHECK") << QStringList{u"--help"_s, u"CHECK"_s} << QString();
        QTest::newRow("-h") << QStringList{u"-h"_s} << QString();
        QTest::newRow("--HELP") << QStringList{u"--HELP"_s} << QString();
    }

    void answeredOnTheTerminal() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        const QByteArray before = ReadAll(ini_);
        Started started(program_, arguments);
        QProcess& process = started.process;
        QVERIFY(process.waitForStarted());
        if (output.isEmpty()) {
            QVERIFY(!process.waitForFinished(StaysOpenMs));
            return;
        }
        QVERIFY(process.waitForFinished(ExitBoundMs));
        QCOMPARE(process.exitCode(), 0);
        const QString printed = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(printed.startsWith(output), qPrintable(printed));
        if (arguments.front() == u"--help") {
            QVERIFY2(printed.contains(u"Einstellungen: %1\n"_s.arg(ini_)), qPrintable(printed));
            // and where the other kind of install keeps them, to carry them over
#ifdef FRISTUHR_PROGRAM_SETTINGS_PER_USER
            QVERIFY2(printed.contains(u"~/.local/lib/fristuhr/Fristuhr.INI"_s), qPrintable(printed));
#else
            QVERIFY2(printed.contains(u"~/.config/fristuhr/Fristuhr.INI"_s), qPrintable(printed));
#endif
        }
        QCOMPARE(ReadAll(ini_), before);
    }

    // The start loads nothing it does not use: its PNG pictures are read as PNG (no image-format plugin
    // is loaded to be asked about them), libjpeg and libelf wait for the About dialog, and libical is the
    // calendar reader's alone.
    void startLoadsNoImagePlugin() {
        WriteAll(ini_, "[Common]\nZielDatum=24.12.2099\n");
        Started started(program_, {});
        QProcess& process = started.process;
        QVERIFY(process.waitForStarted());
        QVERIFY(!process.waitForFinished(StaysOpenMs)); // the window is up by now
        const QByteArray maps = ReadAll(u"/proc/%1/maps"_s.arg(process.processId()));
        QVERIFY(maps.contains("libQt6Widgets"));
        // Under Wayland, Mesa's EGL stack (llvmpipe) brings libelf of its own accord.
        const bool elfByMesa = qgetenv("QT_QPA_PLATFORM") == "wayland";
        QByteArrayList plugins;
        for (const QByteArray& line : maps.split('\n')) {
            if (line.contains("/imageformats/") || line.contains("/libjpeg.so") ||
                line.contains("/libical") || (line.contains("/libelf") && !elfByMesa))
                plugins << line.mid(line.lastIndexOf(' ') + 1);
        }
        QVERIFY2(plugins.isEmpty(), plugins.join(' ').constData());
    }

    // Logout, shutdown, kill and a closed terminal close the window as OK does: saved, exit code 0.
    // Replacing or removing the program file meanwhile (an upgrade) changes nothing about where.
    void closeRequestFromTheSystem_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("programFile");
        QTest::newRow("SIGTERM") << int(SIGTERM) << "kept";
        QTest::newRow("SIGINT") << int(SIGINT) << "kept";
        QTest::newRow("SIGHUP") << int(SIGHUP) << "kept";
        QTest::newRow("program file replaced") << int(SIGTERM) << "replaced";
        QTest::newRow("program file removed") << int(SIGTERM) << "removed";
    }

    void closeRequestFromTheSystem() {
        QFETCH(int, signal);
        QFETCH(QString, programFile);
        QTemporaryDir home; // the working folder, as the home folder is at login
        Started started(program_, {}, home.path());
        QProcess& process = started.process;
        QVERIFY(process.waitForStarted());
        QVERIFY(Catches(process.processId(), signal));
        if (programFile != u"kept") {
            QVERIFY(QFile::remove(program_));
            if (programFile == u"replaced")
                QVERIFY(QFile::copy(QStringLiteral(FRISTUHR_PROGRAM), program_));
        }

        QCOMPARE(kill(pid_t(process.processId()), signal), 0);
        QByteArray where;
        QVERIFY2(Ended(process, where), where.constData());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(ReadAll(ini_), Completed);
        QVERIFY(!QFileInfo::exists(home.filePath(u"Fristuhr.INI"_s)));
    }

    // A close request while a box of the start is open (the file cannot be read, the vacation hint) ends
    // that box as cancelled and closes the window as elsewhere, saving; the handlers are in place before
    // the box. A file that cannot be read is never replaced: there the program ends without saving and
    // says so on standard error.
    void closeRequestDuringAStartBox_data() {
        QTest::addColumn<QString>("settings");
        QTest::newRow("unreadable settings file") << "folder";
        QTest::newRow("vacation hint") << "hint";
    }

    void closeRequestDuringAStartBox() {
        QFETCH(QString, settings);
        QByteArray expected;
        const auto removeFolder = qScopeGuard([&] { QDir().rmdir(ini_); });
        if (settings == u"folder") {
            QVERIFY(QFile::remove(ini_));
            QVERIFY(QDir().mkdir(ini_));
        } else {
            // Three days ahead have at most three workdays: 200 vacation days leave nothing.
            const QByteArray target = QDate::currentDate().addDays(3).toString(u"dd.MM.yyyy").toLatin1();
            const QByteArray common = "[Common]\nZielDatum=" + target + "\nAnzahlUrlaubstage=200\n";
            WriteAll(ini_, common + "NurWerktage=1\n");
            expected = common + "NurWerktage=1\nAnzahlFeiertage=0\nZielTagBeschr=\n";
        }
        Started started(program_, {}, {}, QProcess::SeparateChannels);
        QProcess& process = started.process;
        QVERIFY(process.waitForStarted());
        QVERIFY(Catches(process.processId(), SIGTERM));
        QThread::msleep(500); // the box is up by now, or comes while the request is pending

        QCOMPARE(kill(pid_t(process.processId()), SIGTERM), 0);
        QByteArray where;
        QVERIFY2(Ended(process, where), where.constData());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        if (settings == u"folder") {
            // A signal is no person: nothing asked, one line names what was not saved, the folder stays.
            // (Qt's offscreen platform adds notes of its own.)
            QByteArrayList own;
            for (const QByteArray& line : process.readAllStandardError().split('\n')) {
                if (line.startsWith("fristuhr:"))
                    own << line;
            }
            QCOMPARE(own.size(), 1);
            QVERIFY2(own.front().startsWith("fristuhr: beendet, ohne die Einstellungen zu speichern: nach " +
                                            QFile::encodeName(ini_) + " kann nicht geschrieben werden "),
                     own.front().constData());
            QVERIFY(QFileInfo(ini_).isDir());
            return;
        }
        QCOMPARE(ReadAll(ini_), expected);
    }

    // With no display at all: one line, exit code 1, no settings touched.
    void noDisplay_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("options"); // Qt's, before CHECK
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("none set")
            << QString() << QStringList()
            << QByteArray("fristuhr: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY "
                          "ist gesetzt).\n");
        QTest::newRow("unreachable")
            << u":97"_s << QStringList()
            << QByteArray("fristuhr: die grafische Anzeige ist nicht erreichbar (DISPLAY=:97, "
                          "WAYLAND_DISPLAY=).\n");
        QTest::newRow("an unreachable -display")
            << u":97"_s << QStringList{u"-display"_s, u":98"_s}
            << QByteArray("fristuhr: die grafische Anzeige ist nicht erreichbar (-display :98).\n");
        QTest::newRow("a -platform that is not there")
            << u":97"_s << QStringList{u"-platform"_s, u"nonexistent"_s}
            << QByteArray("fristuhr: die grafische Anzeige ist nicht erreichbar (-platform nonexistent, "
                          "DISPLAY=:97, "
                          "WAYLAND_DISPLAY=).\n");
    }

    void noDisplay() {
        QFETCH(QString, display);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, line);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1StringView(name));
        if (!display.isEmpty())
            environment.insert(u"DISPLAY"_s, display);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program_, options + QStringList{u"CHECK"_s});
        QVERIFY(process.waitForFinished(ExitBoundMs));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(), line);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(ReadAll(ini_), QByteArray("; kept by hand\n[Common]\nZielDatum=01.01.2001\n"));
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_Program.moc"
