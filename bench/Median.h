// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Median: the middle one of a benchmark's runs, steadier on a shared machine than their mean.
#pragma once

#include <algorithm>
#include <vector>

template <typename T> T Median(std::vector<T> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}
