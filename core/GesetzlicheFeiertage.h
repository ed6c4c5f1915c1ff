// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GesetzlicheFeiertage: the statutory public holidays of the 16 Länder, as in force now, for any year.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

// The Länder in the alphabetical order of their German names.
enum class Land {
    BadenWuerttemberg,
    Bayern,
    Berlin,
    Brandenburg,
    Bremen,
    Hamburg,
    Hessen,
    MecklenburgVorpommern,
    Niedersachsen,
    NordrheinWestfalen,
    RheinlandPfalz,
    Saarland,
    Sachsen,
    SachsenAnhalt,
    SchleswigHolstein,
    Thueringen,
};

inline constexpr std::array<Land, 16> AlleLaender{Land::BadenWuerttemberg,
                                                  Land::Bayern,
                                                  Land::Berlin,
                                                  Land::Brandenburg,
                                                  Land::Bremen,
                                                  Land::Hamburg,
                                                  Land::Hessen,
                                                  Land::MecklenburgVorpommern,
                                                  Land::Niedersachsen,
                                                  Land::NordrheinWestfalen,
                                                  Land::RheinlandPfalz,
                                                  Land::Saarland,
                                                  Land::Sachsen,
                                                  Land::SachsenAnhalt,
                                                  Land::SchleswigHolstein,
                                                  Land::Thueringen};

// The Land's German name ("Baden-Württemberg"), UTF-8; and the Land of such a name.
std::string_view LandName(Land land);
std::optional<Land> LandNamed(std::string_view name);

struct GesetzlicherFeiertag {
    std::string_view name; // UTF-8, as the Länder's holiday laws name the day
    std::chrono::year_month_day day;
};

// Easter Sunday of a year of the Gregorian calendar.
std::chrono::year_month_day Ostersonntag(std::chrono::year year);

// The statutory public holidays of land in year (1 to 9999), earliest first: those of the whole country
// and the Land's own, each from the year it became one. Sundays among them (Ostersonntag and
// Pfingstsonntag in Brandenburg) are listed as the law lists them.
std::vector<GesetzlicherFeiertag> GesetzlicheFeiertage(Land land, std::chrono::year year);
