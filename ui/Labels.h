// Labels: auto-sized captions, whose width follows the text in the label's font.
#pragma once

#include <QString>

class QLabel;

// Sets the text and sizes the label to it, keeping its left edge; an empty text is measured as one blank.
void SetAutoSizedText(QLabel* label, const QString& text);

// The same for a right-aligned label: it keeps its right edge and grows or shrinks on the left.
void SetRightAlignedText(QLabel* label, const QString& text);

// The width of text in the label's font, an empty text measured as one blank.
int TextWidth(const QLabel* label, const QString& text);
