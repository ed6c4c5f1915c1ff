// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ClickableImage: a left click inside the picture, and an accessible interface that can press it.
#include "ui/controls/ClickableImage.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

class AccessibleImage : public QAccessibleWidget {
public:
    explicit AccessibleImage(ClickableImage* image) : QAccessibleWidget(image, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    // Queued: a click can open a modal dialog, and the screen reader waits for the answer to its call.
    void doAction(const QString& action) override {
        if (action == pressAction())
            QMetaObject::invokeMethod(static_cast<ClickableImage*>(widget()), &ClickableImage::click,
                                      Qt::QueuedConnection);
    }
};

QAccessibleInterface* AccessibleImageFactory(const QString& className, QObject* object) {
    if (className == u"ClickableImage" && object && object->isWidgetType())
        return new AccessibleImage(static_cast<ClickableImage*>(object));
    return nullptr;
}

} // namespace

ClickableImage::ClickableImage(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleImageFactory);
        return true;
    }();
    (void)installed;
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    QLabel::mouseReleaseEvent(event);
}
