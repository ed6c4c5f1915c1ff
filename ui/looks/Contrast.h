// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast: WCAG's contrast ratio, and colours moved along their lightness until they reach one.
#pragma once

#include <initializer_list>

#include <QColor>

// Text against its background: WCAG AA for normal text.
inline constexpr double TextContrast = 4.5;

// WCAG 2's contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// The colour's hue made lighter (on dark backgrounds) or darker (on light ones) until it stands out at
// least ratio:1 from each background.
QColor ReadableOn(const QColor& colour, std::initializer_list<QColor> backgrounds,
                  double ratio = TextContrast);
