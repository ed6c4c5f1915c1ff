// FormStyle: the forms' font, the button glyphs and the program's icon.
#include "FormStyle.h"

#include "ProgramForm.h"

#include <QImageReader>
#include <QPixmap>
#include <QPushButton>

namespace {
const QString DesignFamily = QStringLiteral("MS Sans Serif");
}

QFont FormFont(int pixelHeight) {
    static const bool substituted = [] {
        QFont::insertSubstitution(DesignFamily, QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)substituted;
    QFont font(DesignFamily);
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

} // namespace

// Icons made from pixmaps: no icon-theme lookup at start-up.
QIcon Glyph(const QString& name) {
    return QIcon(Png(QStringLiteral(":/glyph-%1.png").arg(name)));
}

QPixmap ProgramPicture() {
    return Png(QStringLiteral(":/fristuhr.png"));
}

QIcon ProgramIcon() {
    return QIcon(ProgramPicture());
}

QPushButton* AddGlyphButton(QWidget* parent, const char* name, const QString& glyph, const QString& caption,
                            QRect geometry) {
    auto* button = new QPushButton(Glyph(glyph), caption, parent);
    return Place(button, name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
}
