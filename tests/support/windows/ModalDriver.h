// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ModalDriver: answers a modal dialog that the code under test is about to open.
#pragma once

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Runs answer on the next modal window, other than the one open now, once it is shown: the window's show
// event is caught, and answer runs from that window's own event loop. answer closes it; where it did not
// (a check in it failed), the dialog is ended here so that the test cannot hang. Asked inside a modal
// window that closes before another opens, it is dropped.
inline void WhenModalOpens(std::function<void(QWidget*)> answer) {
    class Catcher final : public QObject {
    public:
        explicit Catcher(std::function<void(QWidget*)> answer)
            : QObject(qApp), answer_(std::move(answer)), openNow_(QApplication::activeModalWidget()) {
            qApp->installEventFilter(this);
        }

        bool eventFilter(QObject* watched, QEvent* event) override {
            if (answered_)
                return false;
            if (openNow_ && watched == openNow_ && event->type() == QEvent::Hide) {
                answered_ = true; // the window it was asked in closed first
                deleteLater();
            } else if (event->type() == QEvent::Show && watched != openNow_) {
                auto* window = qobject_cast<QWidget*>(watched);
                if (window && window->isWindow() && window->isModal()) {
                    answered_ = true;
                    QTimer::singleShot(0, window, [this, open = QPointer<QWidget>(window)] {
                        answer_(open);
                        if (auto* dialog = qobject_cast<QDialog*>(open.data()); dialog && dialog->isVisible())
                            dialog->done(QDialog::Rejected);
                        deleteLater();
                    });
                }
            }
            return false;
        }

    private:
        std::function<void(QWidget*)> answer_;
        QPointer<QWidget> openNow_;
        bool answered_ = false;
    };
    new Catcher(std::move(answer));
}
