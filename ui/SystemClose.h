// SystemClose: a close request from the system (SIGTERM, SIGINT, SIGHUP, the end of the desktop session)
// runs the same close as the main window's OK button; a dialog open at that moment ends as if cancelled.
#pragma once

class QWidget;

// Installs the requests for mainWindow, for as long as it lives.
void CloseOnSystemRequests(QWidget* mainWindow);
