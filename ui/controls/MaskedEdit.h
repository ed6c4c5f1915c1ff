// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MaskedEdit: a line edit with an input mask whose text keeps one blank in every empty position.
#pragma once

#include <QLineEdit>

class MaskedEdit : public QLineEdit {
    Q_OBJECT

public:
    // mask is a QLineEdit input mask without its blank character; "_" marks the empty positions.
    MaskedEdit(const QString& mask, QWidget* parent);

    // The text with the separators and one blank for each empty position ("  .  .    ", "   ").
    QString maskedText() const;

    // Puts text into the field, a blank leaving its position empty; false when the mask does not take it
    // whole.
    bool setMaskedText(const QString& text);

protected:
    // Entered by Tab, Shift+Tab or an access key, the field selects its whole text, as masked fields do on
    // Windows, so that a number typed replaces what was there ("5" is 5, never "5_0"); a click into a
    // field that holds nothing selects it all too.
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
