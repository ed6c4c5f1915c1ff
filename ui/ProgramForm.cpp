// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ProgramForm: names, caption, size and look in one place; Escape and close requests handled alike.
#include "ui/ProgramForm.h"

#include "desktop/MotifHints.h"
#include "ui/Centring.h"
#include "ui/FormStyle.h"

#include <QCloseEvent>
#include <QTimer>

ProgramForm::ProgramForm(QWidget* owner, const char* name, const QString& caption, QSize clientSize,
                         OnClose onClose, Qt::WindowType kind)
    : QDialog(owner), onClose_(onClose) {
    setObjectName(QLatin1StringView(name));
    setWindowTitle(caption);
    // A title bar without system menu and buttons (no minimise, maximise, close or help) in every hint Qt
    // passes to the window manager. The main window is a normal top-level window (kind Qt::Window), so
    // taskbars list it; the others are dialogs.
    setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(clientSize);
    setFont(FormFont());
    setWindowIcon(ProgramIcon());
    CentreWhenShown(this);
}

void ProgramForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Qt writes its own hints when it maps the window, after this event: these follow them.
    QTimer::singleShot(0, this, [this] { AskForTitleAndBorderOnly(windowHandle()); });
}

void ProgramForm::reject() {}

void ProgramForm::closeEvent(QCloseEvent* event) {
    if (isVisible())
        done(onClose_ == OnClose::Aborts ? AbortResult : Rejected);
    event->accept();
}
