// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MessageBoxes: the program's modal message boxes, behind an interface that tests replace with a recorder.
#pragma once

#include <QString>

class QWidget;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Error icon, title "Fehler", the message, one button "OK".
    virtual void showError(QWidget* parent, const QString& message) = 0;
    // Error icon, the application title "Quindal's Fristuhr", the message, one button "OK".
    virtual void showGeneralError(QWidget* parent, const QString& message) = 0;
    // Information icon, the application title, the message, one button "OK".
    virtual void showInformation(QWidget* parent, const QString& message) = 0;
    // Warning icon, the application title, the message, one button "OK": done, but not all of it.
    virtual void showWarning(QWidget* parent, const QString& message) = 0;
    // The settings could not be saved: true when the user chooses to close all the same. The default is no.
    virtual bool askCloseWithoutSaving(QWidget* parent, const QString& message) = 0;
    // The program is to end while a dialog holds changes: true when the user chooses to end and drop them.
    // The default is no.
    virtual bool askEndDroppingChanges(QWidget* parent, const QString& message) = 0;
    // A change made in a dialog could not be saved; it stays in the window. True when the user chooses to
    // go on without saving (the default), false to try the save again.
    virtual bool askGoOnWithoutSaving(QWidget* parent, const QString& message) = 0;
};

// The boxes in use: real modal boxes unless a test installed others.
MessageBoxes& CurrentMessageBoxes();

// What an action did: a warning where not all of it could be done (incomplete), else information.
void ShowOutcome(QWidget* parent, bool incomplete, const QString& message);

// Installs boxes (not owned) in place of the real ones; nullptr returns to them.
void SetMessageBoxes(MessageBoxes* boxes);

// The application title, which also heads the general error box.
QString ApplicationTitle();
