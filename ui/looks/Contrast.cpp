// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast: WCAG's luminance and contrast ratio.
#include "ui/looks/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// WCAG's relative luminance of a colour.
double Luminance(const QColor& colour) {
    // Undoes the sRGB transfer curve, since the weights below apply to linear light: 0 stays 0 and
    // 1 stays 1.
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

} // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter; black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, std::initializer_list<QColor> backgrounds, double ratio) {
    const auto readableEnough = [&](const QColor& text) {
        return std::ranges::all_of(backgrounds, [&](const QColor& b) { return Contrast(text, b) >= ratio; });
    };
    // One light background among dark ones is enough to send the search towards black.
    const bool dark = std::ranges::all_of(backgrounds, [](const QColor& b) { return b.lightness() < 128; });
    QColor readable = colour.toHsl();
    // The first pass sets the colour's own lightness again, so each test sees the value set before
    // it. If no lightness reaches ratio, the loop ends at 0 or 255 and black or white is returned,
    // short of ratio.
    for (int lightness = readable.lightness();
         lightness >= 0 && lightness <= 255 && !readableEnough(readable); lightness += dark ? 1 : -1)
        readable.setHsl(readable.hslHue(), readable.hslSaturation(), lightness);
    return readable.toRgb();
}
