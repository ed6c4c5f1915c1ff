// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PanelTray: the StatusNotifierWatcher's word that a host is there, and the owner of the X screen's tray
// selection, looked at without Qt's own check: Qt remembers its first answer for the session bus, so it is
// asked only once either is there.
#include "desktop/PanelTray.h"

#include "platform/LoadedLibrary.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {

const QString Watcher = QStringLiteral("org.kde.StatusNotifierWatcher");

// Qt's XEmbed tray icon's own widget.
bool IsTrayIconWindow(const QObject* object) {
    return object->isWidgetType() && object->inherits("QSystemTrayIconSys");
}

} // namespace

bool StatusNotifierHostThere() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(Watcher))
        return false;
    QDBusInterface properties(Watcher, QStringLiteral("/StatusNotifierWatcher"),
                              QStringLiteral("org.freedesktop.DBus.Properties"), bus);
    properties.setTimeout(1000);
    const QDBusReply<QDBusVariant> registered =
        properties.call(QStringLiteral("Get"), Watcher, QStringLiteral("IsStatusNotifierHostRegistered"));
    return registered.isValid() && registered.value().variant().toBool();
}

namespace {

struct Xcb {
    LoadedLibrary library{FRISTUHR_LIBXCB};
    FRISTUHR_LOADED_FUNCTION(library, xcb_intern_atom);
    FRISTUHR_LOADED_FUNCTION(library, xcb_intern_atom_reply);
    FRISTUHR_LOADED_FUNCTION(library, xcb_get_selection_owner);
    FRISTUHR_LOADED_FUNCTION(library, xcb_get_selection_owner_reply);

    bool complete() const {
        return xcb_intern_atom && xcb_intern_atom_reply && xcb_get_selection_owner &&
               xcb_get_selection_owner_reply;
    }
};

} // namespace

// The XEmbed tray of the first screen (the one desktops have): the owner of _NET_SYSTEM_TRAY_S0.
bool XEmbedTrayThere() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    static const Xcb xcb;
    if (!xcb.complete())
        return false;
    xcb_connection_t* connection = x11->connection();
    constexpr char name[] = "_NET_SYSTEM_TRAY_S0";
    xcb_intern_atom_reply_t* atom = xcb.xcb_intern_atom_reply(
        connection, xcb.xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* owner = xcb.xcb_get_selection_owner_reply(
        connection, xcb.xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

bool PanelTrayThere() {
    return StatusNotifierHostThere() || XEmbedTrayThere();
}

PanelBusWatch::PanelBusWatch(QObject* parent)
    : QObject(parent), hadBus_(QDBusConnection::sessionBus().isConnected()) {
    if (!hadBus_)
        return;
    // The watcher's name going is the first sign; the bus itself is looked at a moment later, when a
    // panel that restarts would be back.
    auto* watcher = new QDBusServiceWatcher(Watcher, QDBusConnection::sessionBus(),
                                            QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { QTimer::singleShot(3000, this, [this] { check(); }); });
}

void PanelBusWatch::check() {
    if (!hadBus_ || lost_ || QDBusConnection::sessionBus().isConnected())
        return;
    lost_ = true;
    Q_EMIT lost();
}

TrayIconWindowName::TrayIconWindowName(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

void TrayIconWindowName::set(const QString& name) {
    name_ = name;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (IsTrayIconWindow(window))
            window->setWindowTitle(name_);
    }
}

bool TrayIconWindowName::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && IsTrayIconWindow(watched))
        static_cast<QWidget*>(watched)->setWindowTitle(name_);
    return false;
}

bool WaitForPanelTray(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!PanelTrayThere() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(200);
    }
    return PanelTrayThere() && QSystemTrayIcon::isSystemTrayAvailable();
}
