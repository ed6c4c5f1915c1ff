// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SystemClose: a close request from the system (SIGTERM, SIGINT, SIGHUP, the end of the desktop session)
// runs the same close as the main window's OK button; a dialog open at that moment ends as if cancelled.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Ends every modal window as cancelled, then closes mainWindow, from the event loop.
void CloseAfterModalWindows(QWidget* mainWindow);

// Whether a termination signal asked the program to end: then no person is there to answer a question.
bool EndingForASignal();

class SettingsFile;
struct CountdownStateRecord;

class SystemCloseRequests : public QObject {
public:
    // Takes the requests from now on, before the main window exists: a box shown while it is made (an
    // unreadable settings file, the vacation hint) ends as cancelled, and the window closes once attached.
    // A session's end saves state (the main window's) through settings.
    SystemCloseRequests(SettingsFile& settings, const CountdownStateRecord& state);

    // The main window the requests close, for as long as it lives.
    void attach(QWidget* mainWindow);
    // A request while no main window is open ends the program (the panel entry, whose window comes and
    // goes).
    void quitWithoutWindow() { quitWithoutWindow_ = true; }

private:
    void request();

    QPointer<QWidget> mainWindow_;
    bool requested_ = false;
    bool quitWithoutWindow_ = false;
    QTimer endingBoxes_; // before the window is attached: ends each box that opens
};
