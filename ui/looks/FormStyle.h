// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FormStyle: the look every window of the program shares: the font, the button glyphs, the icon.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>

// "MS Sans Serif" with a character height of 11 pixels; where it is not installed, Liberation Sans.
QFont FormFont();

// The same family at another pixel height.
QFont FormFont(int pixelHeight);

// A picture of the resources for the screens' scale: name.extension at 1, else the same picture rendered
// for 1.25, 1.5 or 2 (name@1.25x.extension ...), the smallest with at least the screens' pixels; and such
// a picture marked to be drawn at its designed size.
QString ScaledResource(const QString& name, const QString& extension);
QPixmap AtScreenScale(QPixmap pixmap);

// The project's own button glyphs: "ok", "retry", "abort".
QIcon Glyph(const QString& name);

// The program's icon, 32 x 32 in 16 colours (on a scaled screen, the rendering made for its scale), as a
// picture and as a window icon.
QPixmap ProgramPicture();
QIcon ProgramIcon();
