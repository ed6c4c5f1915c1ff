// ModalDriver: answers a modal dialog that the code under test is about to open.
#pragma once

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Runs answer on the next modal window, other than the one open now, once it is shown. answer closes it;
// where it did not (a check in it failed), the dialog is ended here so that the test cannot hang. Asked
// inside a modal window that closes before another opens, it is dropped.
inline void WhenModalOpens(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QWidget* const openNow = QApplication::activeModalWidget();
    const QPointer<QWidget> openNowAlive = openNow;
    QObject::connect(poll, &QTimer::timeout, [poll, openNow, openNowAlive, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (openNow && (!openNowAlive || !openNowAlive->isVisible())) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        if (!modal || modal == openNow || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        QPointer<QWidget> open = modal;
        answer(modal);
        if (auto* dialog = qobject_cast<QDialog*>(open.data()); dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
    poll->start();
}
