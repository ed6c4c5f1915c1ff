// SystemClose: modal windows are closed first, innermost first; the main window closes once none is left,
// so its close runs from the main event loop as an OK press would.
#include "SystemClose.h"

#include "FRU_Ini.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>

namespace {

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

void CloseOnSystemRequests(QWidget* mainWindow) {
    const QPointer<QWidget> window = mainWindow;
    auto* signals = new TerminationSignals(mainWindow);
    QObject::connect(signals, &TerminationSignals::received, mainWindow, [window] { RequestClose(window); });

    // The session ends: the settings are saved before the session manager is answered, then the window
    // closes as for a signal.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, mainWindow, [window](QSessionManager&) {
        EndModalWindows();
        try {
            SaveSettings();
        } catch (const std::exception&) {
            // the close that follows reports it
        }
        RequestClose(window);
    });
    // The program is told to quit without its window being closed (the session manager's last word).
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, mainWindow, [window] {
        if (!window || !window->isVisible())
            return;
        try {
            SaveSettings();
        } catch (const std::exception&) {
            // nobody is left to tell
        }
    });
}
