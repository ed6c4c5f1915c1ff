// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WeekAndPeriods: the work week and the vacation periods as the settings file writes them.
#pragma once

#include "core/CountdownState.h"

#include <vector>

#include <QString>
#include <QStringView>

// The last milestone told: "24.12.2026,50" (the target, the count it marked; 0 the day itself); empty
// while none was. A text that is not so reads as none told.
QString MeilensteinText(const MeilensteinGemeldet& told);
MeilensteinGemeldet ReadMeilenstein(QStringView text);

// "Mo,Di,Mi,Do": the week's days in order, by their short German names.
QString WerktageText(WorkWeek week);

// A week as written, or by hand: short or full names in any case ("mo", "Montag"), separated by commas,
// semicolons or blanks; "Mo-Do" for the days from one to another (through Sunday where the second comes
// first). Other words are passed over; where no day is named, Monday to Friday.
WorkWeek ReadWerktage(QStringView text);

// One period: "24.12.2026 bis 06.01.2027".
QString UrlaubszeitraumText(const Urlaubszeitraum& period);

// "24.12.2026 bis 06.01.2027; 10.08.2027 bis 21.08.2027".
QString UrlaubszeitraeumeText(const std::vector<Urlaubszeitraum>& periods);

// Periods as written, or by hand: separated by semicolons or commas, each "day bis day", "day-day" or a
// single day. A period whose end lies before its start is the days between the two; one with a day that
// is no date (31.02.2027) is left out. The first MaxUrlaubszeitraeume periods, earliest first.
std::vector<Urlaubszeitraum> ReadUrlaubszeitraeume(QStringView text);
