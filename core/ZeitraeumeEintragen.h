// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ZeitraeumeEintragen: adding the vacation periods found in a calendar file (school holidays, say) to the
// list of vacation periods.
#pragma once

#include "core/CountdownState.h"

#include <string>
#include <vector>

// A period found, with the name of its event (UTF-8).
struct ZeitraumFund {
    Urlaubszeitraum period;
    std::string name;

    bool operator==(const ZeitraumFund&) const = default;
};

struct ZeitraeumeEintragung {
    std::vector<ZeitraumFund> entered;     // the periods added, earliest first
    std::vector<ZeitraumFund> withoutRoom; // periods that found the list full, earliest first
    bool more = false;                     // and more than those, not listed
};

// Adds each period of found (earliest first) that periods does not hold yet, while the list has room for
// MaxUrlaubszeitraeume; periods stays earliest first.
ZeitraeumeEintragung ZeitraeumeEintragen(std::vector<Urlaubszeitraum>& periods,
                                         std::vector<ZeitraumFund> found);
