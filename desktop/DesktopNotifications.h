// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DesktopNotifications: a word to the desktop's notification service (the freedesktop Notifications
// interface on the session bus), as the panel entry tells a milestone.
#pragma once

#include <functional>

#include <QString>

class QObject;

// Sends one notification without waiting for it: told(true) once the service has taken it, told(false)
// where no service runs (nor can be started by the bus) or it refused. told runs from the event loop, and
// not once context is gone.
void NotifyDesktop(QObject* context, const QString& summary, const QString& body,
                   std::function<void(bool)> told);
