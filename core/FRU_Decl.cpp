// FRU_Decl: the program-wide countdown state and the holiday lookup.
#include "FRU_Decl.h"

#include <algorithm>
#include <cmath>

CountdownStateRecord CountdownState;

bool IsFeiertag(const CountdownStateRecord& state, DateValue day) {
    for (int i = 0; i < state.AnzahlFeiertage && i < MaxFeiertage; ++i) {
        if (state.Feiertage[static_cast<std::size_t>(i)].Datum == day)
            return true;
    }
    return false;
}

bool IsFeiertag(DateValue day) {
    return IsFeiertag(CountdownState, day);
}

std::string CutFeiertagName(std::string_view name) {
    // A character starts at every byte that is not a UTF-8 continuation byte (10xxxxxx).
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if ((byte & 0xC0) != 0x80 && ++characters > MaxFeiertagNameLength)
            return std::string(name.substr(0, i));
    }
    return std::string(name);
}

bool AppendFeiertag(CountdownStateRecord& state, std::string_view name, DateValue day) {
    if (state.AnzahlFeiertage >= MaxFeiertage)
        return false;
    state.Feiertage[state.AnzahlFeiertage] = {CutFeiertagName(name), std::trunc(day)};
    ++state.AnzahlFeiertage;
    return true;
}

void RemoveFeiertag(CountdownStateRecord& state, std::size_t index) {
    const std::size_t count = std::min<std::size_t>(state.AnzahlFeiertage, MaxFeiertage);
    if (index >= count)
        return;
    std::move(state.Feiertage.begin() + static_cast<std::ptrdiff_t>(index) + 1,
              state.Feiertage.begin() + static_cast<std::ptrdiff_t>(count),
              state.Feiertage.begin() + static_cast<std::ptrdiff_t>(index));
    state.Feiertage[count - 1] = {};
    state.AnzahlFeiertage = static_cast<std::uint8_t>(count - 1);
}
