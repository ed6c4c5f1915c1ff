// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Centring: a top-level window's frame in the middle of its screen's available area, on X11.
#include "ui/looks/Centring.h"

#include <optional>
#include <utility>

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

const QScreen* ScreenOf(const QWidget* form) {
    const QWidget* parent = form->parentWidget() ? form->parentWidget()->window() : nullptr;
    return parent ? parent->screen() : form->screen();
}

// Where the frame's top-left corner belongs, and the frame's margins as known now.
std::optional<std::pair<QPoint, QMargins>> CentredFrame(const QWidget* form) {
    const QScreen* screen = ScreenOf(form);
    if (QGuiApplication::platformName() != u"xcb" || !screen)
        return std::nullopt;
    const QMargins frame = form->windowHandle() ? form->windowHandle()->frameMargins() : QMargins();
    const QSize outer = form->size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    return std::pair(QPoint(area.x() + (area.width() - outer.width()) / 2,
                            area.y() + (area.height() - outer.height()) / 2),
                     frame);
}

// Moves a top-level window so that its frame stands in the centre of the available area of its screen
// (the parent's screen for a dialog). On X11 only: elsewhere the compositor places windows.
void CentreOnScreen(QWidget* form) {
    const auto centred = CentredFrame(form);
    if (!centred)
        return;
    const auto& [frameAt, frame] = *centred;
    // The client area's place: window managers take that alike, a frame's place not always.
    if (QWindow* window = form->windowHandle())
        window->setPosition(frameAt + QPoint(frame.left(), frame.top()));
    else
        form->move(frameAt);
}

bool IsCentred(const QWidget* form) {
    const auto centred = CentredFrame(form);
    return !centred || form->frameGeometry().topLeft() == centred->first;
}

// Centres the form when it is shown, and again while the window manager frames it (the frame's size is
// known only then), until it stands centred within a known frame, or for 5 s at most on a busy machine;
// later moves are the user's.
class Centring : public QObject {
public:
    explicit Centring(QWidget* form) : QObject(form), form_(form) { form->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::Show) {
            CentreOnScreen(form_);
            shown_.start();
            if (QWindow* window = form_->windowHandle(); window && !watchingWindow_) {
                window->installEventFilter(this);
                watchingWindow_ = true;
            }
        } else if (watched != form_ && (event->type() == QEvent::Expose || event->type() == QEvent::Move) &&
                   shown_.isValid() && shown_.elapsed() < 5000) {
            QTimer::singleShot(0, form_, [this] {
                if (!IsCentred(form_))
                    CentreOnScreen(form_);
                else if (QWindow* window = form_->windowHandle(); window && !window->frameMargins().isNull())
                    shown_.invalidate(); // framed and centred: done
            });
        }
        return false;
    }

private:
    QWidget* form_;
    bool watchingWindow_ = false;
    QElapsedTimer shown_;
};

} // namespace

void CentreWhenShown(QWidget* form) {
    new Centring(form);
}
