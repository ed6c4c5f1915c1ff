// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the real message boxes: title, icon, text, buttons, the default answer and Escape.
#include "desktop/MessageBoxes.h"
#include "tests/support/windows/KeyboardFocus.h"
#include "tests/support/windows/ModalDriver.h"

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each test opens a real box through Drive, which reads it into a Seen and ends it with one key
// press. The test then compares that snapshot with what it expects, and for a question also the
// answer returned. The snapshot holds copies, so it can be checked after the box has closed. A
// field that was never reached keeps its default, such as NoIcon or false.
struct Seen {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    // Stays false when the box is still visible two seconds after the key press, which tells a key
    // without effect from one that answered.
    bool endedByKey = false;
};

// Opens a box through open, records what it shows and presses key (with modifiers) in it.
Seen Drive(const std::function<void()>& open, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    Seen seen;
    // Must be set up before open() runs, as open() comes back only once the box has ended. The
    // lambda works on seen, key and modifiers by reference, which holds because they live until
    // Drive returns.
    WhenModalOpens([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        // A failed check in here leaves only the lambda, not the test that called Drive; the test
        // goes on with whatever seen holds by then.
        QVERIFY(box);
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        // A box may have no default or Escape button; the null pointer then becomes an empty
        // string.
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
        QVERIFY(QTest::qWaitForWindowActive(box)); // a mnemonic works in the active window only
        // Everything is read before this line, because the key is meant to close the box. It goes
        // to the box itself, not to a chosen button, so default, Escape and mnemonic handling are
        // what decide.
        QTest::keyClick(box, key, modifiers);
        // A mnemonic clicks its button after a short animation.
        seen.endedByKey = QTest::qWaitFor([box] { return !box->isVisible(); }, 2000);
    });
    open();
    return seen;
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data, so the two must
// be renamed together and their column names must match the QFETCH names.
class TestMessageBoxes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The boxes with one button: the errors and the information.
    void oneButtonBoxes_data() {
        QTest::addColumn<QString>("kind");
        // Keys and icons travel through the table as int and are cast back to their enums in the
        // test.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        // Two keys times four kinds give eight rows: either key must end each kind of box.
        for (const auto& [key, name] :
             {std::pair{Qt::Key_Return, "Return"}, std::pair{Qt::Key_Escape, "Escape"}}) {
            QTest::addRow("error, %s", name)
                << u"error"_s << int(key) << u"Fehler"_s << int(QMessageBox::Critical);
            QTest::addRow("general error, %s", name)
                << u"general"_s << int(key) << u"Quindal's Fristuhr"_s << int(QMessageBox::Critical);
            QTest::addRow("information, %s", name)
                << u"information"_s << int(key) << u"Quindal's Fristuhr"_s << int(QMessageBox::Information);
            QTest::addRow("warning, %s", name)
                << u"warning"_s << int(key) << u"Quindal's Fristuhr"_s << int(QMessageBox::Warning);
        }
    }

    void oneButtonBoxes() {
        // Stands before any window is shown: Drive needs its box to become the active window.
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        QFETCH(QString, kind);
        QFETCH(int, key);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QWidget parent;
        parent.show();
        const QString message = u"nach /x/Fristuhr.INI kann nicht geschrieben werden"_s;
        const Seen seen = Drive(
            [&] {
                // The last branch takes "error" and also any kind not named here, so a new row
                // needs its own branch.
                if (kind == u"general")
                    CurrentMessageBoxes().showGeneralError(&parent, message);
                else if (kind == u"information")
                    CurrentMessageBoxes().showInformation(&parent, message);
                else if (kind == u"warning")
                    CurrentMessageBoxes().showWarning(&parent, message);
                else
                    CurrentMessageBoxes().showError(&parent, message);
            },
            Qt::Key(key));
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.icon, QMessageBox::Icon(icon));
        QCOMPARE(seen.text, message);
        // QMessageBox lets Escape press a sole button, which is why the Escape rows can expect the
        // box to end.
        QCOMPARE(seen.buttons, QStringList{u"OK"_s});
        QVERIFY(seen.endedByKey);
    }

    void closeWithoutSavingQuestion_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return takes the default") << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << false;
        QTest::newRow("Alt+J for Ja") << int(Qt::Key_J) << int(Qt::AltModifier) << true;
        QTest::newRow("Alt+N for Nein") << int(Qt::Key_N) << int(Qt::AltModifier) << false;
    }

    void closeWithoutSavingQuestion() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        QWidget parent;
        parent.show();
        // Starts as the opposite of the expected answer, so a call that never assigns it fails.
        // For Return, closes is false and answer starts as true; only a returned false passes.
        bool answer = !closes;
        const Seen seen = Drive(
            [&] { answer = CurrentMessageBoxes().askCloseWithoutSaving(&parent, u"nach X kann nicht"_s); },
            Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(seen.endedByKey);
        QCOMPARE(seen.title, u"Quindal's Fristuhr"_s);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        // The message comes first, then a blank line and the question that the box adds itself.
        QCOMPARE(seen.text, u"nach X kann nicht\n\nOhne Speichern der Einstellungen beenden?"_s);
        // The list's order counts here. The extra parentheses keep the comma inside the braces
        // from splitting the macro's arguments.
        QCOMPARE(seen.buttons, (QStringList{u"&Ja"_s, u"&Nein"_s}));
        QCOMPARE(seen.defaultButton, u"&Nein"_s);
        QCOMPARE(seen.escapeButton, u"&Nein"_s);
        QCOMPARE(answer, closes);
    }

    // "Beenden" from the panel with the editor's changes: ending drops them, so staying is the default.
    void endDroppingChangesQuestion_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Return takes the default") << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << false;
        // The only row that expects true: ending takes a deliberate Alt+B, while Return and Escape
        // both stay.
        QTest::newRow("Alt+B for Beenden") << int(Qt::Key_B) << int(Qt::AltModifier) << true;
        QTest::newRow("Alt+Z for Zurück") << int(Qt::Key_Z) << int(Qt::AltModifier) << false;
    }

    void endDroppingChangesQuestion() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, ends);
        QWidget parent;
        parent.show();
        bool answer = !ends;
        const Seen seen =
            Drive([&] { answer = CurrentMessageBoxes().askEndDroppingChanges(&parent, u"Geändert."_s); },
                  Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(seen.endedByKey);
        QCOMPARE(seen.title, u"Quindal's Fristuhr"_s);
        QCOMPARE(seen.icon, QMessageBox::Question);
        // Unlike in the other two questions, the text given is shown unchanged, with nothing
        // appended.
        QCOMPARE(seen.text, u"Geändert."_s);
        QStringList buttons = seen.buttons; // laid out in the platform's order of their roles
        // Sorting makes the comparison independent of that order: "&Beenden" comes before
        // "&Zurück".
        buttons.sort();
        QCOMPARE(buttons, (QStringList{u"&Beenden"_s, u"&Zurück"_s}));
        QCOMPARE(seen.defaultButton, u"&Zurück"_s);
        QCOMPARE(seen.escapeButton, u"&Zurück"_s);
        QCOMPARE(answer, ends);
    }

    // Inside a dialog: go on without saving (the default, and Escape) or try again; nothing ends.
    void goOnWithoutSavingQuestion_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("goesOn");
        // Here the default means true, the reverse of the other two questions: Return, Escape and
        // Alt+O all go on, and only Alt+E gives false.
        QTest::newRow("Return takes the default") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << true;
        QTest::newRow("Alt+E for Erneut versuchen") << int(Qt::Key_E) << int(Qt::AltModifier) << false;
        QTest::newRow("Alt+O for Ohne Speichern weiter") << int(Qt::Key_O) << int(Qt::AltModifier) << true;
    }

    void goOnWithoutSavingQuestion() {
        SKIP_WITHOUT_KEYBOARD_FOCUS();
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, goesOn);
        QWidget parent;
        parent.show();
        bool answer = !goesOn;
        const Seen seen = Drive(
            [&] { answer = CurrentMessageBoxes().askGoOnWithoutSaving(&parent, u"nach X kann nicht"_s); },
            Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(seen.endedByKey);
        QCOMPARE(seen.title, u"Quindal's Fristuhr"_s);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        // Only the beginning is compared, so wording after this prefix can change without failing
        // the test.
        QVERIFY(seen.text.startsWith(u"nach X kann nicht\n\nDie Änderung bleibt im Fenster"_s));
        QCOMPARE(seen.buttons, (QStringList{u"&Ohne Speichern weiter"_s, u"&Erneut versuchen"_s}));
        QCOMPARE(seen.defaultButton, u"&Ohne Speichern weiter"_s);
        QCOMPARE(seen.escapeButton, u"&Ohne Speichern weiter"_s);
        QCOMPARE(answer, goesOn);
    }
};

// Widgets need a QApplication, which this main function creates before it runs the tests.
QTEST_MAIN(TestMessageBoxes)
#include "tst_MessageBoxes.moc"
