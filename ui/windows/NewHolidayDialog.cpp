// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// NewHolidayDialog: the new-holiday dialog; it only asks, the settings editor stores what it yields.
#include "ui/windows/NewHolidayDialog.h"

#include "ui/controls/DatePicker.h"
#include "ui/looks/FormStyle.h"
#include "ui/looks/Labels.h"

#include <tuple>

#include <QLineEdit>
#include <QPushButton>

// The window manager's close acts as "&Abbrechen".
TNeuerFeiertagForm::TNeuerFeiertagForm(QWidget* owner)
    : ProgramForm(owner, "NeuerFeiertagForm", QStringLiteral("Fristuhr: Feiertag neu eingeben ..."),
                  {272, 138}, OnClose::Aborts) {
    // The labels and fields are children of this panel, which ends at 90, while the two buttons
    // sit on the form itself from 100 on.
    auto* panel = Place(new QWidget(this), "Panel1", 0, 0, 272, 90);
    AddAutoSizedLabel(panel, "Label2", 9, 20, QStringLiteral("Name des Feiertages:"));
    FeiertagsNameEdit = Place(new QLineEdit(panel), "FeiertagsNameEdit", 124, 18, 134, 21);
    AddAutoSizedLabel(panel, "Label1", 9, 53, QStringLiteral("Datum des neuen Feiertages: "));
    Feiertags_DateTimePicker = Place(new DatePicker(panel), "Feiertags_DateTimePicker", 160, 49, 98, 21);

    // The OK made here passes takeTypedDates before it accepts, so a typed date that is no day
    // keeps the dialog open.
    std::tie(OkBitBtn, abbruchBitBtn) = addOkAbbrechen({30, 100, 80, 25}, {138, 100, 80, 25});

    FeiertagsNameEdit->setAccessibleName(QStringLiteral("Name des Feiertages"));
    Feiertags_DateTimePicker->setAccessibleName(QStringLiteral("Datum des neuen Feiertages"));

    // Has to follow addOkAbbrechen: until then the two button pointers hold nothing.
    tabOrder({FeiertagsNameEdit, Feiertags_DateTimePicker, OkBitBtn, abbruchBitBtn});
    FeiertagsNameEdit->setFocus();
}

// The text as it stands in the field, neither trimmed nor checked for being empty.
QString TNeuerFeiertagForm::name() const {
    return FeiertagsNameEdit->text();
}

// Once exec() has returned Accepted, a typed date has already been taken into the picker.
DateValue TNeuerFeiertagForm::day() const {
    return Feiertags_DateTimePicker->day();
}
