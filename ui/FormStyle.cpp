// FormStyle: the forms' font, the button glyphs and the program's icon.
#include "FormStyle.h"

#include "LazyIcon.h"
#include "ProgramForm.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImageReader>
#include <QPixmap>
#include <QPushButton>

namespace {

// The designed family where it is installed, else its stand-in, asked for by name: a family that is
// missing would first cost fontconfig's sort of every font for a fallback.
QString FormFamily() {
    static const QString family = [] {
        const QString design = QStringLiteral("MS Sans Serif");
        return QFontDatabase::families().contains(design, Qt::CaseInsensitive)
                   ? design
                   : QStringLiteral("Liberation Sans");
    }();
    return family;
}

} // namespace

QFont FormFont(int pixelHeight) {
    QFont font(FormFamily());
    font.setPixelSize(pixelHeight);
    return font;
}

QFont FormFont() {
    return FormFont(11);
}

namespace {

// A PNG of the resources, read as PNG: no image-format plugin is asked whether it knows the bytes (each
// asked is loaded).
QPixmap Png(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

bool ScreensScaled() {
    return qApp->devicePixelRatio() > 1.0;
}

} // namespace

QString ScaledResource(const QString& name, const QString& extension) {
    return name + (ScreensScaled() ? QStringLiteral("@2x.") : QStringLiteral(".")) + extension;
}

QPixmap AtScreenScale(QPixmap pixmap) {
    if (ScreensScaled())
        pixmap.setDevicePixelRatio(2.0); // drawn at its designed size from twice the pixels
    return pixmap;
}

// Icons made from pixmaps: no icon-theme lookup at start-up. Both sizes: a button on a scaled screen
// picks the larger one. Decoded when first drawn: CHECK's hidden button never is.
QIcon Glyph(const QString& name) {
    return LazyIcon([name] {
        QIcon icon(Png(QStringLiteral(":/glyph-%1.png").arg(name)));
        QPixmap twice = Png(QStringLiteral(":/glyph-%1@2x.png").arg(name));
        twice.setDevicePixelRatio(2.0);
        icon.addPixmap(twice);
        return icon;
    });
}

QPixmap ProgramPicture() {
    return AtScreenScale(Png(ScaledResource(QStringLiteral(":/fristuhr"), QStringLiteral("png"))));
}

// The designed 32 x 32 picture, and the smooth motif in the other sizes window lists and switchers ask
// for (the larger ones come from the desktop entry's icons); decoded when a platform asks for them.
QIcon ProgramIcon() {
    return LazyIcon([] {
        QIcon icon(Png(QStringLiteral(":/fristuhr.png")));
        for (int size : {16, 24, 48, 64})
            icon.addPixmap(Png(QStringLiteral(":/fristuhr-%1.png").arg(size)));
        return icon;
    });
}

QPushButton* AddGlyphButton(QWidget* parent, const char* name, const QString& glyph, const QString& caption,
                            QRect geometry) {
    auto* button = new QPushButton(Glyph(glyph), caption, parent);
    return Place(button, name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
}
