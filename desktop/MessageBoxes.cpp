// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MessageBoxes: QMessageBox with German buttons and the program's titles.
#include "desktop/MessageBoxes.h"

#include "messages/Meldungen.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// Shows the program's modal boxes and turns the button pressed into a bool. Callers go through
// CurrentMessageBoxes, which hands out the installed replacement if there is one and the real
// boxes otherwise; ShowOutcome takes the same way, so a replacement receives its messages too. The
// three questions each build their own box, because their buttons and defaults differ, while the
// plain messages share ShowBox.
QString ErrorTitle() {
    return QStringLiteral("Fehler");
}

void ShowBox(QWidget* parent, const QString& title, const QString& message,
             QMessageBox::Icon icon = QMessageBox::Critical) {
    QMessageBox box(icon, title, message, QMessageBox::NoButton, parent);
    // The button is added by hand so that its label does not depend on Qt's translations. exec()
    // then blocks in a nested event loop until the box is closed.
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

class RealMessageBoxes final : public MessageBoxes {
public:
    void showError(QWidget* parent, const QString& message) override {
        ShowBox(parent, ErrorTitle(), message);
    }

    void showGeneralError(QWidget* parent, const QString& message) override {
        ShowBox(parent, ApplicationTitle(), message);
    }

    void showInformation(QWidget* parent, const QString& message) override {
        ShowBox(parent, ApplicationTitle(), message, QMessageBox::Information);
    }

    void showWarning(QWidget* parent, const QString& message) override {
        ShowBox(parent, ApplicationTitle(), message, QMessageBox::Warning);
    }

    bool askCloseWithoutSaving(QWidget* parent, const QString& message) override {
        QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                        message + QStringLiteral("\n\n") + Meldungen::CloseWithoutSavingQuestion(),
                        QMessageBox::NoButton, parent);
        QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        box.setDefaultButton(no);
        // No is both the default and the escape button, so Enter, Escape and closing the window
        // all keep the dialog open.
        box.setEscapeButton(no);
        box.exec();
        // For buttons added by text and role the value of exec() is opaque, so the clicked button
        // is compared by pointer.
        return box.clickedButton() == yes;
    }

    bool askEndDroppingChanges(QWidget* parent, const QString& message) override {
        QMessageBox box(QMessageBox::Question, ApplicationTitle(), message, QMessageBox::NoButton, parent);
        QPushButton* end = box.addButton(QStringLiteral("&Beenden"), QMessageBox::DestructiveRole);
        QPushButton* stay = box.addButton(QStringLiteral("&Zurück"), QMessageBox::RejectRole);
        box.setDefaultButton(stay);
        // Dropping changes takes a deliberate click: Enter and Escape both mean staying.
        box.setEscapeButton(stay);
        box.exec();
        return box.clickedButton() == end;
    }

    bool askGoOnWithoutSaving(QWidget* parent, const QString& message) override {
        QMessageBox box(QMessageBox::Warning, ApplicationTitle(),
                        message + QStringLiteral("\n\n") + Meldungen::GoOnWithoutSavingNote(),
                        QMessageBox::NoButton, parent);
        QPushButton* goOn = box.addButton(QStringLiteral("&Ohne Speichern weiter"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("&Erneut versuchen"), QMessageBox::RejectRole);
        box.setDefaultButton(goOn);
        // Unlike in the other two questions, Escape gives true here: it goes on without saving.
        // Only the retry button gives false, so its pointer is not kept.
        box.setEscapeButton(goOn);
        box.exec();
        return box.clickedButton() == goOn;
    }
};

// Not owned: whoever installs a replacement must keep it alive until it is taken out with nullptr.
MessageBoxes* installed = nullptr;

} // namespace

MessageBoxes& CurrentMessageBoxes() {
    static RealMessageBoxes real;
    return installed ? *installed : real;
}

void SetMessageBoxes(MessageBoxes* boxes) {
    installed = boxes;
}

QString ApplicationTitle() {
    return QStringLiteral("Quindal's Fristuhr");
}

void ShowOutcome(QWidget* parent, bool incomplete, const QString& message) {
    if (incomplete)
        CurrentMessageBoxes().showWarning(parent, message);
    else
        CurrentMessageBoxes().showInformation(parent, message);
}
