// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// HandlerGuard: runs an event handler so that a failure it does not catch ends that handler only.
#pragma once

#include <functional>

#include <QObject>
#include <QWidget>

// Runs handler; an exception escaping it is shown in the general error box, and the program goes on.
void RunGuarded(QWidget* parent, const std::function<void()>& handler);

// Connects signal of sender to handler, run through RunGuarded with form as the error box's parent.
template <typename Sender, typename Signal>
void ConnectGuarded(Sender* sender, Signal signal, QWidget* form, std::function<void()> handler) {
    QObject::connect(sender, signal, form,
                     [form, handler = std::move(handler)] { RunGuarded(form, handler); });
}
