// FormStyle: what every window of the program shares: the font, the fixed client area, the title bar
// without buttons, the button glyphs.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>

class QDialog;
class QPushButton;

// The result of a dialog closed with its "&Abbrechen" button.
inline constexpr int AbortResult = 3;

// Names a control and puts it at its designed place (left, top, width, height).
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1StringView(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A push button with one of the glyphs below, named and placed.
QPushButton* AddGlyphButton(QWidget* parent, const char* name, const QString& glyph, const QString& caption,
                            QRect geometry);

// "MS Sans Serif" with a character height of 11 pixels; Liberation Sans stands in for it.
QFont FormFont();

// The same family at another pixel height.
QFont FormFont(int pixelHeight);

// A fixed client area, a title bar without system menu and buttons (no minimise, maximise, close or help,
// in every hint Qt passes to the window manager), the form font; centred on its screen when shown. The
// main window is a normal top-level window (kind Qt::Window), so taskbars list it; the others dialogs.
void SetUpForm(QDialog* form, const QString& caption, QSize clientSize, Qt::WindowType kind = Qt::Dialog);

// Moves a top-level window so that its frame stands in the centre of the available area of its screen
// (the parent's screen for a dialog). On X11 only: elsewhere the compositor places windows.
void CentreOnScreen(QWidget* form);

// The project's own button glyphs: "ok", "retry", "abort".
QIcon Glyph(const QString& name);

// The program's icon, 32 x 32 in 16 colours, as a picture and as a window icon.
QPixmap ProgramPicture();
QIcon ProgramIcon();
