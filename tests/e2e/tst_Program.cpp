// End-to-end tests: the built program, copied beside a settings file, started as a process.
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int ExitBoundMs = 20000; // the self-close comes at once; this only bounds a broken run
constexpr int StaysOpenMs = 1500;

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
        ini_ = dir_.filePath(u"Fristuhr.INI"_s);
        QFile::remove(program_);
        QFile::remove(ini_);
        QVERIFY(QFile::copy(QStringLiteral(FRISTUHR_PROGRAM), program_));
        QFile file(ini_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A target long past; the file lacks keys that every save writes.
        file.write("; kept by hand\n[Common]\nZielDatum=01.01.2001\n");
    }

    void start_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("closesAtOnce");
        QTest::newRow("CHECK") << QStringList{u"CHECK"_s} << true;
        QTest::newRow("check") << QStringList{u"check"_s} << true;
        QTest::newRow("CHECK and a second argument") << QStringList{u"CHECK"_s, u"x"_s} << false;
        QTest::newRow("/CHECK") << QStringList{u"/CHECK"_s} << false;
        QTest::newRow("no argument") << QStringList{} << false;
    }

    void start() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, closesAtOnce);

        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program_, arguments);
        QVERIFY(process.waitForStarted());
        const auto stop = qScopeGuard([&] {
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished(ExitBoundMs);
            }
        });

        if (closesAtOnce) {
            QVERIFY(process.waitForFinished(ExitBoundMs));
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(process.exitCode(), 0);
            QCOMPARE(ReadAll(ini_),
                     QByteArray("; kept by hand\n[Common]\nZielDatum=01.01.2001\nAnzahlUrlaubstage=0\n"
                                "AnzahlFeiertage=0\nZielTagBeschr=\nNurWerktage=0\n"));
        } else {
            QVERIFY(!process.waitForFinished(StaysOpenMs));
            QCOMPARE(process.state(), QProcess::Running);
        }
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_Program.moc"
