// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GesetzlicheFeiertage: one table of facts (the day's rule, its name, where and since when it is a
// public holiday), read for a Land and a year.
#include "core/GesetzlicheFeiertage.h"

#include <algorithm>
#include <cstdint>

using namespace std::chrono;

namespace {

using Laender = std::uint16_t; // one bit per Land, in the order of the enumeration

constexpr Laender Bit(Land land) {
    return static_cast<Laender>(1u << static_cast<unsigned>(land));
}

template <typename... L> constexpr Laender In(L... laender) {
    return static_cast<Laender>((Bit(laender) | ...));
}

constexpr Laender Alle = 0xFFFF;

enum class Rule {
    Fixed,         // the same day of the same month every year
    FromEaster,    // a number of days from Easter Sunday
    BussUndBettag, // the last Wednesday before 23 November
};

struct Fact {
    std::string_view name;
    Rule rule;
    int month = 0; // Fixed
    int day = 0;   // Fixed: the day of the month; FromEaster: days after Easter Sunday
    Laender where = Alle;
    int since = 1; // the first year it is a public holiday there
};

using enum Land;

// The public holidays in force now. Where a Land made a day a holiday later, it has a row of its own with
// the year it started.
constexpr Fact Facts[] = {
    {"Neujahr", Rule::Fixed, 1, 1},
    {"Heilige Drei Könige", Rule::Fixed, 1, 6, In(BadenWuerttemberg, Bayern, SachsenAnhalt)},
    {"Internationaler Frauentag", Rule::Fixed, 3, 8, In(Berlin), 2019},
    {"Internationaler Frauentag", Rule::Fixed, 3, 8, In(MecklenburgVorpommern), 2023},
    {"Karfreitag", Rule::FromEaster, 0, -2},
    {"Ostersonntag", Rule::FromEaster, 0, 0, In(Brandenburg)},
    {"Ostermontag", Rule::FromEaster, 0, 1},
    {"Tag der Arbeit", Rule::Fixed, 5, 1},
    {"Christi Himmelfahrt", Rule::FromEaster, 0, 39},
    {"Pfingstsonntag", Rule::FromEaster, 0, 49, In(Brandenburg)},
    {"Pfingstmontag", Rule::FromEaster, 0, 50},
    {"Fronleichnam", Rule::FromEaster, 0, 60,
     In(BadenWuerttemberg, Bayern, Hessen, NordrheinWestfalen, RheinlandPfalz, Saarland)},
    {"Mariä Himmelfahrt", Rule::Fixed, 8, 15, In(Bayern, Saarland)},
    {"Weltkindertag", Rule::Fixed, 9, 20, In(Thueringen), 2019},
    {"Tag der Deutschen Einheit", Rule::Fixed, 10, 3, Alle, 1990},
    {"Reformationstag", Rule::Fixed, 10, 31,
     In(Brandenburg, MecklenburgVorpommern, Sachsen, SachsenAnhalt, Thueringen)},
    {"Reformationstag", Rule::Fixed, 10, 31, In(Bremen, Hamburg, Niedersachsen, SchleswigHolstein), 2018},
    {"Allerheiligen", Rule::Fixed, 11, 1,
     In(BadenWuerttemberg, Bayern, NordrheinWestfalen, RheinlandPfalz, Saarland)},
    {"Buß- und Bettag", Rule::BussUndBettag, 0, 0, In(Sachsen)},
    {"1. Weihnachtstag", Rule::Fixed, 12, 25},
    {"2. Weihnachtstag", Rule::Fixed, 12, 26},
};

constexpr std::string_view Names[] = {"Baden-Württemberg",
                                      "Bayern",
                                      "Berlin",
                                      "Brandenburg",
                                      "Bremen",
                                      "Hamburg",
                                      "Hessen",
                                      "Mecklenburg-Vorpommern",
                                      "Niedersachsen",
                                      "Nordrhein-Westfalen",
                                      "Rheinland-Pfalz",
                                      "Saarland",
                                      "Sachsen",
                                      "Sachsen-Anhalt",
                                      "Schleswig-Holstein",
                                      "Thüringen"};

year_month_day DayOf(const Fact& fact, year y) {
    switch (fact.rule) {
    case Rule::Fixed:
        return y / month(static_cast<unsigned>(fact.month)) / day(static_cast<unsigned>(fact.day));
    case Rule::FromEaster:
        return year_month_day(sys_days(Ostersonntag(y)) + days(fact.day));
    case Rule::BussUndBettag: {
        const sys_days before = sys_days(y / November / 22);
        return year_month_day(before - (weekday(before) - Wednesday));
    }
    }
    return {};
}

} // namespace

std::string_view LandName(Land land) {
    return Names[static_cast<std::size_t>(land)];
}

std::optional<Land> LandNamed(std::string_view name) {
    for (Land land : AlleLaender) {
        if (LandName(land) == name)
            return land;
    }
    return std::nullopt;
}

// The anonymous Gregorian computus (Meeus, Jones, Butcher).
year_month_day Ostersonntag(year y) {
    const int n = static_cast<int>(y);
    const int a = n % 19, b = n / 100, c = n % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monthOfEaster = (h + l - 7 * m + 114) / 31;
    const int dayOfEaster = (h + l - 7 * m + 114) % 31 + 1;
    return y / month(static_cast<unsigned>(monthOfEaster)) / day(static_cast<unsigned>(dayOfEaster));
}

std::vector<GesetzlicherFeiertag> GesetzlicheFeiertage(Land land, year y) {
    std::vector<GesetzlicherFeiertag> holidays;
    for (const Fact& fact : Facts) {
        if ((fact.where & Bit(land)) != 0 && static_cast<int>(y) >= fact.since)
            holidays.push_back({fact.name, DayOf(fact, y)});
    }
    std::ranges::stable_sort(holidays, {}, [](const GesetzlicherFeiertag& h) { return sys_days(h.day); });
    return holidays;
}
