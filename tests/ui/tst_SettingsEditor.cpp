// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the settings editor and the new-holiday dialog, driven from the main window's Anpassen button.
#include "core/Clock.h"
#include "core/DateText.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramPath.h"
#include "tests/support/StateText.h"
#include "tests/support/TestFiles.h"
#include "tests/support/windows/Controls.h"
#include "tests/support/windows/KeyboardFocus.h"
#include "tests/support/windows/ModalDriver.h"
#include "tests/support/windows/WindowFixture.h"
#include "ui/controls/DatePicker.h"
#include "ui/controls/MaskedEdit.h"
#include "ui/controls/QtDates.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/NewHolidayDialog.h"
#include "ui/windows/SettingsEditor.h"
#include "ui/windows/VacationPeriodsDialog.h"
#include "ui/windows/WorkWeekDialog.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <sys/stat.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// Tuesday, 15.12.2026.
const DateValue Today = ToDateValue(2026y / December / 15);

// state with its holiday named name moved out and the holiday (name, day) added.
CountdownStateRecord With(CountdownStateRecord state, std::string_view removed, std::string_view added,
                          year_month_day day) {
    // The index found in the list from ValidFeiertage is used as the index into the state's table,
    // so the two must run in the same order. The removal comes before the append: with A, B, C in
    // the table, taking out B and adding D gives A, C, D, the same order as in the editor when D
    // is added first and B deleted afterwards. A name that no entry bears removes nothing.
    const auto entries = ValidFeiertage(state);
    if (const auto found = std::ranges::find(entries, removed, &FeiertagEntry::Name); found != entries.end())
        RemoveFeiertag(state, static_cast<std::size_t>(found - entries.begin()));
    AppendFeiertag(state, added, ToDateValue(day));
    return state;
}

// The rows come back in the order the list shows them, so a comparison with this result checks the
// sorting as well as the texts.
QStringList Lines(QComboBox* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->itemText(i);
    return lines;
}

// Adds a holiday through the new-holiday dialog; the editor must be open.
void AddHoliday(QWidget* editor, const QString& name, QDate day) {
    // The callback must be registered before the click below, because the click returns only once
    // the dialog is closed again. It copies name and day, so it does not depend on how long the
    // caller's arguments live.
    WhenModalOpens([=](QWidget* dialog) {
        QTest::keyClicks(Control<QLineEdit>(dialog, "FeiertagsNameEdit"), name);
        // The day is set directly here. Typing a day into the picker, with its refusals, is the
        // matter of typedHolidayLandsAsTyped.
        Control<DatePicker>(dialog, "Feiertags_DateTimePicker")->setDate(day);
        Control<QPushButton>(dialog, "OkBitBtn")->click();
    });
    Control<QPushButton>(editor, "FeiertagHinzufuegenButton")->click();
}

// The line a date picker shows.
QString Shown(DatePicker* picker) {
    // Reads the text of the line edit inside the picker and not its date(): a refused day such as
    // 31.04.2027 exists as text alone, since no QDate can hold it.
    return picker->findChild<QLineEdit*>()->text();
}

// A click into the middle of the picker's first part, as a person clicks into "30" to type a new day.
void ClickIntoTheDay(DatePicker* picker) {
    auto* edit = picker->findChild<QLineEdit*>();
    // The point lies 2 pixels past the width of the first character, so for "30.06.2027" about
    // where the 3 ends and the 0 begins. That is inside the day, whatever font the test runs with.
    const int x = edit->fontMetrics().horizontalAdvance(edit->text().left(1)) + 2;
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
}

// The action of button taken from within the focused picker as a person takes it: "Tab, Enter" (on
// to the next field, Enter there presses the default button), "Enter", "Alt" (the button's access key) or
// "click" (the mouse on the button).
void Act(DatePicker* picker, QPushButton* button, const QString& how) {
    // Any text other than the three compared here ends in the mouse click of the last branch, so a
    // misspelt way in a data row would run as a click.
    if (how == u"Tab, Enter") {
        QTest::keyClick(picker, Qt::Key_Tab);
        // The focus widget is asked for after the Tab has been handled, since Enter has to go to
        // the field that Tab led to and no longer to the picker.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (how == u"Enter") {
        QTest::keyClick(picker, Qt::Key_Return);
    } else if (how == u"Alt") {
        // The access key is the character after the ampersand: "&OK" gives O, and so Alt+O. Qt's
        // key codes for letters equal the codes of the capital letters, hence toUpper before the
        // cast. The button's text must contain an ampersand.
        const QString text = button->text();
        const QChar key = text.at(text.indexOf(u'&') + 1).toUpper();
        QTest::keyClick(picker, Qt::Key(key.unicode()), Qt::AltModifier);
        // An access key presses the button down, and clicks it as it comes up again.
        QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }));
    } else {
        // Without a position the click goes to the middle of the button. Unlike a call of click(),
        // it passes through the real mouse events, which can take the focus from the picker first.
        QTest::mouseClick(button, Qt::LeftButton);
    }
}
} // namespace

// Qt Test runs init and cleanup around each test function, and once more for each row of its _data
// function, so no row sees the file, state or window of another. A test usually calls start with
// the bytes of a settings file, works in the editor through edit, and then compares three places:
// the shared state, the labels of the main window, and the file on disk. Tests in which the editor
// closes by other means than a button at the end call WhenModalOpens themselves.
class TestSettingsEditor : public QObject {
    Q_OBJECT

    WindowFixture fixture_;
    // Works on the settings and the state that belong to fixture_: what the window changes is read
    // back through fixture_.state(). It therefore has to be gone before the fixture is stopped.
    std::unique_ptr<TFristuhrMainForm> form_;

    // The file is written before the window is built, so that the window starts from these values.
    // Tests that need something else at the file's path, such as a directory, build the window
    // themselves.
    void start(const QByteArray& settings) {
        fixture_.writeSettings(settings);
        form_ = std::make_unique<TFristuhrMainForm>(fixture_.settings(), fixture_.state(), false);
        form_->show();
    }

    // Opens the editor, lets inside work on it, and leaves it with the button named leaveWith.
    void edit(const std::function<void(QWidget*)>& inside, const char* leaveWith = "BitBtn1") {
        // The callback is set up before the click on Anpassen, which comes back only when the
        // editor has closed. Tests may thus capture locals by reference in inside and read the
        // results right after edit. A failed QCOMPARE in inside leaves just that function, so the
        // button named leaveWith is still pressed and the editor does not stay open.
        WhenModalOpens([=](QWidget* editor) {
            inside(editor);
            Control<QPushButton>(editor, leaveWith)->click();
        });
        Control<QPushButton>(form_.get(), "AnpassenBitBtn")->click();
    }

    // Three holidays whose order in the table differs from that in the list: the table has A, B,
    // C, the list shows B (01.12.), C (05.01.), A (24.12.). Seen from 15.12.2026 with the target
    // 29.12.2026, A alone lowers the count: B is past and C lies behind the target. That makes 10
    // workdays less 1 less 2 vacation days, 7.
    static QByteArray ThreeHolidays() {
        return "[Feiertage_Namen]\n1=A\n2=B\n3=C\n[Feiertage_Datum]\n1=24.12.2026\n2=01.12.2026\n3=05.01."
               "2027\n"
               "[Common]\nAnzahlFeiertage=3\nNurWerktage=1\nZielDatum=29.12.2026\nZielTagBeschr=Ziel\n"
               "AnzahlUrlaubstage=2\n";
    }

private Q_SLOTS:
    // The expected counts and the marks of past periods are worked out from this day, so it has to
    // be set before a window or dialog is built.
    void init() { fixture_.start(Today); }

    // The window goes first because it works on the fixture's settings and state. Qt Test calls
    // this after a failed or skipped test too, so a window left behind by an early return is also
    // cleared away.
    void cleanup() {
        form_.reset();
        fixture_.stop();
    }

    // Each edit reaches the file when it is made, so that a lost display (which ends the program at once)
    // loses nothing: a holiday added, one deleted, the editor's OK. The close finds nothing left to write.
    void editsReachTheFileWhenMade() {
        start(ThreeHolidays());
        // Reads and parses the file anew at every call, so the checks see what is on the disk at
        // that moment and not what the program holds in memory. A key that is missing gives an
        // empty text.
        const auto stored = [&](QStringView section, QStringView key) {
            return ProfileFile::fromBytes(ReadAll(fixture_.settingsFile())).value(section, key, {});
        };
        // The checks inside run while the editor is still open, so they show that adding and
        // deleting write at once and do not wait for OK. Silvester becomes entry 4; deleting A,
        // entry 1, moves B up to its place and takes the count from 4 back to 3.
        edit([&](QWidget* editor) {
            AddHoliday(editor, u"Silvester"_s, QDate(2026, 12, 31));
            QCOMPARE(stored(u"Feiertage_Namen", u"4"), u"Silvester"_s);
            QCOMPARE(stored(u"Common", u"AnzahlFeiertage"), u"4"_s);
            auto* list = Control<QComboBox>(editor, "FeiertageComboBox");
            // The line is looked up by its text, since a row of the list is no index into the
            // table: A is the table's first entry but stands behind 01.12. and 05.01. in the list.
            list->setCurrentIndex(list->findText(u"24.12.2026 (A)"_s));
            Control<QPushButton>(editor, "FeiertagLoeschenButton")->click();
            QCOMPARE(stored(u"Common", u"AnzahlFeiertage"), u"3"_s);
            QCOMPARE(stored(u"Feiertage_Namen", u"1"), u"B"_s);
            auto* description = Control<QLineEdit>(editor, "ZielTagBeschreibungsEdit");
            // The description opens with the cursor at its beginning, so without the End key the
            // words would be typed in front of "Ziel".
            QTest::keyClick(description, Qt::Key_End);
            QTest::keyClicks(description, u" und Neujahr"_s);
        });
        // The description is taken by OK, so this is checked after edit has pressed it.
        QCOMPARE(stored(u"Common", u"ZielTagBeschr"), u"Ziel und Neujahr"_s);

        const QByteArray path = QFile::encodeName(fixture_.settingsFile());
        // The inode and the modification time reveal a write that the contents would hide: a file
        // replaced by a new one gets another inode, and one written again in place gets another
        // time, even if the bytes are the same.
        struct stat before {};
        QCOMPARE(stat(path.constData(), &before), 0);
        form_->close();
        struct stat after {};
        QCOMPARE(stat(path.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        // No box may have been shown in the whole run, neither a question about saving nor an
        // error.
        QCOMPARE(fixture_.recorder().events, QStringList{});
    }

    // A save refused when an edit is made in the editor asks what is true there: the change stays in the
    // window, go on without saving or try again. It never ends the program, and once the user chose to go
    // on, the further changes of the session ask nothing; the close still asks.
    void refusedSaveOfAnEditAsks_data() {
        // How many times the recorder answers "try again" before it lets the program go on without
        // saving. Every answer of that kind leads to one more refused save and one more question,
        // so 2 retries make 3 questions.
        QTest::addColumn<int>("retries");
        QTest::newRow("go on") << 0;
        QTest::newRow("try again twice, then go on") << 2;
    }

    void refusedSaveOfAnEditAsks() {
        QFETCH(int, retries);
        // A directory at the path of the file makes reading and writing fail for any user, while
        // withdrawn permissions would not stop root. It must be in place before the window is
        // built, which is why start, which writes a file there, is not used.
        QVERIFY(QDir().mkdir(fixture_.settingsFile())); // cannot be read, so it is never replaced
        fixture_.recorder().retriesLeft = retries;
        form_ = std::make_unique<TFristuhrMainForm>(fixture_.settings(), fixture_.state(), false);
        form_->show();
        // Drops what was recorded while the window was built and shown, so that event 0 below is
        // the first question caused by an edit.
        fixture_.recorder().events.clear();
        bool editorOpenAfter = false;
        WhenModalOpens([&](QWidget* editor) {
            // The button that adds a holiday is enabled only while workdays are counted, and no
            // setting could be read here that would have switched them on.
            Control<QCheckBox>(editor, "WorkdaysOnlyCheckBox")->setChecked(true);
            AddHoliday(editor, u"Silvester"_s, QDate(2026, 12, 31));
            // The second holiday meets the same refused save but adds no question, because the
            // user has already chosen to go on. The count of questions below would be one higher
            // otherwise.
            AddHoliday(editor, u"Neujahr"_s, QDate(2027, 1, 1));
            // Kept in a variable because the editor is closed by the time the result is checked;
            // the value shows that refused saves did not close it.
            editorOpenAfter = editor->isVisible();
            Control<QPushButton>(editor, "AbbruchBitBtn")->click();
        });
        Control<QPushButton>(form_.get(), "AnpassenBitBtn")->click();
        const auto asked = [&](const QString& question) {
            // Counts the events that contain the question followed by " nach ", so the two kinds
            // of question, for going on and for closing, are counted apart.
            return fixture_.recorder().events.filter(question + u" nach "_s).size();
        };
        QCOMPARE(asked(u"go on without saving?"_s), retries + 1); // for the first holiday only
        // value(0) gives an empty text where nothing was recorded, so the check fails cleanly
        // instead of reading past the end of the list.
        QVERIFY(fixture_.recorder().events.value(0).contains(
            u"nach %1 kann nicht geschrieben werden"_s.arg(fixture_.settingsFile())));
        QVERIFY(editorOpenAfter);
        QVERIFY(form_->isVisible());
        QCOMPARE(asked(u"close without saving?"_s), 0);
        // Both holidays are still in the state although the editor was left by Abbrechen and no
        // save succeeded.
        QCOMPARE(fixture_.state().AnzahlFeiertage, 2); // the changes stay in the table
        // The recorder's answer has to be set before close, since the question is asked and
        // answered during that call. With it the window really closes.
        fixture_.recorder().closeWithoutSaving = true;
        form_->close(); // the close asks as ever
        QCOMPARE(asked(u"close without saving?"_s), 1);
        QVERIFY(!form_->isVisible());
        // The program has neither replaced nor removed what stood at its path. The test then takes
        // the directory away itself, before the fixture is stopped.
        QVERIFY(QFileInfo(fixture_.settingsFile()).isDir());
        QDir().rmdir(fixture_.settingsFile());
    }

    void editorAsDesigned() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        start({});
        edit([this](QWidget* editor) {
            QCOMPARE(editor->windowTitle(), u"Fristuhr: Tage-Eingabe-Editor"_s);
            QCOMPARE(editor->size(), QSize(345, 255));
            // The focus is given once the window is active, so asking for the focus widget before
            // that could find none.
            QVERIFY(QTest::qWaitForWindowActive(editor));
            QCOMPARE(QApplication::focusWidget(), Control<QWidget>(editor, "BitBtn1"));
            QVERIFY(Control<QPushButton>(editor, "BitBtn1")->isDefault());
            QCOMPARE(Control<QWidget>(editor, "UrlaubMaskEdit")->geometry(), QRect(161, 86, 65, 21));
            QCOMPARE(Control<QWidget>(editor, "FeiertageComboBox")->geometry(), QRect(161, 111, 177, 21));
            QCOMPARE(Control<QWidget>(editor, "ZielDatum_DateTimePicker")->toolTip(),
                     u"Datum, an dem \"Schluss\" ist ...."_s);
            // Tab order: OK, the panel's controls, Abbrechen, and round to OK.
            const QStringList expected{u"BitBtn1"_s,
                                       u"WorkdaysOnlyCheckBox"_s,
                                       u"WerktageButton"_s,
                                       u"UrlaubMaskEdit"_s,
                                       u"UrlaubszeitraeumeButton"_s,
                                       u"FeiertagHinzufuegenButton"_s,
                                       u"FeiertagLoeschenButton"_s,
                                       u"FeiertageComboBox"_s,
                                       u"ZielDatum_DateTimePicker"_s,
                                       u"ZielTagBeschreibungsEdit"_s,
                                       u"AbbruchBitBtn"_s,
                                       u"BitBtn1"_s};
            QStringList order;
            // The walk starts at OK and follows Qt's focus chain, which is a ring. Widgets without
            // a focus policy, without a name or with a name of Qt's own are passed over, such as
            // labels and the inner parts of a combo box. Disabled controls keep their focus policy
            // and so count as well. Ending on BitBtn1 again after the eleven controls shows that
            // no further named one lies between.
            QWidget* w = Control<QWidget>(editor, "BitBtn1");
            for (qsizetype i = 0; i < expected.size(); ++i, w = w->nextInFocusChain()) {
                while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty() ||
                       w->objectName().startsWith(u"qt_"_s))
                    w = w->nextInFocusChain();
                order << w->objectName();
            }
            QCOMPARE(order, expected);
            // Escape closes a QDialog by default; this editor has to stay open, so that a stray
            // key does not discard what was entered. The fixture's edit then leaves it with OK.
            QTest::keyClick(editor, Qt::Key_Escape);
            QVERIFY(editor->isVisible());
        });
    }

    // The work week and the vacation periods, each on a button beside the control it belongs to: changed
    // in their dialogs, kept by the editor until OK applies them with the other values, then counted and
    // written. Today Tuesday 15.12.2026, target Tuesday 29.12.2026, holiday Thursday 24.12.2026, 2 vacation
    // days: Monday to Friday 10 - 1 - 2 = 7; Monday to Thursday 8 - 1, less 21./22.12. - 2 = 3.
    void weekAndPeriodsApplyAtOk() {
        start(ThreeHolidays());
        QCOMPARE(Control<QLabel>(form_.get(), "TageLabel")->text(), u"7"_s);
        edit([this](QWidget* editor) {
            // The text on the button and its accessible description are both derived from the
            // chosen days. They have to follow a change made in the dialog at once, although the
            // state still holds the old week.
            auto* week = Control<QPushButton>(editor, "WerktageButton");
            QCOMPARE(week->text(), u"&Wochentage: Mo–Fr …"_s);
            QCOMPARE(week->accessibleDescription(), u"Werktage: Montag bis Freitag"_s);
            WhenModalOpens([](QWidget* dialog) {
                QCOMPARE(dialog->windowTitle(), u"Fristuhr: Wochentage"_s);
                // The boxes are numbered from Monday, Tag1, to Sunday, Tag7. Clearing Tag5 leaves
                // Monday to Thursday, which in the state is 0b0001111, with Monday as the lowest
                // bit.
                Control<QCheckBox>(dialog, "Tag5")->setChecked(false); // Friday
                Control<QPushButton>(dialog, "OkBitBtn")->click();
            });
            week->click();
            QCOMPARE(week->text(), u"&Wochentage: Mo–Do …"_s);
            QCOMPARE(week->accessibleDescription(), u"Werktage: Montag bis Donnerstag"_s);

            auto* periods = Control<QPushButton>(editor, "UrlaubszeitraeumeButton");
            QCOMPARE(periods->text(), u"&Zeiträume …"_s);
            WhenModalOpens([](QWidget* dialog) {
                // The later day goes into the first picker on purpose: the period is stored with
                // its days in order, as 21.12. to 22.12., and is not refused.
                Control<DatePicker>(dialog, "VonPicker")->setDate(QDate(2026, 12, 22));
                Control<DatePicker>(dialog, "BisPicker")->setDate(QDate(2026, 12, 21)); // the days between
                Control<QPushButton>(dialog, "HinzufuegenButton")->click();
                Control<QPushButton>(dialog, "OkBitBtn")->click();
            });
            periods->click();
            QCOMPARE(periods->text(), u"&Zeiträume (1) …"_s);
            QCOMPARE(periods->accessibleDescription(), u"Urlaubszeiträume: 21.12.2026 bis 22.12.2026"_s);
            // The editor already shows the new week and period on its buttons, yet the state must
            // be unchanged here: otherwise Abbrechen could not drop them.
            QCOMPARE(fixture_.state().Werktage, MondayToFriday); // nothing applied before OK
            QVERIFY(fixture_.state().Urlaubszeitraeume.empty());
        });
        QCOMPARE(fixture_.state().Werktage, WorkWeek(0b0001111));
        QCOMPARE(fixture_.state().Urlaubszeitraeume,
                 (std::vector<Urlaubszeitraum>{
                     {ToDateValue(2026y / December / 21), ToDateValue(2026y / December / 22)}}));
        // From Monday to Thursday, 16.12. to 29.12. has the 16th, 17th, 21st to 24th, 28th and
        // 29th, which is 8 days. The holiday on the 24th, the period on the 21st and 22nd and the
        // 2 single vacation days leave 3.
        QCOMPARE(Control<QLabel>(form_.get(), "TageLabel")->text(), u"3"_s);
        const ProfileFile file = ProfileFile::fromBytes(ReadAll(fixture_.settingsFile()));
        QCOMPARE(file.value(u"Common", u"Werktage", {}), u"Mo,Di,Mi,Do"_s);
        QCOMPARE(file.value(u"Common", u"Urlaubszeitraeume", {}), u"21.12.2026 bis 22.12.2026"_s);
    }

    // Abbrechen applies nothing of them: the editor's, or a dialog's (which leaves the editor's values).
    void weekAndPeriodsAbbrechen_data() {
        // The columns hold object names of buttons. They differ in the first letter: the button is
        // "AbbruchBitBtn" in the editor but "abbruchBitBtn" in its dialogs, so the two cannot be
        // exchanged.
        QTest::addColumn<QByteArray>("dialogsLeaveWith");
        QTest::addColumn<QByteArray>("editorLeavesWith");
        QTest::newRow("the editor's Abbrechen") << QByteArray("OkBitBtn") << QByteArray("AbbruchBitBtn");
        QTest::newRow("the dialogs' Abbrechen") << QByteArray("abbruchBitBtn") << QByteArray("BitBtn1");
    }

    void weekAndPeriodsAbbrechen() {
        QFETCH(QByteArray, dialogsLeaveWith);
        QFETCH(QByteArray, editorLeavesWith);
        start(ThreeHolidays());
        const QByteArray before = ReadAll(fixture_.settingsFile());
        edit(
            [&](QWidget* editor) {
                // The inner callbacks hold references to locals of the test. That works because
                // each click below returns only when its dialog has closed, and edit only when the
                // editor has.
                WhenModalOpens([&](QWidget* dialog) {
                    Control<QCheckBox>(dialog, "Tag1")->setChecked(false);
                    Control<QPushButton>(dialog, dialogsLeaveWith.constData())->click();
                });
                Control<QPushButton>(editor, "WerktageButton")->click();
                WhenModalOpens([&](QWidget* dialog) {
                    // Adds the period the pickers show when the dialog opens. Which days these are
                    // does not matter, since no period may reach the state in either row.
                    Control<QPushButton>(dialog, "HinzufuegenButton")->click();
                    Control<QPushButton>(dialog, dialogsLeaveWith.constData())->click();
                });
                Control<QPushButton>(editor, "UrlaubszeitraeumeButton")->click();
            },
            editorLeavesWith.constData());
        QCOMPARE(fixture_.state().Werktage, MondayToFriday);
        QVERIFY(fixture_.state().Urlaubszeitraeume.empty());
        const QByteArray after = ReadAll(fixture_.settingsFile());
        // The line break in front of "Werktage=" is needed: the file contains "NurWerktage=1",
        // which would match without it.
        QVERIFY(!after.contains("\nWerktage=") && !after.contains("Urlaubszeitraeume"));
        // The bytes are compared only where the editor itself was left by Abbrechen. In the other
        // row OK is pressed and applies the editor's values, so there the check is just that the
        // two keys have not appeared.
        if (editorLeavesWith == "AbbruchBitBtn")
            QCOMPARE(after, before);
        QCOMPARE(Control<QLabel>(form_.get(), "TageLabel")->text(), u"7"_s);
    }

    // They belong to workdays only, like the holiday controls; Alt+W and Alt+Z reach them from the keyboard.
    void weekAndPeriodsFollowTheCheckBox() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        start(ThreeHolidays());
        edit([this](QWidget* editor) {
            QVERIFY(QTest::qWaitForWindowActive(editor));
            // Each key is tried with a dialog of its own. The title tells which of the two buttons
            // was reached, so exchanged access keys would be noticed.
            for (const auto& [key, title] : {std::pair{Qt::Key_W, u"Fristuhr: Wochentage"_s},
                                             std::pair{Qt::Key_Z, u"Fristuhr: Urlaubszeiträume"_s}}) {
                QString opened;
                WhenModalOpens([&](QWidget* dialog) {
                    opened = dialog->windowTitle();
                    Control<QPushButton>(dialog, "abbruchBitBtn")->click();
                });
                editor->activateWindow(); // the offscreen platform gives the focus back to no window
                QVERIFY(QTest::qWaitForWindowActive(editor));
                QTest::keyClick(editor, key, Qt::AltModifier);
                // Waits instead of comparing at once, because an access key presses the button
                // first and clicks it a little later. The wait must also end before the next
                // round, since the callback writes to this round's variable.
                QTRY_COMPARE(opened, title);
            }
            // Clearing the box must disable both buttons, as their values have no effect when
            // every day is counted.
            Control<QCheckBox>(editor, "WorkdaysOnlyCheckBox")->setChecked(false);
            QVERIFY(!Control<QPushButton>(editor, "WerktageButton")->isEnabled());
            QVERIFY(!Control<QPushButton>(editor, "UrlaubszeitraeumeButton")->isEnabled());
        });
    }

    // A week needs a day: OK waits for one, and the dialog says why.
    void weekNeedsADay() {
        // The dialog is built on its own and is not shown, with Monday as its one workday.
        // isHidden is asked instead of isVisible because children of a dialog that is not shown
        // are never visible; isHidden tells whether the label itself has been hidden.
        TWerktageForm dialog(nullptr, WorkWeek(0b0000001));
        auto* ok = Control<QPushButton>(&dialog, "OkBitBtn");
        QVERIFY(ok->isEnabled());
        QVERIFY(Control<QLabel>(&dialog, "KeinTagLabel")->isHidden());
        // Clearing Monday leaves no day at all, so OK goes off and the label with the reason
        // appears. Checking Sunday, the highest of the seven bits, makes the week valid again.
        Control<QCheckBox>(&dialog, "Tag1")->setChecked(false);
        QVERIFY(!ok->isEnabled());
        QVERIFY(!Control<QLabel>(&dialog, "KeinTagLabel")->isHidden());
        Control<QCheckBox>(&dialog, "Tag7")->setChecked(true);
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog.week(), WorkWeek(0b1000000));
    }

    // The periods' list: earliest first, a period that is over marked, the same period once, at most
    // MaxUrlaubszeitraeume, the selected one removed.
    void periodsList() {
        // Builds a list with exactly one free place. The loop makes one period fewer than the
        // maximum, of three days each and a week apart, starting on 25.12.2026. One past period
        // then goes to the front and the last one is dropped, which leaves the number at the
        // maximum less one.
        std::vector<Urlaubszeitraum> periods;
        for (std::size_t i = 0; i + 1 < MaxUrlaubszeitraeume; ++i) {
            const DateValue from = Today + 10 + 7 * static_cast<double>(i);
            periods.push_back({from, from + 2});
        }
        periods.insert(periods.begin(), {Today - 10, Today});
        periods.pop_back();
        TUrlaubszeitraeumeForm dialog(nullptr, periods, Clock::Today() + 200);
        auto* list = Control<QListWidget>(&dialog, "ZeitraeumeListBox");
        auto* add = Control<QPushButton>(&dialog, "HinzufuegenButton");
        auto* remove = Control<QPushButton>(&dialog, "EntfernenButton");
        QCOMPARE(list->count(), int(MaxUrlaubszeitraeume) - 1);
        // The period ends today and is marked as over already, in keeping with the count, which
        // begins with tomorrow.
        QCOMPARE(list->item(0)->text(), u"05.12.2026 bis 15.12.2026 (vorbei)"_s);
        QCOMPARE(list->item(1)->text(), u"25.12.2026 bis 27.12.2026"_s);
        // Nothing is selected when the dialog opens, so there is nothing to remove yet.
        QVERIFY(!remove->isEnabled());

        Control<DatePicker>(&dialog, "VonPicker")->setDate(QDate(2026, 12, 25));
        Control<DatePicker>(&dialog, "BisPicker")->setDate(QDate(2026, 12, 27));
        // The pickers hold the days of row 1. Adding them must leave the count alone and move the
        // selection to that row, so that the user sees the period is there.
        add->click(); // listed already: selected, not added
        QCOMPARE(list->count(), int(MaxUrlaubszeitraeume) - 1);
        QCOMPARE(list->currentRow(), 1);
        Control<DatePicker>(&dialog, "VonPicker")->setDate(QDate(2026, 12, 16));
        Control<DatePicker>(&dialog, "BisPicker")->setDate(QDate(2026, 12, 16));
        // A period may be a single day. This one starts before 25.12. and is therefore put into
        // row 1, behind the past period, and selected there. It takes the last free place, so the
        // add button goes off and the label saying that the list is full appears.
        add->click();
        QCOMPARE(list->count(), int(MaxUrlaubszeitraeume));
        QCOMPARE(list->item(1)->text(), u"16.12.2026 bis 16.12.2026"_s);
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(!add->isEnabled()); // full
        QVERIFY(!Control<QLabel>(&dialog, "VollLabel")->isHidden());

        // Removing the past period brings the one of 16.12. to the front and frees a place, which
        // has to enable the add button again.
        list->setCurrentRow(0);
        remove->click();
        QCOMPARE(dialog.periods().size(), MaxUrlaubszeitraeume - 1);
        QCOMPARE(dialog.periods().front(),
                 (Urlaubszeitraum{ToDateValue(2026y / December / 16), ToDateValue(2026y / December / 16)}));
        QVERIFY(add->isEnabled());
    }

    // Enter in a date picker adds the period the pickers show and keeps the dialog open; Enter elsewhere
    // is the dialog's OK.
    void enterInAPickerAddsThePeriod_data() {
        // Return and the Enter key of the number pad have different key codes in Qt, and both have
        // to add. The rows also cover both pickers, one with each key.
        QTest::addColumn<QByteArray>("picker");
        QTest::addColumn<int>("key");
        QTest::newRow("vom, Return") << QByteArray("VonPicker") << int(Qt::Key_Return);
        QTest::newRow("bis, Enter") << QByteArray("BisPicker") << int(Qt::Key_Enter);
    }

    void enterInAPickerAddsThePeriod() {
        QFETCH(QByteArray, picker);
        QFETCH(int, key);
        TUrlaubszeitraeumeForm dialog(nullptr, {}, Clock::Today() + 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Control<DatePicker>(&dialog, "VonPicker")->setDate(QDate(2028, 1, 3));
        Control<DatePicker>(&dialog, "BisPicker")->setDate(QDate(2028, 1, 14));
        auto* focused = Control<DatePicker>(&dialog, picker.constData());
        focused->setFocus();
        // A real number pad sends its Enter with the keypad modifier, so the test sends it the
        // same way.
        QTest::keyClick(focused, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Return would normally press the dialog's default button and close it. Still being
        // visible shows that the picker took the key for itself; the period consists of both
        // pickers' days, whichever of them had the focus.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.periods(), (std::vector<Urlaubszeitraum>{{ToDateValue(2028y / January / 3),
                                                                  ToDateValue(2028y / January / 14)}}));
        QCOMPARE(Control<QListWidget>(&dialog, "ZeitraeumeListBox")->item(0)->text(),
                 u"03.01.2028 bis 14.01.2028"_s);
        // With the focus in the list the same key reaches the default button. The result becomes
        // Accepted, which is not a dialog's initial result, so the check cannot pass without the
        // key having worked.
        Control<QListWidget>(&dialog, "ZeitraeumeListBox")->setFocus();
        QTest::keyClick(Control<QListWidget>(&dialog, "ZeitraeumeListBox"), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void noTargetOpensAt12June2000AndOkMakesItTheTarget() {
        start({});
        edit([this](QWidget* editor) {
            // Without a target in the settings the picker still has to show some day, and OK takes
            // whatever it shows. The target is then long past, so the main window counts 0 and not
            // a negative number.
            QCOMPARE(Control<DatePicker>(editor, "ZielDatum_DateTimePicker")->date(), QDate(2000, 6, 12));
        });
        QCOMPARE(fixture_.state().ZielDatum, ToDateValue(2000y / June / 12));
        QCOMPARE(Control<MaskedEdit>(form_.get(), "ZielTagMaskEdit")->maskedText(), u"12.06.2000"_s);
        QCOMPARE(Control<QLabel>(form_.get(), "TageLabel")->text(), u"0"_s);
    }

    void okWithoutChangesChangesNothing() {
        start(ThreeHolidays());
        // Taken after the window has been built, so that it holds the settings as the program has
        // read them. The comparison at the end then covers the way into the editor's fields and
        // back out of them.
        const CountdownStateRecord before = StoredSettings(fixture_.state());
        edit([this](QWidget* editor) {
            QCOMPARE(Control<DatePicker>(editor, "ZielDatum_DateTimePicker")->date(), QDate(2026, 12, 29));
            // The field has three positions and shows the number at their right end, with blanks
            // before it: 2 appears as two blanks and the digit.
            QCOMPARE(Control<MaskedEdit>(editor, "UrlaubMaskEdit")->maskedText(), u"  2"_s);
            QVERIFY(Control<QCheckBox>(editor, "WorkdaysOnlyCheckBox")->isChecked());
            QCOMPARE(Control<QLineEdit>(editor, "ZielTagBeschreibungsEdit")->text(), u"Ziel"_s);
            QCOMPARE(Control<QComboBox>(editor, "FeiertageComboBox")->currentIndex(), 0);
        });
        QCOMPARE(StoredSettings(fixture_.state()), before);
    }

    // "&OK" hands every value the editor shows back to the state, and the main window shows the new line.
    void okAppliesEveryValue() {
        start(ThreeHolidays());
        // The expected record starts as a copy of the state before the edit, and just the four
        // values entered are changed in it. Comparing whole records thus also shows that the
        // holidays and the other settings were left alone.
        CountdownStateRecord expected = StoredSettings(fixture_.state());
        edit([this](QWidget* editor) {
            Control<QLineEdit>(editor, "ZielTagBeschreibungsEdit")->setText(u"Neujahr"_s);
            Control<MaskedEdit>(editor, "UrlaubMaskEdit")->setMaskedText(u"  9"_s);
            Control<DatePicker>(editor, "ZielDatum_DateTimePicker")->setDate(QDate(2027, 1, 1));
            Control<QCheckBox>(editor, "WorkdaysOnlyCheckBox")->setChecked(false);
        });
        expected.ZielTagBeschr = "Neujahr";
        expected.AnzahlUrlaubstage = 9;
        expected.ZielDatum = ToDateValue(2027y / January / 1);
        expected.NurWerktage = false;
        QCOMPARE(StoredSettings(fixture_.state()), expected);
        QCOMPARE(Control<QLabel>(form_.get(), "ZielTagBeschrLabel")->text(), u"Neujahr"_s);
        // With workdays off, neither holidays nor the 9 vacation days are taken off: 16 days from
        // 16.12. to 31.12. and the first of January make 17.
        QCOMPARE(Control<QLabel>(form_.get(), "TageLabel")->text(), u"17"_s); // 16.12.2026 to 01.01.2027
    }

    void abbrechenKeepsHolidayChangesAndNothingElse() {
        start(ThreeHolidays());
        const CountdownStateRecord before = StoredSettings(fixture_.state());
        edit(
            [](QWidget* editor) {
                Control<QLineEdit>(editor, "ZielTagBeschreibungsEdit")->setText(u"anders"_s);
                Control<MaskedEdit>(editor, "UrlaubMaskEdit")->setMaskedText(u"  9"_s);
                Control<DatePicker>(editor, "ZielDatum_DateTimePicker")->setDate(QDate(2030, 1, 1));
                // Adding and deleting holidays apply at once and so outlast Abbrechen, while the
                // fields set above are dropped. The workdays box is cleared last because the
                // holiday controls are disabled without it.
                AddHoliday(editor, u"D"_s, QDate(2026, 12, 17));
                Control<QComboBox>(editor, "FeiertageComboBox")->setCurrentIndex(0); // "01.12.2026 (B)"
                Control<QPushButton>(editor, "FeiertagLoeschenButton")->click();
                Control<QCheckBox>(editor, "WorkdaysOnlyCheckBox")->setChecked(false);
            },
            "AbbruchBitBtn");
        // The whole record is compared, so the description, the vacation days, the target and the
        // workdays setting must all be as before, with B gone and D at the end of the table.
        QCOMPARE(StoredSettings(fixture_.state()), With(before, "B", "D", 2026y / December / 17));
        // 16.-29.12.2026: 10 workdays, less 24.12. and 17.12., less 2 vacation days.
        QCOMPARE(Control<QLabel>(form_.get(), "TageLabel")->text(), u"6"_s);
    }

    // Blanks are left out and do not count as zeros: "5", blank, "3" is 53, not 503. Three blanks
    // are 0, and 255 is the largest number taken.
    void vacationField_data() {
        QTest::addColumn<QString>("field"); // what the field shows, a blank for an empty position
        QTest::addColumn<int>("urlaub");    // -1: refused
        QTest::newRow("5, blank, 3") << u"5 3"_s << 53;
        QTest::newRow("blank, 1, 2") << u" 12"_s << 12;
        QTest::newRow("three blanks") << u"   "_s << 0;
        QTest::newRow("leading zeros") << u"007"_s << 7;
        QTest::newRow("255") << u"255"_s << 255;
        QTest::newRow("256") << u"256"_s << -1;
        QTest::newRow("999") << u"999"_s << -1;
    }

    void vacationField() {
        QFETCH(QString, field);
        QFETCH(int, urlaub);
        // The stored number is 4, which no row expects, so a field whose value was not taken over
        // would be noticed.
        start("[Common]\nZielDatum=29.12.2026\nNurWerktage=1\nAnzahlUrlaubstage=4\n");
        edit([&](QWidget* editor) {
            auto* edit = Control<MaskedEdit>(editor, "UrlaubMaskEdit");
            QVERIFY(edit->setMaskedText(field));
            if (urlaub < 0) {
                // OK with too large a number must show one error and keep the editor open. The
                // field is then set to 1, because edit presses OK once more afterwards and would
                // otherwise be refused again; hence the 1 expected at the end.
                Control<QPushButton>(editor, "BitBtn1")->click();
                QVERIFY(editor->isVisible());
                QCOMPARE(fixture_.recorder().events.size(), 1);
                QVERIFY(fixture_.recorder().events.front().startsWith(
                    u"Fehler: Bitte geben Sie höchstens 255 Urlaubstage an"_s));
                edit->setMaskedText(u"  1"_s);
            }
        });
        QCOMPARE(int(fixture_.state().AnzahlUrlaubstage), urlaub < 0 ? 1 : urlaub);
    }

    void clearedVacationFieldIsZero() {
        start("[Common]\nZielDatum=29.12.2026\nNurWerktage=1\nAnzahlUrlaubstage=4\n");
        edit([this](QWidget* editor) {
            auto* edit = Control<MaskedEdit>(editor, "UrlaubMaskEdit");
            // Clears the field twice, with Delete as it opened and with Backspace after typing 12.
            // Both times its positions become blanks, and OK reads these as 0 instead of keeping
            // the stored 4.
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QCOMPARE(edit->maskedText(), u"   "_s);
            QTest::keyClicks(edit, u"12"_s);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
        });
        QCOMPARE(fixture_.state().AnzahlUrlaubstage, 0);
    }

    // The table holds 30 holidays at most. The rows stand for an empty table, one with a single
    // free place, and a full one.
    void enablingRule_data() {
        QTest::addColumn<int>("holidays");
        QTest::newRow("none") << 0;
        QTest::newRow("29") << 29;
        QTest::newRow("30") << 30;
    }

    void enablingRule() {
        QFETCH(int, holidays);
        QByteArray settings = "[Common]\nNurWerktage=0\nAnzahlFeiertage=" + QByteArray::number(holidays) +
                              "\n[Feiertage_Datum]\n";
        // The holidays fall on the 1st to the 30th of January 2027, so that all the entries are
        // valid and different days. They need no names.
        for (int i = 1; i <= holidays; ++i)
            settings += QByteArray::number(i) + "=" + QByteArray::number(i) + ".1.2027\n";
        start(settings);
        edit([&](QWidget* editor) {
            auto* box = Control<QCheckBox>(editor, "WorkdaysOnlyCheckBox");
            auto* add = Control<QPushButton>(editor, "FeiertagHinzufuegenButton");
            const QList<QWidget*> others{Control<QWidget>(editor, "FeiertageComboBox"),
                                         Control<QWidget>(editor, "UrlaubMaskEdit"),
                                         Control<QWidget>(editor, "FeiertagLoeschenButton")};
            // Deleting, the list and the vacation field follow the workdays box alone; adding
            // needs a free place in the table as well. The box is switched twice, so that the rule
            // is seen to hold on every change and not just when the editor opens.
            auto enabled = [&](bool on, bool addOn) {
                for (QWidget* w : others)
                    QCOMPARE(w->isEnabled(), on);
                QCOMPARE(add->isEnabled(), addOn);
            };
            enabled(false, false);
            box->setChecked(true);
            enabled(true, holidays < 30);
            box->setChecked(false);
            enabled(false, false);
            box->setChecked(true);
            enabled(true, holidays < 30);
            // Deleting from the full table must enable the add button at once, without the box
            // being touched.
            if (holidays == 30) {
                Control<QPushButton>(editor, "FeiertagLoeschenButton")->click();
                QVERIFY(add->isEnabled());
            }
            // At this point both the row with 29 and the row with 30 have 29 holidays left, the
            // latter after its deletion. One more fills the table to 30 and has to disable adding.
            if (holidays >= 29) {
                AddHoliday(editor, u"X"_s, QDate(2027, 2, 1));
                QVERIFY(!add->isEnabled());
                QCOMPARE(fixture_.state().AnzahlFeiertage, 30);
            }
        });
    }

    void deleteWithNothingSelectedChangesNothing() {
        start(ThreeHolidays());
        edit([this](QWidget* editor) {
            auto* list = Control<QComboBox>(editor, "FeiertageComboBox");
            auto* remove = Control<QPushButton>(editor, "FeiertagLoeschenButton");
            // The editor opens with the first line selected, so the first click deletes 01.12.2026
            // (B). After it no line is selected, and the second click must find nothing to delete
            // instead of taking some other entry.
            remove->click();
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(list->currentText(), QString());
            const CountdownStateRecord after = StoredSettings(fixture_.state());
            remove->click();
            QCOMPARE(StoredSettings(fixture_.state()), after);
            QCOMPARE(list->count(), 2);
        });
    }

    void deleteWithAnEmptyListChangesNothing() {
        start("[Common]\nNurWerktage=1\n");
        edit([this](QWidget* editor) {
            // The button is enabled here, since workdays are on, although the list is empty. The
            // click must be harmless and leave the count at 0 instead of taking one off.
            Control<QPushButton>(editor, "FeiertagLoeschenButton")->click();
            QCOMPARE(fixture_.state().AnzahlFeiertage, 0);
        });
    }

    void deleteFromTheMiddleKeepsTheOrderDownToTheFile() {
        start(ThreeHolidays());
        edit([this](QWidget* editor) {
            auto* list = Control<QComboBox>(editor, "FeiertageComboBox");
            list->setCurrentIndex(0); // "01.12.2026 (B)", the table's second entry
            Control<QPushButton>(editor, "FeiertagLoeschenButton")->click();
        });
        // The editor is opened a second time, so its list is filled from the state afresh. This
        // shows that the deletion reached the table and did not just remove a line from the first
        // editor's list.
        edit([this](QWidget* editor) {
            QCOMPARE(Lines(Control<QComboBox>(editor, "FeiertageComboBox")),
                     (QStringList{u"05.01.2027 (C)"_s, u"24.12.2026 (A)"_s}));
        });
        form_->close();
        QFile file(fixture_.settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        // Deleting B moves C up to place 2, and the count becomes 2. The old third line stays in
        // the file, so C stands there twice; a reader has to go by AnzahlFeiertage and ignore what
        // lies beyond it.
        QVERIFY(saved.contains("[Feiertage_Namen]\n1=A\n2=C\n3=C\n"));
        QVERIFY(saved.contains("[Feiertage_Datum]\n1=24.12.2026\n2=05.01.2027\n3=05.01.2027\n"));
        QVERIFY(saved.contains("AnzahlFeiertage=2\n"));
    }

    void listIsSortedByDayOfTheMonthFirst() {
        start("[Common]\nNurWerktage=1\n");
        edit([this](QWidget* editor) {
            // The list is sorted by its text, which begins with the day: 05.01.2002 comes before
            // 24.12.2001 although it is the later date. The table keeps the order in which the
            // holidays were added, so Advent, first in the list, is the third entry of the state.
            AddHoliday(editor, u"Heiligabend"_s, QDate(2001, 12, 24));
            AddHoliday(editor, u"Neujahr"_s, QDate(2002, 1, 5));
            AddHoliday(editor, u"Advent"_s, QDate(2001, 12, 1));
            auto* list = Control<QComboBox>(editor, "FeiertageComboBox");
            QCOMPARE(Lines(list), (QStringList{u"01.12.2001 (Advent)"_s, u"05.01.2002 (Neujahr)"_s,
                                               u"24.12.2001 (Heiligabend)"_s}));
            QCOMPARE(list->currentIndex(), 0);
        });
        QCOMPARE(fixture_.state().Feiertage[2].Name, std::string("Advent"));
    }

    void addedHolidayLowersTheCount_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("OK") << QByteArray("BitBtn1");
        QTest::newRow("Abbrechen") << QByteArray("AbbruchBitBtn");
    }

    void addedHolidayLowersTheCount() {
        QFETCH(QByteArray, button);
        start("[Common]\nZielDatum=29.12.2026\nNurWerktage=1\n");
        // The workdays from 16.12. to 29.12.2026 are 3 in the first week, 5 in the second and 2 in
        // the third, 10 together. The holiday added below is a Friday among them, which makes 9
        // whichever button leaves the editor.
        QCOMPARE(Control<QLabel>(form_.get(), "TageLabel")->text(), u"10"_s);
        edit([this](QWidget* editor) { AddHoliday(editor, u"Weihnachten"_s, QDate(2026, 12, 25)); },
             button.constData());
        QCOMPARE(Control<QLabel>(form_.get(), "TageLabel")->text(), u"9"_s);
    }

    void longNameIsCutTo25Characters() {
        start("[Common]\nNurWerktage=1\n");
        edit([this](QWidget* editor) {
            // The name is 30 characters long. Its first 25 end exactly with "Einheit", so the
            // blank and the year are what is cut off.
            AddHoliday(editor, u"Tag der Deutschen Einheit 1990"_s, QDate(1990, 10, 3));
        });
        QCOMPARE(fixture_.state().Feiertage[0].Name, std::string("Tag der Deutschen Einheit"));
    }

    void unshowableTargetOpensAtTheNearestDay() {
        start("[Common]\nZielDatum=1.1.0050\n");
        edit([&](QWidget* editor) {
            // The earliest day the picker shows is 01.01.0100, so a target in the year 50 opens on
            // that day, and no message appears for it.
            QCOMPARE(Control<DatePicker>(editor, "ZielDatum_DateTimePicker")->date(), QDate(100, 1, 1));
            QCOMPARE(fixture_.recorder().events, QStringList{});
        });
    }

    // An empty name is allowed: OK adds the holiday without one. The last row types a name and
    // then leaves by Abbrechen, which must add nothing.
    void newHolidayDialog_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("name");
        QTest::newRow("Enter in the name edit") << true << u"Fronleichnam"_s;
        QTest::newRow("empty name") << true << QString();
        QTest::newRow("Abbrechen") << false << u"Fronleichnam"_s;
    }

    void newHolidayDialog() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        QFETCH(bool, ok);
        QFETCH(QString, name);
        start("[Common]\nNurWerktage=1\n");
        edit([&](QWidget* editor) {
            WhenModalOpens([&](QWidget* dialog) {
                QCOMPARE(dialog->windowTitle(), u"Fristuhr: Feiertag neu eingeben ..."_s);
                QCOMPARE(dialog->size(), QSize(272, 138));
                auto* nameEdit = Control<QLineEdit>(dialog, "FeiertagsNameEdit");
                // The name field has the focus as soon as the dialog is active, so typing can
                // begin without a click.
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                QCOMPARE(QApplication::focusWidget(), nameEdit);
                QCOMPARE(Control<DatePicker>(dialog, "Feiertags_DateTimePicker")->date(), QDate(2000, 6, 12));
                // Escape must not close this dialog either; if it did, the rest of the callback
                // would work on a closed dialog.
                QTest::keyClick(dialog, Qt::Key_Escape);
                QVERIFY(dialog->isVisible());
                QTest::keyClicks(nameEdit, name);
                // Return in the name field presses the dialog's default button, so the holiday is
                // added without the date being touched. It therefore gets the day the dialog opens
                // on, 12.06.2000.
                if (ok)
                    QTest::keyClick(nameEdit, Qt::Key_Return);
                else
                    Control<QPushButton>(dialog, "abbruchBitBtn")->click();
            });
            Control<QPushButton>(editor, "FeiertagHinzufuegenButton")->click();
        });
        QCOMPARE(fixture_.state().AnzahlFeiertage, ok ? 1 : 0);
        if (ok) {
            QCOMPARE(QString::fromStdString(fixture_.state().Feiertage[0].Name), name);
            QCOMPARE(fixture_.state().Feiertage[0].Datum, ToDateValue(2000y / June / 12));
        }
    }

    // The window manager's close button or Alt+F4 on a dialog: as "&Abbrechen", down to the recount.
    void closeRequestActsAsAbbrechen() {
        start(ThreeHolidays());
        const CountdownStateRecord before = StoredSettings(fixture_.state());
        // WhenModalOpens is called directly because edit would press a button on the editor
        // afterwards, while here the close request itself has to end it.
        WhenModalOpens([&](QWidget* editor) {
            // The flags ask for a title bar without a close button. A request to close can still
            // come from the window manager or the keyboard, and it is what close() stands in for
            // here.
            QCOMPARE(editor->windowFlags(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            Control<QLineEdit>(editor, "ZielTagBeschreibungsEdit")->setText(u"anders"_s);
            WhenModalOpens([&](QWidget* dialog) {
                QCOMPARE(dialog->windowFlags(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
                QTest::keyClicks(Control<QLineEdit>(dialog, "FeiertagsNameEdit"), u"D"_s);
                QVERIFY(dialog->close());
            });
            Control<QPushButton>(editor, "FeiertagHinzufuegenButton")->click();
            // Closing the holiday dialog must end that dialog alone and discard the name typed
            // into it; the editor behind it stays open.
            QVERIFY(editor->isVisible());
            QCOMPARE(fixture_.state().AnzahlFeiertage, 3); // the closed dialog added nothing
            AddHoliday(editor, u"D"_s, QDate(2026, 12, 17));
            QVERIFY(editor->close());
        });
        Control<QPushButton>(form_.get(), "AnpassenBitBtn")->click();
        // The holiday D, added through the dialog's OK, remains, while the description "anders" is
        // dropped, just as with the editor's Abbrechen. D falls on Thursday 17.12.2026, so the
        // count goes from 7 to 6.
        QCOMPARE(StoredSettings(fixture_.state()), With(before, {}, "D", 2026y / December / 17));
        QCOMPARE(Control<QLabel>(form_.get(), "TageLabel")->text(), u"6"_s); // recounted with D
    }

    // Enter presses the focused push button; anywhere else the default button, OK.
    void enterPressesTheFocusedButton_data() {
        // The last two columns tell which button Enter really pressed: the holiday dialog opens
        // for the add button, and the changed description is applied for OK. With Abbrechen
        // neither happens.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("holidayDialogOpens");
        QTest::addColumn<bool>("applied");
        QTest::newRow("Feiertag hinzufügen") << "FeiertagHinzufuegenButton" << true << false;
        QTest::newRow("Abbrechen") << "AbbruchBitBtn" << false << false;
        QTest::newRow("the description") << "ZielTagBeschreibungsEdit" << false << true;
    }

    void enterPressesTheFocusedButton() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        QFETCH(QString, focus);
        QFETCH(bool, holidayDialogOpens);
        QFETCH(bool, applied);
        start(ThreeHolidays());
        bool opened = false;
        // Enter may close the editor by itself, so the test opens it without edit and presses
        // Abbrechen only if it is still there. After the add button it is, and leaving that way
        // keeps the description from being applied.
        WhenModalOpens([&](QWidget* editor) {
            QVERIFY(QTest::qWaitForWindowActive(editor));
            Control<QLineEdit>(editor, "ZielTagBeschreibungsEdit")->setText(u"anders"_s);
            QWidget* focused = Control<QWidget>(editor, qPrintable(focus));
            focused->setFocus();
            // Set up in every row before the key is sent, so that a dialog opened by mistake would
            // also be noticed and closed.
            WhenModalOpens([&](QWidget* dialog) {
                opened = true;
                Control<QPushButton>(dialog, "abbruchBitBtn")->click();
            });
            QTest::keyClick(focused, Qt::Key_Return);
            if (editor->isVisible())
                Control<QPushButton>(editor, "AbbruchBitBtn")->click();
        });
        Control<QPushButton>(form_.get(), "AnpassenBitBtn")->click();
        QCOMPARE(opened, holidayDialogOpens);
        QCOMPARE(fixture_.state().ZielTagBeschr == "anders", applied);
    }

    // A date picker is one tab stop; its parts are reached with the arrow keys.
    void datePickerIsOneTabStop() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        start(ThreeHolidays());
        edit([this](QWidget* editor) {
            QVERIFY(QTest::qWaitForWindowActive(editor));
            auto* picker = Control<DatePicker>(editor, "ZielDatum_DateTimePicker");
            picker->setFocus();
            // One Tab has to lead from the picker straight to the description. If the day, month
            // and year were tab stops of their own, the focus would still be inside the picker.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Control<QWidget>(editor, "ZielTagBeschreibungsEdit"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->window(), editor);
            // The focus may lie on the picker itself or on the line edit within it; both count as
            // the picker. One more Shift+Tab must then lead out of it, to the holiday list.
            QVERIFY(QApplication::focusWidget() == picker || QApplication::focusWidget()->parent() == picker);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), Control<QWidget>(editor, "FeiertageComboBox"));

            picker->setFocus();
            const QDate before = picker->date();
            // Home goes to the first part, so Up changes the date there. Twelve steps to the right
            // are more than the picker has parts, and they must stop at the last one, the year: Up
            // then adds exactly one year.
            QTest::keyClick(picker, Qt::Key_Home);
            QTest::keyClick(picker, Qt::Key_Up); // the first part
            const QDate first = picker->date();
            QVERIFY(first != before);
            for (int i = 0; i < 12; ++i)
                QTest::keyClick(picker, Qt::Key_Right); // to the last part
            QTest::keyClick(picker, Qt::Key_Up);
            QCOMPARE(picker->date(), first.addYears(1));
        });
    }

    // The part that Up and Down change is always shown selected; digits overwrite it; no other text, no
    // paste and no deletion gets into the picker.
    void datePickerShowsItsPart() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        start(ThreeHolidays());
        edit([this](QWidget* editor) {
            QVERIFY(QTest::qWaitForWindowActive(editor));
            auto* picker = Control<DatePicker>(editor, "ZielDatum_DateTimePicker");
            picker->setDate(QDate(2026, 12, 29));
            picker->setFocus();
            // Reads the selection from the line edit inside the picker, that is, what the user
            // sees marked. It is compared with the text of the part that Up and Down would change,
            // so the two cannot drift apart.
            const auto selected = [picker] { return picker->findChild<QLineEdit*>()->selectedText(); };
            QTest::keyClick(picker, Qt::Key_Home);
            QCOMPARE(picker->currentSectionIndex(), 0);
            QCOMPARE(selected(), picker->sectionText(picker->sectionAt(0)));
            QTest::keyClick(picker, Qt::Key_Right);
            QCOMPARE(picker->currentSectionIndex(), 1);
            QCOMPARE(selected(), picker->sectionText(picker->sectionAt(1))); // seen at once, not after three
            QTest::keyClick(picker, Qt::Key_Up);
            QCOMPARE(selected(), picker->sectionText(picker->sectionAt(1)));
            QTest::keyClick(picker, Qt::Key_End);
            QCOMPARE(picker->currentSectionIndex(), picker->sectionCount() - 1);
            QTest::keyClick(picker, Qt::Key_Left);
            QCOMPARE(picker->currentSectionIndex(), picker->sectionCount() - 2);

            // Sets the day back, since Up has changed the month before. The day part is then made
            // current and selected, so that the digits typed next replace it: 29 becomes 15.
            picker->setDate(QDate(2026, 12, 29));
            picker->setCurrentSection(QDateTimeEdit::DaySection);
            picker->setSelectedSection(QDateTimeEdit::DaySection);
            QTest::keyClicks(picker, u"15"_s);
            QCOMPARE(picker->findChild<QLineEdit*>()->text(), u"15.12.2026"_s);
            // Neither the deletions, nor a letter, nor the paste of another date may change
            // anything. The check after the Tab still expects 15.12.2026, which comes from the two
            // digits alone.
            QTest::keyClick(picker, Qt::Key_Backspace);
            QTest::keyClick(picker, Qt::Key_Delete);
            QTest::keyClicks(picker, u"x"_s);
            QApplication::clipboard()->setText(u"01.01.2030"_s);
            QTest::keyClick(picker, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Tab); // leaving the picker takes what it holds
            QCOMPARE(picker->date(), QDate(2026, 12, 15));
        });
    }

    // A date typed as people type it, its parts apart by a separator, goes into the picker part by part;
    // the focus stays in it until Tab; a year of two digits is this century's.
    void datePickerTakesSeparators_data() {
        // A separator ends a part early: in "1.3.2027" the first dot makes the day 01 and the
        // second the month 03. The last row ends with a separator that has no part after it; it
        // must not push the focus out of the picker.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("day");
        QTest::newRow("dots, two-digit year") << u"30.06.27"_s << QDate(2027, 6, 30);
        QTest::newRow("dots, one digit each") << u"1.3.2027"_s << QDate(2027, 3, 1);
        QTest::newRow("slashes") << u"12/03/2027"_s << QDate(2027, 3, 12);
        QTest::newRow("dashes") << u"24-12-2030"_s << QDate(2030, 12, 24);
        QTest::newRow("commas") << u"5,8,2029"_s << QDate(2029, 8, 5);
        QTest::newRow("blanks") << u"14 01 2028"_s << QDate(2028, 1, 14);
        QTest::newRow("a separator at the end") << u"30.06.2067."_s << QDate(2067, 6, 30);
    }

    void datePickerTakesSeparators() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        QFETCH(QString, typed);
        QFETCH(QDate, day);
        start(ThreeHolidays());
        edit([&](QWidget* editor) {
            QVERIFY(QTest::qWaitForWindowActive(editor));
            auto* picker = Control<DatePicker>(editor, "ZielDatum_DateTimePicker");
            auto* description = Control<QLineEdit>(editor, "ZielTagBeschreibungsEdit");
            const QString before = description->text();
            // Starts from a date different from each date typed, and from its first part, so that
            // every part in the result comes from the keys.
            picker->setDate(QDate(2030, 6, 30));
            picker->setFocus();
            QTest::keyClick(picker, Qt::Key_Home);
            QTest::keyClicks(picker, typed);
            // Checked before the Tab: the picker must keep the focus after the last digit or
            // separator. The description is compared below because characters that ran on into the
            // next field would show up there.
            QVERIFY(picker->hasFocus());
            QTest::keyClick(editor, Qt::Key_Tab);
            QCOMPARE(picker->date(), day);
            QCOMPARE(description->text(), before);
        });
    }

    // The picker's right-button menu cuts, pastes and deletes nothing (a pasted text is free text); it
    // copies, and steps the selected part.
    void datePickerMenuPastesNothing() {
        start(ThreeHolidays());
        edit([this](QWidget* editor) {
            auto* picker = Control<DatePicker>(editor, "ZielDatum_DateTimePicker");
            picker->setDate(QDate(2026, 12, 29));
            picker->setCurrentSection(QDateTimeEdit::DaySection);
            QApplication::clipboard()->setText(u"01.01.2030"_s);
            const auto openMenu = [picker](const std::function<void(QMenu*)>& use) {
                bool used = false;
                // The menu runs an event loop of its own while it is open, and sendEvent does not
                // return until it closes. The timer is therefore started first and fires inside
                // that loop. The function passed in has to close the menu; used shows that it ran
                // before sendEvent came back, which also keeps the references valid.
                QTimer::singleShot(0, picker, [&] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    QVERIFY(menu);
                    use(menu);
                    used = true;
                });
                QContextMenuEvent event(QContextMenuEvent::Mouse, {10, 10},
                                        picker->mapToGlobal(QPoint(10, 10)));
                QApplication::sendEvent(picker, &event);
                QVERIFY(used);
            };
            QStringList texts;
            openMenu([&](QMenu* menu) {
                for (const QAction* action : menu->actions())
                    texts << action->text();
                menu->close();
            });
            // Qt puts the shortcut behind a tab in the action's text, so only the part before it
            // is compared. Looking the word up in the translation lets the check work in whatever
            // language Qt's texts are loaded.
            const auto has = [&](const char* qtText) {
                return std::ranges::any_of(texts, [&](const QString& text) {
                    return text.section(u'\t', 0, 0) == QCoreApplication::translate("QLineEdit", qtText);
                });
            };
            QVERIFY2(has("&Copy") && has("Select All"), qPrintable(texts.join(u',')));
            for (const char* taken : {"Cu&t", "&Paste", "Delete"})
                QVERIFY2(!has(taken), taken);
            openMenu([](QMenu* menu) {
                const QList<QAction*> actions = menu->actions();
                // The last two actions are the steps, up before down, so the one before the last
                // is taken. With the day part selected it moves 29.12. to 30.12.
                menu->setActiveAction(actions.at(actions.size() - 2)); // step up
                QTest::keyClick(menu, Qt::Key_Return);
            });
            QCOMPARE(picker->date(), QDate(2026, 12, 30));
        });
    }

    // F4 and Alt+Down open a date picker's calendar, as on Windows, and the calendar works from the
    // keyboard: the arrows move the day, Page Down the month, Enter takes the day; Escape puts back the
    // day it was opened on.
    void datePickerCalendarFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }

    void datePickerCalendarFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        start(ThreeHolidays());
        edit([&](QWidget* editor) {
            QVERIFY(QTest::qWaitForWindowActive(editor));
            auto* picker = Control<DatePicker>(editor, "ZielDatum_DateTimePicker");
            picker->setFocus();
            QCOMPARE(picker->date(), QDate(2026, 12, 29));
            // Looks for the calendar anew at each call, since it need not exist before it is
            // opened for the first time.
            const auto calendar = [&] { return picker->findChild<QCalendarWidget*>(); };

            QTest::keyClick(picker, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(calendar());
            QTRY_VERIFY(calendar()->isVisible());
            // The keys below go to whatever has the focus, so the test first waits until the
            // calendar has it; sent too early, they would change the picker itself.
            QTRY_VERIFY(calendar()->window()->isActiveWindow() || calendar()->hasFocus());
            // Right moves 29.12.2026 to 30.12., Page Down moves that to 30.01.2027, and Return
            // takes the day and closes the calendar.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(!calendar()->isVisible());
            QCOMPARE(picker->date(), QDate(2027, 1, 30));

            // The second time Right moves to 31.01., and Escape must bring back 30.01.2027, the
            // day the calendar was opened on, not the one from before the first opening.
            QTest::keyClick(picker, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QTRY_VERIFY(calendar()->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!calendar()->isVisible());
            QCOMPARE(picker->date(), QDate(2027, 1, 30));
            QVERIFY(editor->isVisible()); // Escape left the calendar, not the editor
        });
    }

    // A date typed over any day the picker shows lands as typed: its parts are taken together (at Tab,
    // Enter, an access key or a click), never each against the month shown before. A day that does not
    // exist is refused with its reason, stays in the field as typed, and saves nothing until it is mended.
    void typedTargetLandsAsTyped_data() {
        // Each row starts from the day in target and types over it. The rows without a refusal
        // include days that the month shown before does not have, such as 31.12. over June or
        // 29.02.2028 over February 2027; these fail if the day is checked before the month and
        // year have been typed.
        QTest::addColumn<QString>("target"); // in the file, and so shown when typing begins
        QTest::addColumn<QString>("into");   // how the picker is reached: a click into its day, or a key
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");     // how OK is reached: see Act
        QTest::addColumn<QString>("refusal"); // the box, empty where the day typed is taken
        QTest::addColumn<QString>("mended");  // typed into the day part after the refusal
        QTest::addColumn<QDate>("saved");
        QTest::newRow("Silvester over June, Tab")
            << u"30.06.2027"_s << u"click"_s << u"31.12.27"_s << u"Tab, Enter"_s << QString() << QString()
            << QDate(2027, 12, 31);
        QTest::newRow("Silvester over June, Shift+Tab into it")
            << u"30.06.2027"_s << u"Shift+Tab"_s << u"31.12.27"_s << u"Enter"_s << QString() << QString()
            << QDate(2027, 12, 31);
        QTest::newRow("31 January over June, Enter")
            << u"30.06.2027"_s << u"click"_s << u"31.1.28"_s << u"Enter"_s << QString() << QString()
            << QDate(2028, 1, 31);
        QTest::newRow("29 February 2028 over February 2027, Alt+O")
            << u"28.02.2027"_s << u"click"_s << u"29.02.2028"_s << u"Alt"_s << QString() << QString()
            << QDate(2028, 2, 29);
        QTest::newRow("31 May over the 30th, click on OK")
            << u"30.05.2027"_s << u"click"_s << u"31.05.2027"_s << u"click"_s << QString() << QString()
            << QDate(2027, 5, 31);
        // The parts that were not typed keep what they showed: 15 over 30.06.2027 is 15.06.2027.
        QTest::newRow("a day alone, over a month it fits")
            << u"30.06.2027"_s << u"click"_s << u"15"_s << u"Enter"_s << QString() << QString()
            << QDate(2027, 6, 15);
        // Only the day is mended: 30 replaces the 31, while the month and year typed before
        // remain, which gives 30.04.2027.
        QTest::newRow("31 April, Enter")
            << u"30.06.2027"_s << u"click"_s << u"31.4.27"_s << u"Enter"_s
            << u"Den 31.04.2027 gibt es nicht: der April hat 30 Tage. Bitte korrigieren Sie das Datum."_s
            << u"30"_s << QDate(2027, 4, 30);
        QTest::newRow("29 February 2027, Tab")
            << u"30.06.2027"_s << u"click"_s << u"29.02.2027"_s << u"Tab, Enter"_s
            << u"Den 29.02.2027 gibt es nicht: der Februar 2027 hat 28 Tage. Bitte korrigieren Sie das "
               u"Datum."_s
            << u"28"_s << QDate(2027, 2, 28);
        // The month and year come from the date shown before, so the refusal names 31.06.2027
        // although just "31" was typed.
        QTest::newRow("the 31st alone over June, click")
            << u"30.06.2027"_s << u"click"_s << u"31"_s << u"click"_s
            << u"Den 31.06.2027 gibt es nicht: der Juni hat 30 Tage. Bitte korrigieren Sie das Datum."_s
            << u"1"_s << QDate(2027, 6, 1);
        // A month that does not exist is told apart from a day that does not. Typing "1.12" mends
        // both the day and the month and keeps the year.
        QTest::newRow("month 13, Alt+O")
            << u"30.06.2027"_s << u"click"_s << u"1.13.2027"_s << u"Alt"_s
            << u"Den 01.13.2027 gibt es nicht: ein Jahr hat 12 Monate. Bitte korrigieren Sie das Datum."_s
            << u"1.12"_s << QDate(2027, 12, 1);
        QTest::newRow("the 0th, Enter")
            << u"30.06.2027"_s << u"click"_s << u"00.07.2027"_s << u"Enter"_s
            << u"Den 00.07.2027 gibt es nicht: ein Monat beginnt mit dem 1. Bitte korrigieren Sie das Datum."_s
            << u"7"_s << QDate(2027, 7, 7);
    }

    void typedTargetLandsAsTyped() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        QFETCH(QString, target);
        QFETCH(QString, into);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, refusal);
        QFETCH(QString, mended);
        QFETCH(QDate, saved);
        start("[Common]\nNurWerktage=1\nZielDatum=" + target.toLatin1() + "\n");
        // Called directly instead of through edit, because pressing OK is part of what each row
        // tests, and the editor has to close through Act.
        WhenModalOpens([&](QWidget* editor) {
            QVERIFY(QTest::qWaitForWindowActive(editor));
            auto* picker = Control<DatePicker>(editor, "ZielDatum_DateTimePicker");
            auto* ok = Control<QPushButton>(editor, "BitBtn1");
            if (into == u"click") {
                ClickIntoTheDay(picker);
            } else {
                // Comes into the picker backwards from the field after it. Entered this way it
                // must still begin with the day, or the first digits typed would land in the year.
                auto* next = Control<QLineEdit>(editor, "ZielTagBeschreibungsEdit");
                next->setFocus();
                QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
            }
            QVERIFY(picker->hasFocus());
            QTest::keyClicks(picker, typed);
            Act(picker, ok, how);
            if (!refusal.isEmpty()) {
                // Exactly one box, with the text of the row. The exact comparison also shows that
                // typing the parts one by one caused no message before OK was reached.
                QCOMPARE(fixture_.recorder().events, QStringList{u"Fehler: "_s + refusal});
                QVERIFY(editor->isVisible());
                QVERIFY(picker->holdsNoDay());
                // Only the beginning is compared, as long as the text typed: after "31" alone, the
                // month and year shown before still follow it.
                QCOMPARE(Shown(picker).left(typed.size()), typed); // as typed, not another day
                QVERIFY(picker->hasFocus());                       // where it is to be mended
                // The refused day must not have reached the file, so the old target is still in
                // it.
                QCOMPARE(ReadAll(fixture_.settingsFile()).contains("ZielDatum=" + target.toLatin1()), true);
                ClickIntoTheDay(picker);
                QTest::keyClicks(picker, mended);
                // The mended date goes the same way to OK as the refused one, so a refusal must
                // not leave that way blocked.
                Act(picker, ok, how);
            }
            // Waits because the click of an access key can be handled after the key event itself
            // has returned.
            QTRY_VERIFY(!editor->isVisible());
        });
        Control<QPushButton>(form_.get(), "AnpassenBitBtn")->click();
        QCOMPARE(fixture_.state().ZielDatum, ToDateValue(saved));
        QVERIFY(ReadAll(fixture_.settingsFile())
                    .contains("ZielDatum=" + saved.toString(u"dd.MM.yyyy").toLatin1()));
        // A date taken at once shows no box, and a refused one shows a single box in all: the
        // mended date must not cause another.
        QCOMPARE(fixture_.recorder().events.size(), refusal.isEmpty() ? 0 : 1);
    }

    // The new holiday's day too: typed over the day the dialog opens on (12.06.2000), it lands as typed;
    // a day that does not exist is refused, and the dialog stays open.
    void typedHolidayLandsAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QDate>("added"); // invalid: none
        QTest::newRow("Silvester, two-digit year") << u"31.12.27"_s << QString() << QDate(2027, 12, 31);
        QTest::newRow("29 February 2028") << u"29.2.2028"_s << QString() << QDate(2028, 2, 29);
        QTest::newRow("31 April")
            << u"31.04.2027"_s
            << u"Den 31.04.2027 gibt es nicht: der April hat 30 Tage. Bitte korrigieren Sie das Datum."_s
            << QDate();
    }

    void typedHolidayLandsAsTyped() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QDate, added);
        start("[Common]\nNurWerktage=1\nZielDatum=30.06.2027\n");
        edit([&](QWidget* editor) {
            WhenModalOpens([&](QWidget* dialog) {
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                // The name goes to whatever has the focus when the dialog opens, and Tab leads
                // from there to the picker, so the holiday is entered with the keyboard alone.
                QTest::keyClicks(QApplication::focusWidget(), u"Silvester"_s);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                auto* picker = Control<DatePicker>(dialog, "Feiertags_DateTimePicker");
                QVERIFY(picker->hasFocus());
                QTest::keyClicks(picker, typed);
                // Return both ends the typing and presses the dialog's OK, so the last part, the
                // year, has to be taken before the holiday is read from the picker.
                QTest::keyClick(picker, Qt::Key_Return);
                if (!refusal.isEmpty()) {
                    QVERIFY(dialog->isVisible());
                    QCOMPARE(fixture_.recorder().events, QStringList{u"Fehler: "_s + refusal});
                    // The whole text is as typed, since all three parts were typed in full. The
                    // dialog is then left by Abbrechen, as a refused day keeps it open, and no
                    // holiday may have been added.
                    QCOMPARE(Shown(picker), typed);
                    Control<QPushButton>(dialog, "abbruchBitBtn")->click();
                }
            });
            Control<QPushButton>(editor, "FeiertagHinzufuegenButton")->click();
        });
        const auto entries = ValidFeiertage(fixture_.state());
        // Counts the valid holidays in the state after the editor has closed: one where a day was
        // expected, none after the refusal.
        QCOMPARE(entries.size(), std::size_t(added.isValid() ? 1 : 0));
        if (added.isValid())
            QCOMPARE(entries.front().Datum, ToDateValue(added));
    }

    // A period typed into "vom" and "bis" is added the same by Enter, by Alt+H and by a click on
    // "Hinzufügen": the year typed last is taken before the period is.
    void typedPeriodLandsAsTyped_data() {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("line");
        // Runs both periods with each of the three ways. "Tab, Enter" is left out: it would press
        // the default button from the next field, and in this dialog that means OK and not adding.
        for (const QString& how : {u"Enter"_s, u"Alt"_s, u"click"_s}) {
            QTest::addRow("over the turn of the year, %s", qPrintable(how))
                << u"27.12.27"_s << u"7.1.28"_s << how << u"27.12.2027 bis 07.01.2028"_s;
            QTest::addRow("December 2026, %s", qPrintable(how))
                << u"1.12.26"_s << u"20.12.26"_s << how << u"01.12.2026 bis 20.12.2026"_s;
        }
    }

    void typedPeriodLandsAsTyped() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QString, how);
        QFETCH(QString, line);
        TUrlaubszeitraeumeForm dialog(nullptr, {}, Clock::Today() + 800);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* vonPicker = Control<DatePicker>(&dialog, "VonPicker");
        auto* bisPicker = Control<DatePicker>(&dialog, "BisPicker");
        // The dialog opens with the focus in the first picker, and one Tab leads to the second, so
        // a whole period can be typed without the mouse.
        QVERIFY(vonPicker->hasFocus());
        QTest::keyClicks(vonPicker, von);
        QTest::keyClick(vonPicker, Qt::Key_Tab);
        QVERIFY(bisPicker->hasFocus());
        QTest::keyClicks(bisPicker, bis);
        // The year is the last part typed in the second picker and is still being edited at this
        // moment. A period built from the date before it would show in the line compared below.
        Act(bisPicker, Control<QPushButton>(&dialog, "HinzufuegenButton"), how);
        QVERIFY(dialog.isVisible());
        const auto* list = Control<QListWidget>(&dialog, "ZeitraeumeListBox");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), line);
    }

    // Entered by Tab or Shift+Tab, the vacation field selects its whole number, so that what is typed
    // replaces it; a click into the empty field selects it too.
    void vacationNumberTypedReplacesTheField_data() {
        // The number typed must be the whole result. 42 over 255 would become something else if
        // any of the old digits stayed, and likewise 7 over 12.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("from"); // the field Tab or Shift+Tab leaves, or "click"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("saved");
        QTest::newRow("5 over 0, Tab") << u"0"_s << u"WerktageButton"_s << u"5"_s << 5;
        QTest::newRow("7 over 12, Shift+Tab") << u"12"_s << u"UrlaubszeitraeumeButton"_s << u"7"_s << 7;
        QTest::newRow("42 over 255, Tab") << u"255"_s << u"WerktageButton"_s << u"42"_s << 42;
        QTest::newRow("a click into the empty field") << QString() << u"click"_s << u"5"_s << 5;
    }

    void vacationNumberTypedReplacesTheField() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        QFETCH(QString, stored);
        QFETCH(QString, from);
        QFETCH(QString, typed);
        QFETCH(int, saved);
        start("[Common]\nNurWerktage=1\nZielDatum=30.06.2027\nAnzahlUrlaubstage=" + stored.toLatin1() + "\n");
        edit([&](QWidget* editor) {
            QVERIFY(QTest::qWaitForWindowActive(editor));
            auto* field = Control<MaskedEdit>(editor, "UrlaubMaskEdit");
            if (from == u"click") {
                // Blanks the field and clicks near its right edge, behind the positions. Without
                // the selection the digit would depend on where the click had put the cursor.
                QVERIFY(field->setMaskedText(u"   "_s));
                QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 8, field->height() / 2));
            } else {
                auto* before = Control<QWidget>(editor, from.toLatin1().constData());
                before->setFocus();
                // In the tab order the button for the work week comes before the vacation field
                // and the one for the periods after it. The field is therefore reached by Tab from
                // the first and by Shift+Tab from the second.
                const bool back = from == u"UrlaubszeitraeumeButton";
                QTest::keyClick(before, back ? Qt::Key_Backtab : Qt::Key_Tab,
                                back ? Qt::ShiftModifier : Qt::NoModifier);
            }
            QVERIFY(field->hasFocus());
            QTest::keyClicks(field, typed);
        });
        QCOMPARE(int(fixture_.state().AnzahlUrlaubstage), saved);
    }

    // The holiday list's drop-down shows each line whole, however narrow the list itself is and however
    // many lines need a scroll bar.
    void holidayListDropDownShowsWholeLines() {
        // Twenty lines, most of them with a name of the full 25 characters, so that the lines are
        // wider than the list and more than fit without a scroll bar. The days are padded to two
        // digits: 02.10.2027 to 20.10.2027.
        QByteArray names = "[Feiertage_Namen]\n1=Heilige Drei Könige\n",
                   days = "[Feiertage_Datum]\n1=06.01.2027\n";
        for (int i = 2; i <= 20; ++i) {
            names += QByteArray::number(i) + "=Tag der Deutschen Einheit\n";
            days += QByteArray::number(i) + "=" + QByteArray::number(i).rightJustified(2, '0') + ".10.2027\n";
        }
        start(names + days + "[Common]\nAnzahlFeiertage=20\nNurWerktage=1\nZielDatum=30.12.2027\n");
        edit([](QWidget* editor) {
            auto* list = Control<QComboBox>(editor, "FeiertageComboBox");
            list->showPopup();
            QAbstractItemView* view = list->view();
            QTRY_VERIFY(view->isVisible());
            for (int row = 0; row < list->count(); ++row) {
                // The width of the text in the view's own font, with 8 pixels for the margins. It
                // is held against the viewport, which does not include the scroll bar, so a bar
                // that covered the ends of the lines would make the check fail.
                const int needed = view->fontMetrics().horizontalAdvance(list->itemText(row)) + 8;
                QVERIFY2(view->viewport()->width() >= needed,
                         qPrintable(u"%1: %2 of %3 pixels"_s.arg(list->itemText(row))
                                        .arg(view->viewport()->width())
                                        .arg(needed)));
            }
            list->hidePopup();
        });
    }

    // A long description opens showing its beginning.
    void descriptionOpensAtItsBeginning() {
        // Setting a text in a QLineEdit leaves the cursor at its end, and a text longer than the
        // field then shows its end. The editor has to move the cursor back to 0 for the beginning
        // to be seen.
        start("[Common]\nZielDatum=30.06.2027\nZielTagBeschr=Beginn des Ruhestands – endlich „frei“ nach 45 "
              "Jahren im Büro und auf Reisen\n");
        edit([](QWidget* editor) {
            QCOMPARE(Control<QLineEdit>(editor, "ZielTagBeschreibungsEdit")->cursorPosition(), 0);
        });
    }

    // Screen readers name every field by the label before it, without its colon; the holiday list's
    // description names its menu, which nothing else shows.
    void fieldsHaveAccessibleNames() {
        start(ThreeHolidays());
        edit([this](QWidget* editor) {
            // Asks Qt's accessibility interface, which is what a screen reader sees, and not the
            // labels in the window. The names are given without the colon that ends a label.
            const std::pair<const char*, QString> names[] = {
                {"ZielDatum_DateTimePicker", u"gewünschtes Ziel-Datum"_s},
                {"ZielTagBeschreibungsEdit", u"Ziel-Tag-Beschreibung"_s},
                {"UrlaubMaskEdit", u"Anz. Werktage Urlaub o.ä."_s},
                {"WorkdaysOnlyCheckBox", u"nur Werktage berücksichtigen"_s}};
            for (const auto& [name, accessible] : names) {
                QAccessibleInterface* field =
                    QAccessible::queryAccessibleInterface(Control<QWidget>(editor, name));
                QVERIFY(field);
                QCOMPARE(field->text(QAccessible::Name), accessible);
            }
            // A drop-down list's name is its current line: its label is a relation.
            const auto labels =
                QAccessible::queryAccessibleInterface(Control<QWidget>(editor, "FeiertageComboBox"))
                    ->relations(QAccessible::Label);
            // There must be exactly one label. Its text keeps the colon and the blank, because it
            // is the label itself that is read here and not a name derived from it.
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.front().first->text(QAccessible::Name), u"Feiertage bis zum Zieldatum: "_s);
            QCOMPARE(QAccessible::queryAccessibleInterface(Control<QWidget>(editor, "FeiertageComboBox"))
                         ->text(QAccessible::Description),
                     u"Kontextmenü: gesetzliche Feiertage, Kalenderdatei, vergangene löschen"_s);
            // The fields of the new-holiday dialog need names too. The dialog is left by
            // Abbrechen, so that the check adds no holiday.
            WhenModalOpens([](QWidget* dialog) {
                QCOMPARE(QAccessible::queryAccessibleInterface(Control<QWidget>(dialog, "FeiertagsNameEdit"))
                             ->text(QAccessible::Name),
                         u"Name des Feiertages"_s);
                QCOMPARE(QAccessible::queryAccessibleInterface(
                             Control<QWidget>(dialog, "Feiertags_DateTimePicker"))
                             ->text(QAccessible::Name),
                         u"Datum des neuen Feiertages"_s);
                Control<QPushButton>(dialog, "abbruchBitBtn")->click();
            });
            Control<QPushButton>(editor, "FeiertagHinzufuegenButton")->click();
        });
    }
};

// Makes a main function that creates the QApplication the widgets need and then runs the tests.
// The .moc file has to be included below because a class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(TestSettingsEditor)
#include "tst_SettingsEditor.moc"
