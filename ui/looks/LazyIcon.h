// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LazyIcon: an icon whose pictures are decoded when it is first drawn, not when it is made: a hidden
// button's glyph or a window icon no platform asks for costs the start nothing.
#pragma once

#include <functional>

#include <QIcon>

// The icon `make` returns, made on first use.
QIcon LazyIcon(std::function<QIcon()> make);

// The one lazy icon made under key, for as long as the application runs: every window that shows it
// shares its pixmaps, so the pixmap cache keeps one set, not one per window opened.
QIcon SharedLazyIcon(const QString& key, std::function<QIcon()> make);
