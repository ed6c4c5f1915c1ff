// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MaskedEdit: the masked text read from what the field displays.
#include "ui/controls/MaskedEdit.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace {
constexpr QChar BlankCharacter = u'_';
}

MaskedEdit::MaskedEdit(const QString& mask, QWidget* parent) : QLineEdit(parent) {
    setInputMask(mask + u';' + BlankCharacter);
}

QString MaskedEdit::maskedText() const {
    QString text = displayText();
    text.replace(BlankCharacter, u' ');
    return text;
}

bool MaskedEdit::setMaskedText(const QString& text) {
    QString withBlanks = text;
    withBlanks.replace(u' ', BlankCharacter); // a blank character keeps its position empty
    setText(withBlanks);
    return maskedText() == text;
}

void MaskedEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        selectAll();
}

void MaskedEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !hasSelectedText() && maskedText().trimmed().isEmpty())
        selectAll();
}
