// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// VacationPeriodsDialog: the dialog that lists the vacation periods and adds and removes them.
#pragma once

#include "core/CountdownState.h"
#include "ui/windows/ProgramForm.h"

#include <vector>

class DatePicker;
class QLabel;
class QListWidget;
class QPushButton;

// One line of the list: "24.12.2026 bis 06.01.2027", and "(vorbei)" after a period that is over.
QString UrlaubszeitraumZeile(const Urlaubszeitraum& period, DateValue today);

class TUrlaubszeitraeumeForm : public ProgramForm {
    Q_OBJECT

public:
    // Shows periods (earliest first); the dialog works on its own copy, which periods() gives back. A
    // calendar file's periods are taken up to target, the editor's target day.
    TUrlaubszeitraeumeForm(QWidget* owner, std::vector<Urlaubszeitraum> periods, DateValue target);

    const std::vector<Urlaubszeitraum>& periods() const { return periods_; }

protected:
    // Enter in either date picker adds the period typed, as "Hinzufügen" does (a click on it, Alt+H),
    // and leaves the dialog open: the period typed is what Enter means there, not the dialog's OK.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HinzufuegenButtonClick();
    void EntfernenButtonClick();
    void KalenderdateiButtonClick();
    void kalenderdateiEintragen(const QString& path);
    void fill(int selected);
    void enableButtons();

    std::vector<Urlaubszeitraum> periods_;
    DateValue target_;
    QListWidget* ZeitraeumeListBox;
    DatePicker* VonPicker;
    DatePicker* BisPicker;
    QPushButton* HinzufuegenButton;
    QPushButton* EntfernenButton;
    QPushButton* KalenderdateiButton;
    QLabel* VollLabel;
};
