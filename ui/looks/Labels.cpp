// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Labels: sizing labels to their text.
#include "ui/looks/Labels.h"

#include "ui/looks/Contrast.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSet>

int TextWidth(const QLabel* label, const QString& text) {
    return QFontMetrics(label->font()).horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text);
}

QString AccessibleLabel(QString text) {
    text.remove(u'&');
    while (text.endsWith(u':') || text.endsWith(u' '))
        text.chop(1);
    return text.trimmed();
}

void SetAutoSizedText(QLabel* label, const QString& text) {
    label->setText(text);
    label->resize(TextWidth(label, text), label->height());
}

void SetRightAlignedText(QLabel* label, const QString& text) {
    const int right = label->x() + label->width();
    label->setText(text);
    const int width = TextWidth(label, text);
    label->setGeometry(right - width, label->y(), width, label->height());
}

// An auto-sized label as designed before its first text: one blank wide, one line high.
constexpr QSize EmptyLabelSize{3, 13};

QLabel* AddAutoSizedLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(QRect(QPoint(left, top), EmptyLabelSize));
    SetAutoSizedText(label, text);
    return label;
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

namespace {

// The strongest contrast against the background of any pixel the label's text draws in its font and colour
// (digits where it has no text yet): small regular text seldom covers a whole pixel, so its pixels are mixed
// with the background and weaker than its colour.
double StrongestDrawnContrast(const QLabel* label, const QColor& colour, const QColor& background) {
    const QString text = label->text().isEmpty() ? QStringLiteral("0123456789") : label->text();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect layout(0, 0, label->wordWrap() ? label->width() : 1 << 16, 1 << 16);
    const QRect bounds = QFontMetrics(label->font()).boundingRect(layout, flags, text);
    const qreal scale = label->devicePixelRatioF();
    QImage drawn((bounds.size() + QSize(2, 2)) * scale, QImage::Format_RGB32);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(background);
    QPainter painter(&drawn);
    painter.setFont(label->font());
    painter.setPen(colour);
    painter.drawText(layout.translated(QPoint(1, 1) - bounds.topLeft()), flags, text);
    painter.end();
    QSet<QRgb> seen;
    double strongest = 1;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (!seen.contains(line[x])) {
                seen.insert(line[x]);
                strongest = std::max(strongest, Contrast(QColor(line[x]), background));
            }
        }
    }
    return strongest;
}

// The designed colour on the label's background, lightened on a dark one until it reads.
void ApplyReadableTextColour(QLabel* label, const QColor& colour) {
    const QColor background = label->palette().color(QPalette::Window);
    if (background.lightness() >= 128) {
        SetTextColour(label, colour);
        return;
    }
    // A margin over TextContrast: drawn on a real screen, small glyphs come out weaker still than in this
    // image (4.29:1 measured where it drew 4.5:1).
    constexpr double DrawnContrast = 5.0;
    QColor readable = ReadableOn(colour, {background}).toHsl();
    while (readable.lightness() < 255 && StrongestDrawnContrast(label, readable, background) < DrawnContrast)
        readable.setHsl(readable.hslHue(), readable.hslSaturation(), readable.lightness() + 1);
    SetTextColour(label, readable.toRgb());
}

// Keeps a label's designed colour readable when its palette changes: a theme switched while the program
// runs, or a platform theme (qt6ct, say) that sends its palette after the windows were made.
class ReadableColour : public QObject {
public:
    ReadableColour(QLabel* label, const QColor& colour) : QObject(label), label_(label), colour_(colour) {
        label->installEventFilter(this);
    }
    void apply(const QColor& colour) {
        colour_ = colour;
        applying_ = true; // setting the text colour is a palette change too
        ApplyReadableTextColour(label_, colour_);
        applying_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::PaletteChange && !applying_)
            apply(colour_);
        return false;
    }

private:
    QLabel* label_;
    QColor colour_;
    bool applying_ = false;
};

} // namespace

void SetReadableTextColour(QLabel* label, const QColor& colour) {
    ReadableColour* keeper = nullptr;
    for (QObject* child : label->children()) {
        if ((keeper = dynamic_cast<ReadableColour*>(child)))
            break;
    }
    if (!keeper)
        keeper = new ReadableColour(label, colour);
    keeper->apply(colour);
}

void TipWhereCut(QLabel* label) {
    const QWidget* window = label->window();
    const bool cut = label->mapTo(window, QPoint(label->width(), 0)).x() > window->width();
    label->setToolTip(cut ? label->text() : QString());
}
