// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The closed-form count against the day-by-day walk, for a short, a one-year and the longest span; with
// the holiday table alone, and with a work week of one's own and a dozen vacation periods beside it.
#include "core/DateText.h"
#include "core/RestTageCount.h"
#include "tests/oracle/DayByDayCount.h"

#include <benchmark/benchmark.h>

using namespace std::chrono;

namespace {

const DateValue Today = ToDateValue(2026y / December / 15);

// Workdays only, with 30 holidays spread over the span; with periods, Monday to Thursday and 12 vacation
// periods of two weeks spread over it too, a few of them overlapping, some holding holidays.
CountdownStateRecord StateUntil(DateValue target, bool periods) {
    CountdownStateRecord state;
    state.ZielDatum = target;
    state.NurWerktage = true;
    state.AnzahlUrlaubstage = 3;
    state.AnzahlFeiertage = MaxFeiertage;
    const double step = std::max(1.0, (target - Today) / MaxFeiertage);
    for (int i = 0; i < MaxFeiertage; ++i)
        state.Feiertage[static_cast<std::size_t>(i)].Datum = WholeDay(Today + 1 + i * step);
    if (periods) {
        constexpr int Periods = 12;
        state.Werktage = WorkWeek(0b0001111);
        const double every = std::max(1.0, (target - Today) / Periods);
        for (int i = 0; i < Periods; ++i) {
            const DateValue from =
                WholeDay(Today + 1 + i * every); // earliest first, as the program keeps them
            state.Urlaubszeitraeume.push_back({from, from + (i % 4 == 0 ? 2 * every : 13)});
        }
    }
    return state;
}

DateValue TargetOf(const benchmark::State& bench) {
    switch (bench.range(0)) {
    case 0:
        return Today + 1;
    case 1:
        return ToDateValue(2027y / December / 15);
    default:
        return MaxDateValue;
    }
}

void ClosedForm(benchmark::State& bench) {
    const CountdownStateRecord state = StateUntil(TargetOf(bench), bench.range(1) != 0);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(&state);
        benchmark::DoNotOptimize(CountRestTage(state, Today));
    }
}

void DayByDay(benchmark::State& bench) {
    const CountdownStateRecord state = StateUntil(TargetOf(bench), bench.range(1) != 0);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(&state);
        benchmark::DoNotOptimize(DayByDayCount(state, Today));
    }
}

void Spans(benchmark::internal::Benchmark* b) {
    b->ArgNames({"span", "periods"});
    for (int periods : {0, 1})
        for (int span : {0, 1, 2}) // tomorrow, one year, 31.12.9999
            b->Args({span, periods});
}

} // namespace

BENCHMARK(ClosedForm)->Apply(Spans);
BENCHMARK(DayByDay)->Apply(Spans)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
