// RestTageCount: whole weeks plus a remainder, less the distinct holidays on weekdays inside the span.
#include "RestTageCount.h"

#include "FRU_Date.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// 0 Saturday, 1 Sunday, 2 Monday ... 6 Friday, also for days before day 0.
int Weekday(std::int64_t day) {
    constexpr std::int64_t Shift = 7 * 100000; // makes every day from year 1 on positive, keeps the weekday
    return static_cast<int>(static_cast<std::uint64_t>(day + Shift) % 7);
}

bool IsWorkday(int weekday) {
    return weekday >= 2;
}

// WorkdaysAfter[w][r]: Mondays to Fridays among the r days after a day of weekday w.
constexpr auto WorkdaysAfter = [] {
    std::array<std::array<std::int8_t, 7>, 7> table{};
    for (int w = 0; w < 7; ++w)
        for (int r = 1; r < 7; ++r)
            table[w][r] = static_cast<std::int8_t>(table[w][r - 1] + ((w + r) % 7 >= 2 ? 1 : 0));
    return table;
}();

// Distinct holidays on a Monday to Friday in (today, target]; only whole days can match a day.
// Candidates are gathered without branches, then told apart in a small hash set.
std::int64_t HolidaysOnWorkdays(std::span<const FeiertagEntry> feiertage, DateValue today, DateValue target) {
    feiertage =
        feiertage.first(std::min<std::size_t>(feiertage.size(), MaxFeiertage)); // the table's capacity
    std::array<std::int32_t, MaxFeiertage> candidates{};
    std::size_t count = 0;
    for (const FeiertagEntry& entry : feiertage) {
        const DateValue day = entry.Datum;
        const bool inSpan = day > today && day <= target;
        const auto whole = static_cast<std::int32_t>(inSpan ? day : 0.0); // in range once inside the span
        candidates[count] = whole;
        count += static_cast<std::size_t>(inSpan & (whole == day) & IsWorkday(Weekday(whole)));
    }
    if (count < 2)
        return static_cast<std::int64_t>(count);

    constexpr std::uint32_t Slots = 64; // more than twice MaxFeiertage, so probes stay short
    constexpr std::int32_t Empty = std::numeric_limits<std::int32_t>::min();
    std::array<std::int32_t, Slots> set;
    set.fill(Empty);
    std::int64_t distinct = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t day = candidates[i];
        std::uint32_t slot = static_cast<std::uint32_t>(day) % Slots;
        while (set[slot] != Empty && set[slot] != day)
            slot = (slot + 1) % Slots;
        if (set[slot] == Empty) {
            set[slot] = day;
            ++distinct;
        }
    }
    return distinct;
}

} // namespace

RestTageResult CountRestTage(const RestTageInput& input) {
    if (input.zielDatum == 0)
        return {RestTageOutcome::NoTargetDate, 0};

    const DateValue today = input.today;
    const DateValue target = std::min(WholeDay(input.zielDatum), MaxDateValue);
    std::int64_t count = 0;
    if (target > today) {
        const auto first = static_cast<std::int64_t>(today);
        const std::int64_t span = static_cast<std::int64_t>(target) - first;
        if (!input.nurWerktage) {
            count = span;
        } else {
            count = span / 7 * 5 + WorkdaysAfter[static_cast<std::size_t>(Weekday(first))][span % 7];
            count -= HolidaysOnWorkdays(input.feiertage, today, target);
        }
    }

    const auto days = static_cast<std::int32_t>(count);
    if (!input.nurWerktage)
        return {RestTageOutcome::Counted, days};
    const std::int32_t afterVacation = days - input.anzahlUrlaubstage;
    if (afterVacation > 0)
        return {RestTageOutcome::Counted, afterVacation};
    return {RestTageOutcome::VacationUsesUpWorkdays, days};
}

RestTageResult CountRestTage(const CountdownStateRecord& state, DateValue today) {
    const auto valid = std::min<std::size_t>(state.AnzahlFeiertage, MaxFeiertage);
    return CountRestTage({today, state.ZielDatum, state.NurWerktage, state.AnzahlUrlaubstage,
                          std::span<const FeiertagEntry>(state.Feiertage.data(), valid)});
}
