// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CountIcon: the panel's icon, the number of days left drawn on a badge of its own colour, which reads the
// same on light and dark panels.
#pragma once

#include <optional>

#include <QIcon>
#include <QImage>
#include <QString>

// The sizes panels ask for, in device-independent pixels; each is drawn at scales 1 and 2.
inline constexpr int CountIconSizes[] = {16, 22, 24, 32, 48, 64};

// What the icon shows: the number up to 999, "1k+" to "9k+" above (the exact number is in the tooltip),
// a dash without a count.
QString CountIconText(std::optional<int> days);

// The icon at pixels × pixels, drawn at scale (the image's device pixel ratio).
QImage CountIconImage(const QString& text, int pixels, qreal scale);

// Every size, at both scales.
QIcon CountIcon(const QString& text);
