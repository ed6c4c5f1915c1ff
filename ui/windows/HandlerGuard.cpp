// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// HandlerGuard: the general error box for failures no handler caught.
#include "ui/windows/HandlerGuard.h"

#include "desktop/MessageBoxes.h"
#include "messages/Meldungen.h"

#include <exception>

void RunGuarded(QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        CurrentMessageBoxes().showGeneralError(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        CurrentMessageBoxes().showGeneralError(parent, Meldungen::UnknownError());
    }
}
