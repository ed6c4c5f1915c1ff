// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FormStyle: the forms' font, the button glyphs and the program's icon.
#include "ui/looks/FormStyle.h"

#include "ui/looks/LazyIcon.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImageReader>
#include <QPixmap>

using namespace Qt::StringLiterals;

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

// The scales the pictures are rendered for, each with its file name's suffix.
struct PictureScale {
    qreal scale;
    const char* suffix;
};
constexpr PictureScale PictureScales[] = {{1.0, ""}, {1.25, "@1.25x"}, {1.5, "@1.5x"}, {2.0, "@2x"}};

// The smallest rendering with at least the screens' pixels (the largest where they have more): drawn
// pixel for pixel at 1, 1.25, 1.5 and 2, and otherwise scaled down, never up.
const PictureScale& ScreenPictureScale() {
    const qreal screen = qApp->devicePixelRatio();
    for (const PictureScale& candidate : PictureScales) {
        if (candidate.scale >= screen - 0.001)
            return candidate;
    }
    return PictureScales[std::size(PictureScales) - 1];
}

} // namespace

QString ScaledResource(const QString& name, const QString& extension) {
    return name + QLatin1StringView(ScreenPictureScale().suffix) + u'.' + extension;
}

QPixmap AtScreenScale(QPixmap pixmap) {
    pixmap.setDevicePixelRatio(ScreenPictureScale().scale); // drawn at its designed size
    return pixmap;
}

// Icons made from pixmaps: no icon-theme lookup at start-up. Both sizes: a button on a scaled screen
// picks the larger one. Decoded when first drawn: CHECK's hidden button never is.
QIcon Glyph(const QString& name) {
    return SharedLazyIcon(u"glyph-"_s + name, [name] {
        QIcon icon;
        for (const PictureScale& rendering : PictureScales) {
            QPixmap pixmap =
                Png(QStringLiteral(":/glyph-%1%2.png").arg(name, QLatin1StringView(rendering.suffix)));
            pixmap.setDevicePixelRatio(rendering.scale);
            icon.addPixmap(pixmap);
        }
        return icon;
    });
}

QPixmap ProgramPicture() {
    return AtScreenScale(Png(ScaledResource(QStringLiteral(":/fristuhr"), QStringLiteral("png"))));
}

// The designed 32 x 32 picture, and the smooth motif in the other sizes window lists and switchers ask
// for (the larger ones come from the desktop entry's icons); decoded when a platform asks for them.
QIcon ProgramIcon() {
    return SharedLazyIcon(u"program"_s, [] {
        QIcon icon(Png(QStringLiteral(":/fristuhr.png")));
        for (int size : {16, 24, 48, 64})
            icon.addPixmap(Png(QStringLiteral(":/fristuhr-%1.png").arg(size)));
        return icon;
    });
}
