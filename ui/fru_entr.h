// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// fru_entr: the settings editor with the holiday list.
#pragma once

#include "core/FRU_Decl.h"
#include "core/GesetzlicheFeiertage.h"
#include "ui/ProgramForm.h"

#include <functional>
#include <vector>

#include <QStringList>

struct CalendarRead;
class DatePicker;
class MaskedEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

// One line of the holiday list: "dd.mm.yyyy (Name)", the date part empty where it cannot be written.
QString FeiertagZeile(const FeiertagEntry& entry);

class TTageEingabeForm : public ProgramForm {
    Q_OBJECT

public:
    // The editor works on state: the holidays it adds or deletes are in it at once, the other values (the
    // work week and the vacation periods too) are handed back by storeState.
    TTageEingabeForm(QWidget* owner, CountdownStateRecord& state);

    // Shows the state's target, vacation days, workdays, description and holidays, in the order the
    // opening follows.
    void showState();
    // Hands what the controls hold back to the state: done when the editor was left with "&OK".
    void storeState();

    DateValue zielDatum() const;
    int urlaubstage() const;          // 0 for no digit
    bool urlaubstageStorable() const; // at most 255, what the state can keep

Q_SIGNALS:
    // A holiday was added to or deleted from the state.
    void feiertageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void WorkdaysOnlyCheckBoxClick();
    void FeiertagHinzufuegenButtonClick();
    void FeiertagLoeschenButtonClick();
    void BitBtn1Click();
    void WerktageButtonClick();
    void UrlaubszeitraeumeButtonClick();
    void enableFeiertagHinzufuegen();
    void showWeekAndPeriods();
    void addLine(const QString& line);
    void fillFeiertage();

    // The holiday list's context menu (FeiertageMenu.cpp): the Länder's public holidays, calendar files,
    // past entries.
    void ShowFeiertageMenu(QPoint at, bool fromKeyboard = false);
    void AddMenuItem(QMenu* menu, const QString& text, std::function<void()> work);
    void GesetzlicheFeiertageEintragen(Land land);
    void KalenderdateienEintragen(const QStringList& paths);
    CalendarRead ReadShowingProgress(const QString& path, const QByteArray& bytes, DateValue first,
                                     DateValue last);
    void VergangeneFeiertageLoeschenClick();
    void FeiertageGeaendert();

    DatePicker* ZielDatum_DateTimePicker;
    QLineEdit* ZielTagBeschreibungsEdit;
    QCheckBox* WorkdaysOnlyCheckBox;
    MaskedEdit* UrlaubMaskEdit;
    QComboBox* FeiertageComboBox;
    QPushButton* FeiertagHinzufuegenButton;
    QPushButton* FeiertagLoeschenButton;
    // Beside the workdays check box and the vacation field: the work week and the vacation periods, shown
    // and kept here until OK hands them to the state with the other values.
    QPushButton* WerktageButton;
    QPushButton* UrlaubszeitraeumeButton;
    WorkWeek werktage_ = MondayToFriday;
    std::vector<Urlaubszeitraum> urlaubszeitraeume_;
    QPushButton* BitBtn1;
    QPushButton* AbbruchBitBtn;

    CountdownStateRecord& state_;
};
