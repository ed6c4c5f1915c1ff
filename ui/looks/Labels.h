// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Labels: auto-sized captions, whose width follows the text in the label's font.
#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// Sets the text and sizes the label to it, keeping its left edge; an empty text is measured as one blank.
void SetAutoSizedText(QLabel* label, const QString& text);

// The same for a right-aligned label: it keeps its right edge and grows or shrinks on the left.
void SetRightAlignedText(QLabel* label, const QString& text);

// The label's whole text as its tool tip where the window cuts it off at its right edge; no tip where the
// text fits. (Screen readers read the whole text anyway.)
void TipWhereCut(QLabel* label);

// The width of text in the label's font, an empty text measured as one blank.
int TextWidth(const QLabel* label, const QString& text);

// A label's text as a screen reader names the field it labels: without the access key's mark, the closing
// colon and blanks ("gewünschtes Ziel-Datum:" names "gewünschtes Ziel-Datum").
QString AccessibleLabel(QString text);

// A plain-text label at left, top, 13 pixels high, sized to its text.
QLabel* AddAutoSizedLabel(QWidget* parent, const char* name, int left, int top, const QString& text);

// The label's text colour.
void SetTextColour(QLabel* label, const QColor& colour);

// A designed text colour that must stay readable: as given on a light background; on a dark one (a dark
// desktop palette) the same hue made lighter until the label's text as drawn (its strongest pixel) stands
// out at least 4.5:1 (WCAG AA).
void SetReadableTextColour(QLabel* label, const QColor& colour);
