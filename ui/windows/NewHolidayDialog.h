// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NewHolidayDialog: the dialog that asks for the name and the day of one new holiday.
#pragma once

#include "core/CountdownState.h"
#include "ui/windows/ProgramForm.h"

class DatePicker;
class QLineEdit;
class QPushButton;

class TNeuerFeiertagForm : public ProgramForm {
    Q_OBJECT

public:
    explicit TNeuerFeiertagForm(QWidget* owner);

    QString name() const;
    DateValue day() const;

private:
    QLineEdit* FeiertagsNameEdit;
    DatePicker* Feiertags_DateTimePicker;
    QPushButton* OkBitBtn;
    QPushButton* abbruchBitBtn;
};
