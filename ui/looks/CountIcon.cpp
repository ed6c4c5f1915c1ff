// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CountIcon: the text as large as the badge lets it be, in bold, white on the count's red.
#include "ui/looks/CountIcon.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// White on this red: a contrast of 6.6 to 1; the badge itself stands out on light and dark panels alike.
const QColor Badge(0xB7, 0x1C, 0x1C);
const QColor Ink(Qt::white);

} // namespace

QString CountIconText(std::optional<int> days) {
    if (!days)
        return QStringLiteral("–");
    const int count = std::max(*days, 0);
    if (count <= 999)
        return QString::number(count);
    return QStringLiteral("%1k+").arg(std::min(count / 1000, 9));
}

QImage CountIconImage(const QString& text, int pixels, qreal scale) {
    const int device = static_cast<int>(std::lround(pixels * scale));
    QImage image(device, device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF whole(0, 0, device, device);
    QPainterPath badge;
    badge.addRoundedRect(whole, device / 5.0, device / 5.0);
    painter.fillPath(badge, Badge);

    // The largest bold font whose ink fits the badge less a margin of a pixel (two at scale 2) each side,
    // squeezed across by up to a third: three digits stay tall enough to read at 16 pixels.
    const qreal margin = std::max<qreal>(1.0, std::round(device / 16.0));
    const QRectF room = whole.adjusted(margin, margin, -margin, -margin);
    constexpr qreal MostSqueeze = 2.0 / 3.0;
    QFont font;
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    QRectF ink;
    qreal squeeze = 1;
    for (int size = device; size > 4; --size) {
        font.setPixelSize(size);
        ink = QFontMetricsF(font).tightBoundingRect(text);
        squeeze = std::min<qreal>(1, room.width() / ink.width());
        if (squeeze >= MostSqueeze && ink.height() <= room.height())
            break;
    }
    painter.setFont(font);
    painter.setPen(Ink);
    // The ink's own box in the middle, whatever the font's ascent and bearings.
    painter.translate(room.center().x(), 0);
    painter.scale(squeeze, 1);
    painter.drawText(QPointF(-ink.center().x(), std::round(room.center().y() - ink.center().y())), text);
    painter.end();
    image.setDevicePixelRatio(scale);
    return image;
}

QIcon CountIcon(const QString& text) {
    QIcon icon;
    for (const int pixels : CountIconSizes) {
        for (const qreal scale : {1.0, 2.0})
            icon.addPixmap(QPixmap::fromImage(CountIconImage(text, pixels, scale)));
    }
    return icon;
}
