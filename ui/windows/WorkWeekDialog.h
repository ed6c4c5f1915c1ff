// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WorkWeekDialog: the dialog that asks which days of the week are workdays.
#pragma once

#include "core/CountdownState.h"
#include "ui/windows/ProgramForm.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

class TWerktageForm : public ProgramForm {
    Q_OBJECT

public:
    // Shows week; OK is there while at least one day is checked.
    TWerktageForm(QWidget* owner, WorkWeek week);

    WorkWeek week() const;

private:
    void TagClick();

    std::array<QCheckBox*, 7> Tage; // Tag1 (Monday) to Tag7 (Sunday)
    QLabel* KeinTagLabel;
    QPushButton* OkBitBtn;
};
