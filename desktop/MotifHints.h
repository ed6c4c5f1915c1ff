// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MotifHints: what an X11 window asks of the window manager's frame, in the Motif hints every manager reads.
#pragma once

class QWindow;

// Asks for a title bar and a border without buttons, and for moving and closing only (no minimise,
// maximise or resize), on X11; elsewhere nothing. Qt writes only the functions part, which some managers
// (openbox) take as leaving the decorations to them. libxcb is loaded when first asked.
void AskForTitleAndBorderOnly(QWindow* window);
