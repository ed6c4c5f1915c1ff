// Labels: sizing labels to their text.
#include "Labels.h"

#include <QFontMetrics>
#include <QLabel>

int TextWidth(const QLabel* label, const QString& text) {
    return QFontMetrics(label->font()).horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text);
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

QLabel* AddAutoSizedLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(left, top, 3, 13);
    SetAutoSizedText(label, text);
    return label;
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
