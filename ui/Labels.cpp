// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Labels: sizing labels to their text.
#include "ui/Labels.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QLabel>

// Gives labels a width measured from their text in their own font, and text colours that stand out
// from the background. The setters change the text and then the geometry, keeping the height and
// either the left or the right edge. Empty text is measured as one blank, so a label keeps some
// width. The font must be set before the text, since a later font change is not measured again.
int TextWidth(const QLabel* label, const QString& text) {
    return QFontMetrics(label->font()).horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text);
}

void SetAutoSizedText(QLabel* label, const QString& text) {
    label->setText(text);
    label->resize(TextWidth(label, text), label->height());
}

void SetRightAlignedText(QLabel* label, const QString& text) {
    // The right edge is taken from the old geometry: at x 100 and width 50 it is 150, so a text 30
    // wide moves the label to x 120.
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
    // Position and height must be set first, as the sizing below changes only the width.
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

// WCAG's relative luminance of a colour.
double Luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void SetReadableTextColour(QLabel* label, const QColor& colour) {
    const QColor background = label->palette().color(QPalette::Window);
    // On a light background the colour is used as given, without a contrast check.
    SetTextColour(label, background.lightness() < 128 ? ReadableOn(colour, {background}) : colour);
}

// Steps the HSL lightness, keeping hue and saturation, until the contrast with each background
// reaches 4.5. Pure red on white has 1.05 / 0.2626, about 4.0, so it is darkened. Backgrounds that
// are not all dark also lead to darkening. If no step is enough, the result is white or black.
QColor ReadableOn(const QColor& colour, std::initializer_list<QColor> backgrounds) {
    const auto readableEnough = [&](const QColor& text) {
        return std::ranges::all_of(backgrounds, [&](const QColor& b) { return Contrast(text, b) >= 4.5; });
    };
    const bool dark = std::ranges::all_of(backgrounds, [](const QColor& b) { return b.lightness() < 128; });
    QColor readable = colour.toHsl();
    for (int lightness = readable.lightness();
         lightness >= 0 && lightness <= 255 && !readableEnough(readable); lightness += dark ? 1 : -1)
        readable.setHsl(readable.hslHue(), readable.hslSaturation(), lightness);
    return readable.toRgb();
}

void TipWhereCut(QLabel* label) {
    const QWidget* window = label->window();
    const bool cut = label->mapTo(window, QPoint(label->width(), 0)).x() > window->width();
    // The empty tip clears one left from a longer text.
    label->setToolTip(cut ? label->text() : QString());
}
