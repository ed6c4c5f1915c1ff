// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that the texts Qt draws for the program are German whatever the locale: an edit's menu, the file
// dialog, the date picker and its calendar. (The file dialog the holiday menu opens: tst_FeiertageMenu.)
#include "tests/support/windows/QtWords.h"
#include "ui/controls/DatePicker.h"
#include "ui/looks/DesignStyle.h"

#include <memory>

#include <QCalendarWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class TestQtTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(UseGermanQtTexts()); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void germanInAnyLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    }

    void germanInAnyLocale() {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);

        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                items << QtWords(action->text().section(u'\t', 0, 0));
        }
        QCOMPARE(items, (QStringList{u"Rückgängig"_s, u"Wiederherstellen"_s, u"Ausschneiden"_s, u"Kopieren"_s,
                                     u"Einfügen"_s, u"Löschen"_s, u"Alles auswählen"_s}));

        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(QtWords(files.findChild<QLabel*>(u"lookInLabel"_s)->text()), u"Suchen in"_s);
        QCOMPARE(QtWords(files.findChild<QLabel*>(u"fileNameLabel"_s)->text()), u"Dateiname"_s);

        DatePicker picker(nullptr);
        picker.setDate(QDate(2026, 12, 17));
        QCOMPARE(picker.text(), u"17.12.2026"_s); // as every date of the program, whatever the system's
        QCOMPARE(
            QtWords(picker.calendarWidget()->findChild<QToolButton*>(u"qt_calendar_monthbutton"_s)->text()),
            u"Dezember"_s);
    }
};

QTEST_MAIN(TestQtTexts)
#include "tst_QtTexts.moc"
