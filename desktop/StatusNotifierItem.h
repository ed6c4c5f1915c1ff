// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// StatusNotifierItem: an icon in a StatusNotifierItem panel (KDE, XFCE, LXQt, waybar, GNOME's AppIndicator
// extension) of the program's own, on the session bus, with its menu as com.canonical.dbusmenu: unlike
// Qt's tray icon it has a Title of its own (what a screen reader reads) beside the tooltip.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class StatusNotifierItemAdaptor;
class DBusMenuAdaptor;

class StatusNotifierItem : public QObject {
    Q_OBJECT

public:
    // The menu (not owned) is the item's menu; its actions' texts, check marks and states are exported.
    StatusNotifierItem(QMenu* menu, QObject* parent);
    ~StatusNotifierItem() override;

    // Registers the item with the panel's watcher (again whenever a watcher comes): false where no watcher
    // with a host answers now.
    bool show();

    void setIcon(const QIcon& icon);
    void setToolTip(const QString& text);
    void setTitle(const QString& title);
    QString toolTip() const { return toolTip_; }
    QString title() const { return title_; }
    const QIcon& icon() const { return icon_; }
    QMenu* menu() const { return menu_; }
    QString serviceName() const { return service_; }

Q_SIGNALS:
    // A click on the icon (the host's Activate).
    void activated();

private:
    friend class StatusNotifierItemAdaptor;
    bool registerWithWatcher();

    QMenu* menu_;
    QIcon icon_;
    QString toolTip_;
    QString title_;
    QString service_;
    StatusNotifierItemAdaptor* item_;
    DBusMenuAdaptor* dbusMenu_;
};
