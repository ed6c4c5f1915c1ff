// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The closed-form count against the day-by-day walk, for a short, a one-year and the longest span.
#include "core/FRU_Date.h"
#include "core/RestTageCount.h"
#include "tests/oracle/DayByDayCount.h"

#include <benchmark/benchmark.h>

using namespace std::chrono;

namespace {

const DateValue Today = ToDateValue(2026y / December / 15);

// Workdays only, with 30 holidays spread over the span.
CountdownStateRecord StateUntil(DateValue target) {
    CountdownStateRecord state;
    state.ZielDatum = target;
    state.NurWerktage = true;
    state.AnzahlUrlaubstage = 3;
    state.AnzahlFeiertage = MaxFeiertage;
    const double step = std::max(1.0, (target - Today) / MaxFeiertage);
    for (int i = 0; i < MaxFeiertage; ++i)
        state.Feiertage[static_cast<std::size_t>(i)].Datum = WholeDay(Today + 1 + i * step);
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
    const CountdownStateRecord state = StateUntil(TargetOf(bench));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(&state);
        benchmark::DoNotOptimize(CountRestTage(state, Today));
    }
}

void DayByDay(benchmark::State& bench) {
    const CountdownStateRecord state = StateUntil(TargetOf(bench));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(&state);
        benchmark::DoNotOptimize(DayByDayCount(state, Today));
    }
}

void Spans(benchmark::internal::Benchmark* b) {
    b->ArgName("span");
    b->Arg(0)->Arg(1)->Arg(2); // tomorrow, one year, 31.12.9999
}

} // namespace

BENCHMARK(ClosedForm)->Apply(Spans);
BENCHMARK(DayByDay)->Apply(Spans)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
