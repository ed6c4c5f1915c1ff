// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ProgramForm: names, caption, size and look in one place; Escape and close requests handled alike.
#include "ui/windows/ProgramForm.h"

#include "desktop/MessageBoxes.h"
#include "desktop/MotifHints.h"
#include "messages/Meldungen.h"
#include "ui/controls/DatePicker.h"
#include "ui/looks/Centring.h"
#include "ui/looks/FormStyle.h"

#include <QCloseEvent>
#include <QPushButton>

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
    // The window exists and has Qt's hints, and is not mapped yet: the window manager reads these at once.
    AskForTitleAndBorderOnly(windowHandle());
}

void ProgramForm::reject() {}

void ProgramForm::closeEvent(QCloseEvent* event) {
    if (isVisible())
        done(onClose_ == OnClose::Aborts ? AbortResult : Rejected);
    event->accept();
}

std::pair<QPushButton*, QPushButton*> ProgramForm::addOkAbbrechen(QRect ok, QRect abbrechen) {
    QPushButton* okButton = AddGlyphButton(this, "OkBitBtn", QStringLiteral("ok"), QStringLiteral("&OK"), ok);
    okButton->setDefault(true);
    QPushButton* abbruch = AddGlyphButton(this, "abbruchBitBtn", QStringLiteral("abort"),
                                          QStringLiteral("&Abbrechen"), abbrechen);
    handle(okButton, &QPushButton::clicked, [this] { accept(); });
    handleChange(abbruch, &QPushButton::clicked, [this] { abort(); }); // whatever is typed
    return {okButton, abbruch};
}

void ProgramForm::tabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* before = nullptr;
    for (QWidget* control : controls) {
        if (before)
            setTabOrder(before, control);
        before = control;
    }
}

bool ProgramForm::takeTypedDates() {
    for (DatePicker* picker : findChildren<DatePicker*>()) {
        if (!picker->takeTyped()) {
            const QString why = picker->refusal();
            CurrentMessageBoxes().showError(this, Meldungen::TypedDayRefused(why));
            picker->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

QPushButton* AddGlyphButton(QWidget* parent, const char* name, const QString& glyph, const QString& caption,
                            QRect geometry) {
    auto* button = new QPushButton(Glyph(glyph), caption, parent);
    return Place(button, name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
}
