// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsEditor: the settings editor with the holiday list.
#pragma once

#include "core/CountdownState.h"
#include "ui/windows/ProgramForm.h"
#include "ui/windows/SettingBindings.h"

#include <optional>
#include <vector>

#include <QStringList>

class DatePicker;
class FeiertageMenu;
class MaskedEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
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
    // The controls hold something the state does not: what "&OK" would hand back and "&Abbrechen" drops
    // (a date being typed included).
    bool changed() const;

Q_SIGNALS:
    // The state changed while the editor is open (a holiday added or deleted, the holiday menu's Land
    // chosen): what must be saved at once.
    void stateChanged();

private:
    void FormCreate();
    DateValue zielDatum() const;
    int urlaubstage() const;          // 0 for no digit
    bool urlaubstageStorable() const; // at most 255, what the state can keep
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
    // The holiday menu changed the table: the list shows it anew, and the change is saved.
    void feiertageGeaendert();

    // The editor closes, with OK or without: the chosen Land's holidays follow the week and the target
    // that then count (a week or target changed after a Land was entered, or a Land entered on a week that
    // "Abbrechen" did not keep).
    void done(int result) override;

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

    // A control in the tab order: the label naming it, the setting it shows and hands back.
    struct EditorControl {
        QWidget* widget;
        const char* label = nullptr;
        std::optional<SettingBinding> setting = std::nullopt;
    };
    std::vector<EditorControl> controls_;

    CountdownStateRecord& state_;
    FeiertageMenu* menu_;
    // The week and target in force when the editor opened.
    WorkWeek openedWeek_ = MondayToFriday;
    DateValue openedTarget_ = 0;
};
