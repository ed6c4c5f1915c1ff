// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SettingBindings: a control of the settings editor bound to its field of the state record in one line:
// what the control shows when the editor opens, what OK hands back, and whether the two differ now.
#pragma once

#include "core/CountdownState.h"

#include <cstdint>
#include <functional>
#include <string>

class DatePicker;
class MaskedEdit;
class QCheckBox;
class QLineEdit;

struct SettingBinding {
    std::function<void(const CountdownStateRecord&)> show;
    std::function<void(CountdownStateRecord&)> store;
    std::function<bool(const CountdownStateRecord&)> differs;
};

// A check box: the flag.
SettingBinding Bind(QCheckBox* box, bool CountdownStateRecord::*field);
// A line of text: the field's UTF-8, shown from its beginning.
SettingBinding Bind(QLineEdit* edit, std::string CountdownStateRecord::*field);
// A date picker: the day; a state without one leaves the picker's own day. A date being typed differs.
SettingBinding Bind(DatePicker* picker, DateValue CountdownStateRecord::*field);
// A masked number field: the count right-aligned in its three places; no digit is 0.
SettingBinding Bind(MaskedEdit* edit, std::uint8_t CountdownStateRecord::*field);

// A value the editor holds for a dialog of its own (the work week, the vacation periods): shown as
// `shown` gives it from the state, handed back as it is then.
template <typename Value>
SettingBinding BindHeld(Value& held, Value CountdownStateRecord::*field,
                        std::function<Value(const CountdownStateRecord&)> shown) {
    return {[&held, shown](const CountdownStateRecord& state) { held = shown(state); },
            [&held, field](CountdownStateRecord& state) { state.*field = held; },
            [&held, field](const CountdownStateRecord& state) { return state.*field != held; }};
}

// The number a masked field holds: its digits, 0 for none.
int MaskedNumber(const MaskedEdit* edit);
