// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SystemClose: modal windows are closed first, innermost first; the main window closes once none is left,
// so its close runs from the main event loop as an OK press would.
#include "ui/windows/SystemClose.h"

#include "platform/TerminationSignals.h"
#include "settings/SettingsFile.h"

#include <tuple>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>

namespace {

bool signalled = false;

// Each modal window gets a close request; one that ignores it (a dialog that Escape cannot close) is ended
// with the rejected result, which applies nothing.
void EndModalWindows() {
    for (int nested = 0; nested < 32; ++nested) { // bounded: a close that opens another box is retried later
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        QPointer<QWidget> open = modal;
        modal->close();
        if (!open || !open->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(open.data()))
            dialog->done(QDialog::Rejected);
        else
            open->hide();
    }
}

void CloseWhenNoModalWindow(const QPointer<QWidget>& mainWindow) {
    if (!mainWindow)
        return;
    EndModalWindows();
    // A dialog's cancel path can open another box (the count's message); that one is ended too.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(10, mainWindow, [mainWindow] { CloseWhenNoModalWindow(mainWindow); });
        return;
    }
    mainWindow->close();
}

void RequestClose(const QPointer<QWidget>& mainWindow) {
    EndModalWindows();
    // The ended dialogs' event loops return first.
    QTimer::singleShot(0, mainWindow, [mainWindow] { CloseWhenNoModalWindow(mainWindow); });
}

} // namespace

void CloseAfterModalWindows(QWidget* mainWindow) {
    RequestClose(mainWindow);
}

bool EndingForASignal() {
    return signalled;
}

SystemCloseRequests::SystemCloseRequests(SettingsFile& settings, const CountdownStateRecord& state) {
    auto* signals = new TerminationSignals(this);
    connect(signals, &TerminationSignals::received, this, [this] {
        signalled = true;
        request();
    });
    endingBoxes_.setInterval(10);
    connect(&endingBoxes_, &QTimer::timeout, this, EndModalWindows);

    // The session ends: the settings are saved before the session manager is answered, then the window
    // closes as for a signal. Before the window is attached, nothing has been loaded that could be saved.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this, &settings, &state](QSessionManager&) {
        EndModalWindows();
        if (mainWindow_)
            std::ignore = settings.SaveSettings(state); // a refusal is reported by the close that follows
        request();
    });
    // The program is told to quit without its window being closed (the session manager's last word).
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this, &settings, &state] {
        if (!mainWindow_ || !mainWindow_->isVisible())
            return;
        std::ignore = settings.SaveSettings(state); // a refusal: nobody is left to tell
    });
}

void SystemCloseRequests::attach(QWidget* mainWindow) {
    mainWindow_ = mainWindow;
    endingBoxes_.stop();
    if (requested_)
        RequestClose(mainWindow_);
}

void SystemCloseRequests::request() {
    requested_ = true;
    if (mainWindow_) {
        RequestClose(mainWindow_);
        return;
    }
    EndModalWindows();
    if (quitWithoutWindow_)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    else
        endingBoxes_.start();
}
