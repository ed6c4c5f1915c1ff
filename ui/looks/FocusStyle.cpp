// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FocusStyle: a focus ring drawn over what Fusion draws.
#include "ui/looks/FocusStyle.h"

#include "ui/looks/Contrast.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace {

constexpr int RingWidth = 2;

// The ring's contrast with the palette's window, field and button colours: with this much it still stands
// out 3:1 from the lighter and darker shades of them that Fusion draws buttons and fields in.
constexpr double FocusRingContrast = 5.5;

bool HasFocus(const QStyleOption* option) {
    return option->state & QStyle::State_HasFocus;
}

// A ring RingWidth wide whose outer edge lies inset pixels inside rect.
void DrawRing(QPainter* painter, const QRect& rect, const QPalette& palette, int inset) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(FocusColour(palette));
    const QRect outer = rect.adjusted(inset, inset, -inset, -inset);
    const QRect inner = outer.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth);
    painter->drawRect(outer.left(), outer.top(), outer.width(), RingWidth);
    painter->drawRect(outer.left(), inner.bottom() + 1, outer.width(), RingWidth);
    painter->drawRect(outer.left(), inner.top(), RingWidth, inner.height());
    painter->drawRect(inner.right() + 1, inner.top(), RingWidth, inner.height());
    painter->restore();
}

// Controls that draw their ring themselves, around the whole control.
bool RingsItself(const QWidget* widget) {
    return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

} // namespace

QColor FocusColour(const QPalette& palette) {
    return ReadableOn(
        palette.color(QPalette::Highlight),
        {palette.color(QPalette::Window), palette.color(QPalette::Base), palette.color(QPalette::Button)},
        FocusRingContrast);
}

FocusStyle::FocusStyle(QStyle* base) : QProxyStyle(base) {}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    switch (element) {
    case PE_FrameFocusRect: // whether the focus came by keyboard or not
        if (!RingsItself(widget))
            DrawRing(painter, option->rect, option->palette, 0);
        return;
    case PE_PanelLineEdit: {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The field inside a date picker covers most of the picker's ring: it draws its part of it.
        const QWidget* control = widget ? widget->parentWidget() : nullptr;
        if (qobject_cast<const QAbstractSpinBox*>(control) && control->hasFocus())
            DrawRing(painter, control->rect().translated(-widget->pos()), option->palette, 1);
        return;
    }
    case PE_FrameLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (HasFocus(option) && qobject_cast<const QLineEdit*>(widget))
            DrawRing(painter, option->rect, option->palette, 1);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && HasFocus(option))
        DrawRing(painter, option->rect, option->palette, 2);
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_SpinBox || control == CC_ComboBox) && HasFocus(option))
        DrawRing(painter, option->rect, option->palette, 1);
}
