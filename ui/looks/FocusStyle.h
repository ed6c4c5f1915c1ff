// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FocusStyle: the windows' style (Fusion) with a focus indicator that can be seen in any palette.
#pragma once

#include <QColor>
#include <QProxyStyle>

class QPalette;

// Fusion, whose focus frames are faint (2.4:1 on a dark palette) and whose focused push button looks like
// the default one, with a ring two pixels wide around every control that has the focus, in the palette's
// highlight colour made to stand out at least 3:1 from the window, the fields and the buttons. A push
// button's ring lies inside its outline, which Fusion draws for the default button.
class FocusStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit FocusStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

// The focus ring's colour in the palette.
QColor FocusColour(const QPalette& palette);
