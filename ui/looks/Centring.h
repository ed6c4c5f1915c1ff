// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Centring: where the program's windows appear.
#pragma once

class QWidget;

// Centres the frame of a top-level window on the available area of its screen (the parent's screen for a
// dialog) each time it is shown, and again while the window manager frames it during the first second
// (the frame's size is known only then); later moves are the user's. On X11 only: elsewhere the
// compositor places windows.
void CentreWhenShown(QWidget* form);
