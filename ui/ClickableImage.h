// ClickableImage: a picture drawn unscaled at its top-left corner that reports clicks.
#pragma once

#include <QLabel>

class ClickableImage : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
