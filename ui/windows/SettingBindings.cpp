// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SettingBindings: each kind of control with the conversion between its text and the field.
#include "ui/windows/SettingBindings.h"

#include "core/DateText.h"
#include "platform/Utf8.h"
#include "ui/controls/DatePicker.h"
#include "ui/controls/MaskedEdit.h"

#include <QCheckBox>
#include <QLineEdit>

// The three functions capture the control and a pointer to the member, but no record, so one
// binding serves whichever state it is handed. The control has to outlive the binding.
SettingBinding Bind(QCheckBox* box, bool CountdownStateRecord::*field) {
    return {[box, field](const CountdownStateRecord& state) { box->setChecked(state.*field); },
            [box, field](CountdownStateRecord& state) { state.*field = box->isChecked(); },
            [box, field](const CountdownStateRecord& state) { return state.*field != box->isChecked(); }};
}

SettingBinding Bind(QLineEdit* edit, std::string CountdownStateRecord::*field) {
    return {[edit, field](const CountdownStateRecord& state) {
                edit->setText(FromUtf8(state.*field));
                edit->setCursorPosition(0); // a long text shows its beginning
            },
            [edit, field](CountdownStateRecord& state) { state.*field = edit->text().toStdString(); },
            [edit, field](const CountdownStateRecord& state) {
                // Converts as the store function does, so a text just stored no longer differs.
                return state.*field != edit->text().toStdString();
            }};
}

SettingBinding Bind(DatePicker* picker, DateValue CountdownStateRecord::*field) {
    return {[picker, field](const CountdownStateRecord& state) {
                // 0 means no date. The picker then keeps its own day, which differs compares with
                // 0 and store writes into the state.
                if (state.*field != 0)
                    picker->setDay(state.*field);
            },
            [picker, field](CountdownStateRecord& state) { state.*field = picker->day(); },
            [picker, field](const CountdownStateRecord& state) {
                return picker->typing() || state.*field != picker->day();
            }};
}

// Returns int, not the field's narrower type, so that a typed 300 arrives as 300 and can be
// refused.
int MaskedNumber(const MaskedEdit* edit) {
    const std::string digits = StripBlanks(edit->maskedText().toStdString(), 'A');
    return QString::fromStdString(digits).toInt(); // 0 when there is no digit
}

// The comparison is made in int: 300 typed over a stored 44 differs, although 300 narrowed to
// eight bits is 44.
SettingBinding Bind(MaskedEdit* edit, std::uint8_t CountdownStateRecord::*field) {
    return {[edit, field](const CountdownStateRecord& state) {
                // 5 becomes two blanks and "5", 30 one blank and "30"; 255 fills the field.
                edit->setMaskedText(QString::number(state.*field).rightJustified(3, u' '));
            },
            [edit, field](CountdownStateRecord& state) {
                // Without that check the cast would wrap: 256 would be stored as 0.
                state.*field = static_cast<std::uint8_t>(MaskedNumber(edit)); // checked storable before OK
            },
            [edit, field](const CountdownStateRecord& state) { return state.*field != MaskedNumber(edit); }};
}
