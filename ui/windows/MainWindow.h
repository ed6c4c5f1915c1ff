// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow: the main window with the countdown line, and the start in check mode.
#pragma once

#include "core/CountdownState.h"
#include "ui/windows/ProgramForm.h"

#include <QStringList>

class ClickableImage;
class MaskedEdit;
class QLabel;
class QPushButton;
class SettingsFile;

class TFristuhrMainForm : public ProgramForm {
    Q_OBJECT

public:
    // Shows state: loads it through settings at its creation and saves it through them with every change.
    TFristuhrMainForm(SettingsFile& settings, CountdownStateRecord& state, bool startedWithCheck,
                      QWidget* parent = nullptr);

    // Shows the state's target date in the date field; one it cannot show is reported and cleared. Public
    // for tests: no settings file gives such a date (years 1 to 9999 read, and all of them show).
    void showZielDatum();
    // Recomputes RestTage and rebuilds and lays out the countdown line.
    void UpdateCountdownDisplay();

    bool inCheckMode() const { return checkMode_; }

    // Opens the settings editor as "Anpassen" does (the panel's "Anpassen …"); not while a dialog is open.
    void openEditor();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void FormCreate();
    void FormActivate();
    void FormClose(QCloseEvent* event);
    void OkBitBtnClick();
    void AnpassenBitBtnClick();
    void Image2Click();
    void ComputeRestTage();
    void saveNow(QWidget* boxParent);
    void watchTheDay();

    QLabel* StaticTageLabel;
    QPushButton* OkBitBtn;
    QPushButton* AnpassenBitBtn;
    MaskedEdit* ZielTagMaskEdit;
    QLabel* TageLabel;
    ClickableImage* Image2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* ZielTagBeschrLabel;

    SettingsFile& settings_;
    CountdownStateRecord& state_;
    bool workdayShifted_ = false;  // the target field moved right for the longer "Arbeitstage"
    int widenedBy_ = 0;            // how much wider than designed the window is for a long line
    bool checkMode_ = false;       // started with CHECK, and a target date was set after loading
    const bool startedWithCheck_;  // the command line was CHECK
    bool selfCloseTried_ = false;  // the check-mode self-close is tried at the first activation only
    bool closeUnsaved_ = false;    // the user chose to end without saving after a refused save
    bool unsavedAccepted_ = false; // the user chose to go on without saving a change made in a dialog
    DateValue countedDay_ = 0;     // the day the count was last made on
};
