// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DesktopNotifications: Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, timeout),
// asked only where the name has an owner or the bus can start one.
#include "desktop/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QGuiApplication>
#include <QTimer>
#include <QVariantMap>

namespace {

// Sends one notification over the session bus and tells the caller by callback how it went.
// NotifyDesktop first has ServiceThere ask the bus about the service, then either queues
// told(false) or sends the call without blocking. Both paths report later from the event loop, so
// told does not run inside NotifyDesktop itself.
const QString Service = QStringLiteral("org.freedesktop.Notifications");

bool ServiceThere(QDBusConnection& bus) {
    QDBusConnectionInterface* daemon = bus.interface();
    if (!daemon)
        return false;
    if (daemon->isServiceRegistered(Service))
        return true;
    // A service that is not running still counts if the bus can start it, because the Notify call
    // then launches it.
    const QDBusReply<QStringList> activatable = daemon->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(Service);
}

} // namespace

void NotifyDesktop(QObject* context, const QString& summary, const QString& body,
                   std::function<void(bool)> told) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !ServiceThere(bus)) {
        QTimer::singleShot(0, context, [told] { told(false); });
        return;
    }
    QDBusMessage notify = QDBusMessage::createMethodCall(
        Service, QStringLiteral("/org/freedesktop/Notifications"), Service, QStringLiteral("Notify"));
    const QString desktopId = QGuiApplication::desktopFileName();
    // The urgency must go out as a D-Bus byte, hence uchar; a plain int would be sent as a 32-bit
    // integer. 1 is normal urgency.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), desktopId},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    notify << QGuiApplication::applicationDisplayName() << 0u << desktopId << summary << body << QStringList{}
           << hints << -1;
    // No answer within 10000 ms counts as an error, so told gets false. As a child of context, the
    // watcher goes when context goes.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify, 10000), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, told] {
        watcher->deleteLater();
        told(!watcher->isError());
    });
}
