// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the main window on the offscreen platform: start-up modes, the countdown line, closing.
#include "core/Clock.h"
#include "core/DateText.h"
#include "platform/FolderLock.h"
#include "platform/ProgramPath.h"
#include "settings/SettingsFile.h"
#include "tests/support/TestFiles.h"
#include "tests/support/windows/Controls.h"
#include "tests/support/windows/KeyboardFocus.h"
#include "tests/support/windows/ModalDriver.h"
#include "tests/support/windows/WindowFixture.h"
#include "ui/controls/MaskedEdit.h"
#include "ui/looks/DesignStyle.h"
#include "ui/looks/FocusStyle.h"
#include "ui/windows/HandlerGuard.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/SystemClose.h"

#include <csignal>
#include <memory>
#include <sys/stat.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// Tuesday, 15.12.2026.
const DateValue Today = ToDateValue(2026y / December / 15);
// The real-display sessions' target: decades ahead.
const DateValue FarTarget = ToDateValue(2099y / December / 24);

QByteArray DateText(DateValue day) {
    return QByteArray::fromStdString(DateToText(day));
}

QByteArray Settings(DateValue ziel, bool werktage, int urlaub = 0) {
    return "[Common]\nAnzahlUrlaubstage=" + QByteArray::number(urlaub) + "\nZielDatum=" + DateText(ziel) +
           "\nZielTagBeschr=Weihnachten\nNurWerktage=" + (werktage ? "1" : "0") + "\n";
}

// A style with dark colours of its own, as a dark style plugin brings them.
class DarkStyle : public QProxyStyle {
public:
    DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
    static constexpr QColor Window{0x20, 0x22, 0x25};
    QPalette standardPalette() const override {
        QPalette palette(Qt::white, Window);
        return palette;
    }
    void polish(QPalette& palette) override { palette = standardPalette(); }
    using QProxyStyle::polish;
};

// The style under the program's focus ring; empty where the program's style is not in place.
QString DesignStyleBase() {
    const auto* style = qobject_cast<const FocusStyle*>(QApplication::style());
    return style ? style->baseStyle()->name() : QString();
}

// Counts the paint events a widget gets.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    WindowFixture fixture_;

    void writeSettings(const QByteArray& bytes) { fixture_.writeSettings(bytes); }

    // The line's four moving controls, left edges and the number's right edge.
    static QList<int> positions(QWidget* form) {
        return {Control<QLabel>(form, "StaticTageLabel")->x(),
                Control<QLabel>(form, "TageLabel")->geometry().right(),
                Control<QWidget>(form, "ZielTagMaskEdit")->x(),
                Control<QLabel>(form, "ZielTagBeschrLabel")->x(), Control<QLabel>(form, "Label2")->x()};
    }

    // The width of text in the window's font, measured without the program's own measure.
    static int FontWidth(QWidget* form, const QString& text) {
        return QFontMetrics(form->font()).horizontalAdvance(text);
    }

    // The number's right edge as designed: TageLabel's right (73 + 3) less StaticTageLabel's left (24).
    static constexpr int NumberRightFromCaption = 52;
    // OkBitBtn (75 wide) centred in the 233-pixel form when CHECK hides "Anpassen": (233 - 75) / 2.
    static constexpr int CheckOkLeft = 79;
    // Where OkBitBtn was designed.
    static constexpr int DesignedOkLeft = 27;

    static void verifyLayout(QWidget* form, bool werktage) {
        auto* caption = Control<QLabel>(form, "StaticTageLabel");
        auto* number = Control<QLabel>(form, "TageLabel");
        auto* date = Control<QWidget>(form, "ZielTagMaskEdit");
        QCOMPARE(date->x(), werktage ? 156 : 146);
        QCOMPARE(caption->x(), date->x() - FontWidth(form, caption->text()) - 3);
        QCOMPARE(number->x() + number->width(), caption->x() + NumberRightFromCaption);
        QCOMPARE(Control<QLabel>(form, "ZielTagBeschrLabel")->x(), caption->x());
        QCOMPARE(Control<QLabel>(form, "Label2")->x(), 217);
        for (QWidget* control : {static_cast<QWidget*>(caption), static_cast<QWidget*>(number), date})
            QCOMPARE(control->y(), control == date ? 30 : 34);
    }

private Q_SLOTS:
    void init() { fixture_.start(Today); }

    void cleanup() { fixture_.stop(); }

    void startUpModes_data() {
        QTest::addColumn<bool>("check");
        QTest::addColumn<double>("ziel"); // 0: no settings file
        QTest::addColumn<bool>("anpassen");
        QTest::addColumn<int>("okLeft");
        QTest::addColumn<bool>("checkMode");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("closes");

        QTest::newRow("normal, no target")
            << false << 0.0 << true << DesignedOkLeft << false << QStringList{} << false;
        QTest::newRow("normal, target")
            << false << Today + 5 << true << DesignedOkLeft << false << QStringList{} << false;
        QTest::newRow("normal, target past")
            << false << Today - 5 << true << DesignedOkLeft << false << QStringList{} << false;
        QTest::newRow("check, no target")
            << true << 0.0 << false << CheckOkLeft << false << QStringList{} << false;
        QTest::newRow("check, days remain")
            << true << Today + 5 << false << CheckOkLeft << true << QStringList{u"warning"_s} << false;
        QTest::newRow("check, target today")
            << true << Today << false << CheckOkLeft << true << QStringList{} << true;
        QTest::newRow("check, target past")
            << true << Today - 5 << false << CheckOkLeft << true << QStringList{} << true;
        // Decades ahead, as the real-display sessions count: a box that this opens fails here, in seconds.
        QTest::newRow("normal, target decades ahead")
            << false << FarTarget << true << DesignedOkLeft << false << QStringList{} << false;
        QTest::newRow("check, target decades ahead")
            << true << FarTarget << false << CheckOkLeft << true << QStringList{u"warning"_s} << false;
    }

    // The steps a user takes, with a target decades ahead: the editor opened and left with OK, then the
    // window's OK. A box any of them opens shows in the events, or, shown past the recorder, fails the test
    // naming it (the fixture closes it at once).
    void farTargetThroughTheEditor_data() {
        QTest::addColumn<bool>("workdays");
        QTest::newRow("days") << false;
        QTest::newRow("workdays") << true;
    }
    void farTargetThroughTheEditor() {
        QFETCH(bool, workdays);
        writeSettings(Settings(FarTarget, workdays));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        bool edited = false;
        WhenModalOpens([&](QWidget* editor) {
            Control<QPushButton>(editor, "BitBtn1")->click();
            edited = true;
        });
        Control<QPushButton>(&form, "AnpassenBitBtn")->click();
        QTRY_VERIFY(edited);
        Control<QPushButton>(&form, "OkBitBtn")->click();
        QTRY_VERIFY(!form.isVisible());
        QCOMPARE(fixture_.recorder().events, QStringList{});
        QVERIFY(ReadAll(fixture_.settingsFile()).contains("ZielDatum=24.12.2099"));
    }

    void startUpModes() {
        QFETCH(bool, check);
        QFETCH(double, ziel);
        QFETCH(bool, anpassen);
        QFETCH(int, okLeft);
        QFETCH(bool, checkMode);
        QFETCH(QStringList, events);
        QFETCH(bool, closes);
        if (ziel != 0)
            writeSettings(Settings(ziel, false));

        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), check);
        auto* anpassenButton = Control<QPushButton>(&form, "AnpassenBitBtn");
        QCOMPARE(anpassenButton->isVisibleTo(&form), anpassen);
        QCOMPARE(anpassenButton->isEnabled(), anpassen);
        QCOMPARE(Control<QPushButton>(&form, "OkBitBtn")->geometry(), QRect(okLeft, 77, 75, 25));
        QCOMPARE(form.inCheckMode(), checkMode);
        QCOMPARE(fixture_.recorder().events, events);

        form.show();
        if (closes) {
            QTRY_VERIFY(!form.isVisible());
            QVERIFY(QFile::exists(fixture_.settingsFile()));
        } else {
            QTest::qWait(50);
            QVERIFY(form.isVisible());
        }
        QCOMPARE(fixture_.recorder().events, events);
    }

    void checkWithFiveDaysLeft() {
        writeSettings(Settings(Today + 5, false));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), true);
        QCOMPARE(Control<QLabel>(&form, "TageLabel")->text(), QStringLiteral("5"));
        QCOMPARE(Control<QLabel>(&form, "StaticTageLabel")->text(),
                 QStringLiteral("Noch          Tage bis zum"));
        QCOMPARE(Control<MaskedEdit>(&form, "ZielTagMaskEdit")->maskedText(), QStringLiteral("20.12.2026"));
        QCOMPARE(Control<QLabel>(&form, "ZielTagBeschrLabel")->text(), QStringLiteral("Weihnachten"));
    }

    void windowAsDesigned() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        QCOMPARE(form.windowTitle(), QStringLiteral("Quindal's Fristuhr"));
        QCOMPARE(form.size(), QSize(233, 107));
        QVERIFY(!(form.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The design's family where installed; else its stand-in by name, never a fallback search.
        const QString family = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))
                                   ? QStringLiteral("MS Sans Serif")
                                   : QStringLiteral("Liberation Sans");
        QCOMPARE(form.font().family(), family);
        QCOMPARE(QFontInfo(form.font()).family(), family);
        QCOMPARE(form.font().pixelSize(), 11);
        QCOMPARE(Control<QLabel>(&form, "Label1")->font().pixelSize(), 8);
        QCOMPARE(Control<QLabel>(&form, "Label1")->text(),
                 QStringLiteral("<- Info und ein paar Erklärungen...."));
        QCOMPARE(Control<QLabel>(&form, "TageLabel")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(Control<QLabel>(&form, "Image2")->geometry(), QRect(5, 1, 46, 35));
        QVERIFY(Control<QPushButton>(&form, "OkBitBtn")->isDefault());
        QCOMPARE(Control<QPushButton>(&form, "AnpassenBitBtn")->text(), QStringLiteral("&Anpassen"));
        QVERIFY(Control<QLineEdit>(&form, "ZielTagMaskEdit")->isReadOnly());
        QCOMPARE(Control<QLineEdit>(&form, "ZielTagMaskEdit")->geometry(), QRect(146, 30, 64, 21));
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>(&form, "OkBitBtn"));
    }

    // No target date: the designed texts stay where they were designed, and nothing is computed.
    void noTargetShowsTheDesignedLine() {
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        QCOMPARE(Control<QLabel>(&form, "StaticTageLabel")->pos(), QPoint(24, 34));
        QCOMPARE(Control<QLabel>(&form, "StaticTageLabel")->text(),
                 QStringLiteral("Noch          Tage bis zum"));
        QCOMPARE(Control<QLabel>(&form, "TageLabel")->text(), QString());
        QCOMPARE(Control<QLabel>(&form, "TageLabel")->geometry(), QRect(73, 34, 3, 13)); // empty: one blank
        QCOMPARE(Control<MaskedEdit>(&form, "ZielTagMaskEdit")->maskedText(), QStringLiteral("  .  .    "));
        QCOMPARE(Control<QLabel>(&form, "ZielTagBeschrLabel")->geometry(), QRect(49, 55, 3, 13));
        QCOMPARE(fixture_.recorder().events, QStringList{});
        QCOMPARE(fixture_.state().RestTage, 0);
    }

    // A description the window cuts off is shown whole as the label's tool tip; one that fits has none.
    void longDescriptionAsTip_data() {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<bool>("tip");
        QTest::newRow("fits") << QByteArray("Weihnachten") << false;
        QTest::newRow("61 characters")
            << QByteArray("Beginn des langen Sommerurlaubs an der Ostsee mit der Familie") << true;
        QTest::newRow("no target, cut")
            << QByteArray("Beginn des langen Sommerurlaubs an der Ostsee mit der Familie") << true;
    }

    void longDescriptionAsTip() {
        QFETCH(QByteArray, description);
        QFETCH(bool, tip);
        const bool target = QByteArray(QTest::currentDataTag()) != "no target, cut";
        writeSettings("[Common]\nZielTagBeschr=" + description +
                      (target ? "\nZielDatum=24.12.2026\n" : "\n"));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        auto* label = Control<QLabel>(&form, "ZielTagBeschrLabel");
        QCOMPARE(label->toolTip(), tip ? QString::fromUtf8(description) : QString());
        QCOMPARE(label->geometry().right() >= form.width(), tip); // the designed window and label stay
    }

    // A failure no handler catches ends that handler only: its message in the general error box, and the
    // window goes on (here its OK button still closes it and saves).
    void failureNoHandlerCatches_data() {
        QTest::addColumn<bool>("standardException");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with a message") << true << u"Quindal's Fristuhr: '31.02.' ist kein gültiges Datum"_s;
        QTest::newRow("of an unknown kind") << false << u"Quindal's Fristuhr: Unbekannter Fehler"_s;
    }

    void failureNoHandlerCatches() {
        QFETCH(bool, standardException);
        QFETCH(QString, shown);
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        form.show();
        auto* failing = new QPushButton(&form);
        ConnectGuarded(failing, &QPushButton::clicked, &form, [standardException] {
            if (standardException)
                throw EConvertError("'31.02.' ist kein gültiges Datum");
            throw 42;
        });
        failing->click();
        QCOMPARE(fixture_.recorder().events, QStringList{shown});
        QVERIFY(form.isVisible());
        Control<QPushButton>(&form, "OkBitBtn")->click();
        QVERIFY(!form.isVisible());
        QVERIFY(QFile::exists(fixture_.settingsFile()));
    }

    // A holiday added here does not fit when another instance filled the file's table meanwhile: the close
    // names it before the window goes, and the other instance's table stays.
    void closeNamesTheHolidaysATableFilledElsewhereHadNoRoomFor() {
        const auto table = [](int count) {
            QByteArray names = "[Feiertage_Namen]\n", days = "[Feiertage_Datum]\n";
            for (int i = 1; i <= count; ++i) {
                names += QByteArray::number(i) + "=Tag " + QByteArray::number(i) + "\n";
                days += QByteArray::number(i) + "=" + DateText(Today + i) + "\n";
            }
            return names + days + "[Common]\nAnzahlFeiertage=" + QByteArray::number(count) + "\n";
        };
        writeSettings(table(29));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        form.show();
        QVERIFY(AppendFeiertag(fixture_.state(), "Silvester",
                               ToDateValue(2026y / December / 31))); // as the editor does
        writeSettings(table(30));                                    // the other instance
        Control<QPushButton>(&form, "OkBitBtn")->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(
            fixture_.recorder().events,
            QStringList{u"Fehler: Die Feiertagsliste in %1 ist inzwischen voll: Ein anderes Fenster von "
                        u"Fristuhr hat sie auf 30 Einträge gebracht. Diese Feiertage konnten darum nicht "
                        u"gespeichert werden:\n31.12.2026 (Silvester)"_s.arg(fixture_.settingsFile())});
        QCOMPARE(ReadAll(fixture_.settingsFile()), table(30));
    }

    // A window left open over midnight (or through a suspend, a change of clock or time zone) counts from
    // the new day once the day changed; in CHECK mode too, where nothing else could bring it up to date,
    // and there the count reaching 0 does not close the window: that is for the first activation only.
    void newDayIsCounted_data() {
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("workdays");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after"); // on Saturday 19.12.
        QTest::newRow("calendar days") << false << false << "6"
                                       << "2";
        QTest::newRow("workdays over a weekend") << false << true << "4"
                                                 << "1";
        QTest::newRow("CHECK") << true << false << "6"
                               << "2";
    }

    void newDayIsCounted() {
        QFETCH(bool, check);
        QFETCH(bool, workdays);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // Today is Tuesday 15.12.2026; the target Monday 21.12.
        writeSettings(Settings(Today + 6, workdays));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), check);
        form.show();
        auto* number = Control<QLabel>(&form, "TageLabel");
        QCOMPARE(number->text(), before);
        auto* timer = form.findChild<QTimer*>(u"DayChangeTimer"_s);
        QVERIFY(timer);

        Clock::SetFixedToday(Today + 4);
        timer->start(0);
        QTRY_COMPARE(number->text(), after);
        if (check) {
            Clock::SetFixedToday(Today + 6);
            timer->start(0);
            QTRY_COMPARE(number->text(), u"0"_s);
            QTest::qWait(50);
            QVERIFY(form.isVisible());
        }
        QCOMPARE(fixture_.recorder().events, check ? QStringList{u"warning"_s} : QStringList{});
    }

    void countdownLine_data() {
        QTest::addColumn<double>("ziel");
        QTest::addColumn<bool>("werktage");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("caption");

        QTest::newRow("1 day") << Today + 1 << false << "1"
                               << "Noch          Tag bis zum";
        QTest::newRow("2 days") << Today + 2 << false << "2"
                                << "Noch          Tage bis zum";
        QTest::newRow("0 days") << Today << false << "0"
                                << "Noch          Tage bis zum";
        QTest::newRow("1 workday") << Today + 1 << true << "1"
                                   << "Noch          Arbeitstag bis zum";
        QTest::newRow("17 workdays") << ToDateValue(2027y / January / 7) << true << "17"
                                     << "Noch          Arbeitstage bis zum";
        QTest::newRow("377 days") << ToDateValue(2027y / December / 27) << false << "377"
                                  << "Noch          Tage bis zum";
    }

    void countdownLine() {
        QFETCH(double, ziel);
        QFETCH(bool, werktage);
        QFETCH(QString, number);
        QFETCH(QString, caption);
        writeSettings(Settings(ziel, werktage));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        QCOMPARE(Control<QLabel>(&form, "TageLabel")->text(), number);
        QCOMPARE(Control<QLabel>(&form, "StaticTageLabel")->text(), caption);
        verifyLayout(&form, werktage);
        QCOMPARE(fixture_.recorder().events, QStringList{});

        const QList<int> before = positions(&form);
        form.UpdateCountdownDisplay();
        QCOMPARE(positions(&form), before);
    }

    // However long the count (up to 31.12.9999), no text of the line overlaps another or leaves the
    // window: "Noch", the number, the rest of the caption, the date field, the description. Counts that fit
    // keep the designed places (countdownLine).
    void longCountsStayInside_data() {
        QTest::addColumn<double>("ziel");
        QTest::addColumn<bool>("werktage");
        QTest::addColumn<bool>("check");
        for (const bool werktage : {false, true}) {
            const char* mode = werktage ? "workdays" : "days";
            QTest::addRow("999, %s", mode) << Today + 999 << werktage << false;
            QTest::addRow("30.06.2067, %s", mode) << ToDateValue(2067y / June / 30) << werktage << false;
            QTest::addRow("31.12.9999, %s", mode) << MaxDateValue << werktage << false;
            QTest::addRow("31.12.9999, %s, CHECK", mode) << MaxDateValue << werktage << true;
        }
    }

    void longCountsStayInside() {
        QFETCH(double, ziel);
        QFETCH(bool, werktage);
        QFETCH(bool, check);
        writeSettings(Settings(ziel, werktage));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), check);
        auto* caption = Control<QLabel>(&form, "StaticTageLabel");
        auto* number = Control<QLabel>(&form, "TageLabel");
        auto* date = Control<QWidget>(&form, "ZielTagMaskEdit");
        auto* description = Control<QLabel>(&form, "ZielTagBeschrLabel");
        const QString text = caption->text();
        const qsizetype unitAt = text.indexOf(werktage ? u"Arbeitstag"_s : u"Tag"_s);
        const int left = caption->x();
        // Where each text is drawn, measured in the window's font.
        const int nochRight = left + FontWidth(&form, u"Noch"_s);
        const int numberLeft = number->geometry().right() + 1 - FontWidth(&form, number->text());
        const int unitLeft = left + FontWidth(&form, text.left(unitAt));
        const int captionRight = left + FontWidth(&form, text);
        QVERIFY2(nochRight < numberLeft, qPrintable(u"%1 %2"_s.arg(nochRight).arg(numberLeft)));
        QVERIFY2(number->geometry().right() < unitLeft,
                 qPrintable(u"%1 %2"_s.arg(number->x()).arg(unitLeft)));
        QVERIFY(captionRight <= date->x());
        QVERIFY(left >= 0 && description->x() >= 0);
        QVERIFY(date->geometry().right() < form.width());
        QVERIFY(Control<QWidget>(&form, "OkBitBtn")->geometry().right() < form.width());
        if (check)
            QCOMPARE(Control<QWidget>(&form, "OkBitBtn")->geometry().center().x(), form.width() / 2);
    }

    // A screen reader reads the line, which the window draws in pieces, as one sentence.
    void screenReaderSentence_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("sentence");
        // 16.12.2026 to 08.01.2027, Monday to Friday: 12 days in December, 6 in January.
        QTest::newRow("workdays") << Settings(ToDateValue(2027y / January / 8), true)
                                  << u"Noch 18 Arbeitstage bis zum 08.01.2027, Weihnachten"_s;
        QTest::newRow("one day") << Settings(Today + 1, false)
                                 << u"Noch 1 Tag bis zum 16.12.2026, Weihnachten"_s;
        QTest::newRow("no description") << QByteArray("[Common]\nZielDatum=30.06.2027\nNurWerktage=0\n")
                                        << u"Noch 197 Tage bis zum 30.06.2027"_s;
    }

    void screenReaderSentence() {
        QFETCH(QByteArray, settings);
        QFETCH(QString, sentence);
        writeSettings(settings);
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        QCOMPARE(form.accessibleDescription(), sentence);
    }

    void calendarPluralKeepsTheDesignedPlaces() {
        writeSettings(Settings(Today + 5, false));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        auto* caption = Control<QLabel>(&form, "StaticTageLabel");
        const int designedWidth = FontWidth(&form, caption->text());
        QCOMPARE(caption->x(), 146 - designedWidth - 3);
        QCOMPARE(Control<QLabel>(&form, "TageLabel")->geometry().right() + 1,
                 caption->x() + NumberRightFromCaption);
        QCOMPARE(Control<QLabel>(&form, "ZielTagBeschrLabel")->x(), caption->x());
    }

    void switchingToWorkdaysAndBack() {
        writeSettings(Settings(Today + 10, false));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        const QList<int> calendar = positions(&form);
        auto* caption = Control<QLabel>(&form, "StaticTageLabel");
        const int shortWidth = FontWidth(&form, caption->text());

        fixture_.state().NurWerktage = true;
        form.UpdateCountdownDisplay();
        verifyLayout(&form, true);
        const int growth = FontWidth(&form, caption->text()) - shortWidth;
        QCOMPARE(caption->x(), calendar[0] - (growth - 10));
        const QList<int> workdays = positions(&form);
        form.UpdateCountdownDisplay();
        QCOMPARE(positions(&form), workdays);

        fixture_.state().NurWerktage = false;
        form.UpdateCountdownDisplay();
        QCOMPARE(positions(&form), calendar);
    }

    void vacationUsingUpTheWorkdays_data() {
        QTest::addColumn<int>("urlaub");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("events");
        const QString box = QStringLiteral(
            "Fehler: Falls Ihr Urlaub schon vorbei ist, sollten Sie die Angabe dafür löschen!");
        // 16.12. to 29.12.2026: 10 workdays.
        QTest::newRow("3 of 10") << 3 << "7" << QStringList{};
        QTest::newRow("10 of 10") << 10 << "10" << QStringList{box};
        QTest::newRow("12 of 10") << 12 << "10" << QStringList{box};
    }

    void vacationUsingUpTheWorkdays() {
        QFETCH(int, urlaub);
        QFETCH(QString, number);
        QFETCH(QStringList, events);
        writeSettings(Settings(Today + 14, true, urlaub));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        QCOMPARE(Control<QLabel>(&form, "TageLabel")->text(), number);
        QCOMPARE(fixture_.recorder().events, events);
    }

    void cancelledEditorWithoutTargetShowsZero() {
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        form.UpdateCountdownDisplay();
        QCOMPARE(fixture_.recorder().events, QStringList{u"beep"_s});
        QCOMPARE(Control<QLabel>(&form, "TageLabel")->text(), QStringLiteral("0"));
        QCOMPARE(Control<QLabel>(&form, "StaticTageLabel")->text(),
                 QStringLiteral("Noch          Tage bis zum"));
        verifyLayout(&form, false);
    }

    void unshowableTargetDate() {
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        fixture_.state().ZielDatum = MaxDateValue + 1;
        form.showZielDatum();
        QCOMPARE(fixture_.recorder().events,
                 QStringList{u"Fehler: Ungültiges Ziel-Datum in der INI-Datei abgelegt!"_s});
        QCOMPARE(fixture_.state().ZielDatum, 0.0);
        QCOMPARE(Control<MaskedEdit>(&form, "ZielTagMaskEdit")->maskedText(), QStringLiteral("  .  .    "));
        form.UpdateCountdownDisplay();
        QCOMPARE(fixture_.recorder().events.last(), QStringLiteral("beep"));
        QCOMPARE(Control<QLabel>(&form, "TageLabel")->text(), QStringLiteral("0"));
    }

    void enterClosesAndSaves() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        writeSettings("[Common]\nZielDatum=" + DateText(Today + 3) + "\n");
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!form.isVisible());
        QFile file(fixture_.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("NurWerktage=0"));
    }

    // Another instance holds the folder while it saves: the close waits for it, and meanwhile timers run
    // and the window is drawn; the save follows once the folder is free. A save that starts meanwhile (the
    // session's end saves at once) waits as well, and the waiting save then finds its bytes.
    void closeWaitingForAnotherInstanceKeepsTheWindowDrawn_data() {
        QTest::addColumn<bool>("saveMeanwhile");
        QTest::newRow("nothing else") << false;
        QTest::newRow("another save meanwhile") << true;
    }

    void closeWaitingForAnotherInstanceKeepsTheWindowDrawn() {
        QFETCH(bool, saveMeanwhile);
        writeSettings("[Common]\nZielDatum=" + DateText(Today + 3) + "\n");
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        fixture_.state().NurWerktage = true; // a change the close has to write

        // Another process holds the folder's lock for 1 s: each row takes that long, the wait being the case.
        QProcess holder;
        holder.start(QStringLiteral("flock"),
                     {QStringLiteral("--exclusive"), fixture_.folder(), QStringLiteral("sh"),
                      QStringLiteral("-c"), QStringLiteral("echo held; sleep 1")});
        QVERIFY(holder.waitForReadyRead(5000));
        auto* number = Control<QLabel>(&form, "TageLabel");
        PaintCounter painted(number);
        bool ranWhileHeld = false;
        QTimer::singleShot(100, &form, [&] {
            ranWhileHeld = !FolderLock(fixture_.folder().toLocal8Bit(), std::chrono::milliseconds(0)).held();
            painted.count = 0;
            number->update();
            if (saveMeanwhile)
                QVERIFY(!fixture_.settings().SaveSettings(fixture_.state()));
        });
        form.close();
        QVERIFY(ranWhileHeld);
        QVERIFY(painted.count > 0);
        QVERIFY(!form.isVisible());
        QVERIFY(holder.waitForFinished(5000));
        QFile file(fixture_.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("NurWerktage=1"));
        QCOMPARE(fixture_.recorder().events, QStringList{});
    }

    void refusedSaveAsksBeforeClosing() {
        QVERIFY(QDir(fixture_.folder()).mkdir(QStringLiteral("Fristuhr.INI")));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        form.show();
        QCOMPARE(fixture_.recorder().events.size(), 1); // the folder in the file's place could not be read
        QVERIFY(fixture_.recorder().events.front().startsWith(u"Fehler: "_s));
        fixture_.recorder().events.clear();
        const QString question =
            u"close without saving? nach %1 kann nicht geschrieben werden\n\nDie Einstellungsdatei kann "
            u"nicht "
            u"gelesen werden und wird darum nicht ersetzt. An ihrer Stelle steht ein Ordner."_s.arg(
                fixture_.settingsFile());

        fixture_.recorder().closeWithoutSaving = false;
        form.close();
        QVERIFY(form.isVisible());
        QCOMPARE(fixture_.recorder().events, QStringList{question});

        fixture_.recorder().closeWithoutSaving = true;
        Control<QPushButton>(&form, "OkBitBtn")->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(fixture_.recorder().events, (QStringList{question, question}));
    }

    // A close request from the system (a real signal) closes the window as OK does, after ending the
    // dialogs open at that moment as if cancelled: what was typed into them is not applied.
    void closeRequestFromTheSystem_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>(
            "dialogs"); // open when the signal comes: 0, the editor, or it and the new holiday
        QTest::newRow("SIGTERM, no dialog") << int(SIGTERM) << 0;
        QTest::newRow("SIGINT, no dialog") << int(SIGINT) << 0;
        QTest::newRow("SIGHUP in the settings editor") << int(SIGHUP) << 1;
        QTest::newRow("SIGTERM in the new-holiday dialog") << int(SIGTERM) << 2;
    }

    void closeRequestFromTheSystem() {
        QFETCH(int, signal);
        QFETCH(int, dialogs);
        writeSettings(Settings(Today + 10, true)); // workdays: the holiday buttons are enabled
        SystemCloseRequests requests(fixture_.settings(), fixture_.state());
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        requests.attach(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const auto signalAndWait = [&](QWidget* dialog) {
            std::raise(signal);
            QTRY_VERIFY(!dialog->isVisible()); // ended by the request, not by the test's guard
        };
        if (dialogs == 0) {
            std::raise(signal);
        } else {
            WhenModalOpens([&](QWidget* editor) {
                QTest::keyClicks(Control<QLineEdit>(editor, "ZielTagBeschreibungsEdit"), u" und Neujahr"_s);
                if (dialogs == 1)
                    return signalAndWait(editor);
                WhenModalOpens([&](QWidget* holiday) {
                    QTest::keyClicks(Control<QLineEdit>(holiday, "FeiertagsNameEdit"), u"Silvester"_s);
                    signalAndWait(holiday);
                });
                Control<QPushButton>(editor, "FeiertagHinzufuegenButton")->click();
                QTRY_VERIFY(!editor->isVisible());
            });
            Control<QPushButton>(&form, "AnpassenBitBtn")->click();
        }
        QTRY_VERIFY(!form.isVisible());
        QCOMPARE(ReadAll(fixture_.settingsFile()), Settings(Today + 10, true) + "AnzahlFeiertage=0\n");
    }

    // A normal top-level window, so taskbars list it; no buttons asked for in its title bar.
    void mainWindowIsANormalWindow() {
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        QCOMPARE(form.windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A fixed size is what keeps window managers and compositors from maximising it.
        QCOMPARE(form.windowHandle()->minimumSize(), QSize(233, 107));
        QCOMPARE(form.windowHandle()->maximumSize(), QSize(233, 107));
        QCOMPARE(form.windowHandle()->title(), u"Quindal's Fristuhr"_s);
    }

    // Labels lie beneath edit fields: the date field moved right for workdays covers the comma.
    void dateFieldCoversTheComma() {
        writeSettings(Settings(Today + 10, true));
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        auto* comma = Control<QLabel>(&form, "Label2");
        auto* date = Control<QWidget>(&form, "ZielTagMaskEdit");
        const QRect overlap = comma->geometry() & date->geometry();
        QVERIFY(!overlap.isEmpty());
        QCOMPARE(form.childAt(overlap.center()), date);
    }

    // The windows are designed in Fusion: they get it unless the command line names a style.
    void designStyle() {
        QApplication::setStyle(QStyleFactory::create(u"Windows"_s));
        UseDesignStyle(true);
        QCOMPARE(QApplication::style()->name(), u"windows"_s);
        UseDesignStyle(false);
        QCOMPARE(DesignStyleBase(), u"fusion"_s);
        // Fusion chosen by the desktop or QT_STYLE_OVERRIDE gets the focus ring too.
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
        UseDesignStyle();
        QCOMPARE(DesignStyleBase(), u"fusion"_s);
    }

    // A style the user asks for by QT_STYLE_OVERRIDE gives way to Fusion but keeps its colours (a dark
    // style stays dark); one the desktop chose does not.
    void designStyleKeepsTheAskedStylesPalette_data() {
        QTest::addColumn<bool>("asked");
        QTest::newRow("QT_STYLE_OVERRIDE") << true;
        QTest::newRow("the desktop's choice") << false;
    }

    void designStyleKeepsTheAskedStylesPalette() {
        QFETCH(bool, asked);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] {
            qunsetenv("QT_STYLE_OVERRIDE");
            QApplication::setPalette(before);
        });
        if (asked)
            qputenv("QT_STYLE_OVERRIDE", "dark");
        QApplication::setStyle(new DarkStyle);
        QCOMPARE(QApplication::palette().color(QPalette::Window), DarkStyle::Window);
        UseDesignStyle();
        QCOMPARE(DesignStyleBase(), u"fusion"_s);
        QCOMPARE(QApplication::palette().color(QPalette::Window) == DarkStyle::Window, asked);
    }

    // A settings file that cannot be read: the window shows the settings' message (its text is
    // tst_SettingsFile's to pin) as an error, once; the defaults are shown.
    void unreadableFileIsReported() {
        QCOMPARE(mkfifo(QFile::encodeName(fixture_.settingsFile()).constData(), 0600), 0);
        TFristuhrMainForm form(fixture_.settings(), fixture_.state(), false);
        const CountdownStateRecord shown = fixture_.state();
        const std::optional<QString> problem = SettingsFile().LoadSettings(fixture_.state());
        fixture_.state() = shown;
        QVERIFY(problem);
        QCOMPARE(fixture_.recorder().events, QStringList{u"Fehler: "_s + *problem});
        QCOMPARE(Control<QLabel>(&form, "StaticTageLabel")->text(),
                 QStringLiteral("Noch          Tage bis zum"));
        QDir(fixture_.folder()).remove(u"Fristuhr.INI"_s);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
