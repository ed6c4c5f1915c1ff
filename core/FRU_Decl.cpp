// FRU_Decl: the program-wide countdown state and the holiday lookup.
#include "FRU_Decl.h"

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
