// FormStyle: the look every window of the program shares: the font, the button glyphs, the icon.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>

class QPushButton;

// A push button with one of the glyphs below, named and placed.
QPushButton* AddGlyphButton(QWidget* parent, const char* name, const QString& glyph, const QString& caption,
                            QRect geometry);

// "MS Sans Serif" with a character height of 11 pixels; Liberation Sans stands in for it.
QFont FormFont();

// The same family at another pixel height.
QFont FormFont(int pixelHeight);

// The project's own button glyphs: "ok", "retry", "abort".
QIcon Glyph(const QString& name);

// The program's icon, 32 x 32 in 16 colours, as a picture and as a window icon.
QPixmap ProgramPicture();
QIcon ProgramIcon();
