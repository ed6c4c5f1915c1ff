// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Recorder: sounds and message boxes that write down what the program asked of them (put in place by
// WindowFixture).
#pragma once

#include "desktop/MessageBoxes.h"
#include "desktop/Sounds.h"

#include <QStringList>

class Recorder final : public Sounds, public MessageBoxes {
public:
    Recorder() = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void plainBeep() override { events << QStringLiteral("beep"); }
    void warningSound() override { events << QStringLiteral("warning"); }
    void showError(QWidget*, const QString& message) override {
        events << QStringLiteral("Fehler: ") + message;
    }
    void showGeneralError(QWidget*, const QString& message) override {
        events << ApplicationTitle() + QStringLiteral(": ") + message;
    }
    void showInformation(QWidget*, const QString& message) override {
        events << QStringLiteral("Info: ") + message;
    }
    void showWarning(QWidget*, const QString& message) override {
        events << QStringLiteral("Warnung: ") + message;
    }
    bool askCloseWithoutSaving(QWidget*, const QString& message) override {
        events << QStringLiteral("close without saving? ") + message;
        return closeWithoutSaving;
    }

    bool askEndDroppingChanges(QWidget*, const QString& message) override {
        events << QStringLiteral("end dropping changes? ") + message;
        return endDroppingChanges;
    }

    bool askGoOnWithoutSaving(QWidget*, const QString& message) override {
        events << QStringLiteral("go on without saving? ") + message;
        return retriesLeft-- <= 0;
    }

    QStringList events;
    bool closeWithoutSaving = false; // the answer to the question
    bool endDroppingChanges = false; // the answer to ending with the editor's changes
    int retriesLeft = 0;             // "Erneut versuchen" so many times, then go on without saving
};
