// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PanelTray: whether the desktop has a place for tray icons: a StatusNotifierItem host on the session bus
// (KDE, XFCE, Cinnamon, MATE, LXQt, GNOME with its AppIndicator extension), or an XEmbed tray under X11.
#pragma once

#include <QObject>

// Waits up to milliseconds for either to appear (at login the panel may start after the program), the
// event loop running; then asks Qt, whose tray icon takes whichever there is.
bool WaitForPanelTray(int milliseconds);
// Whether either is there now, without asking Qt (which remembers its first answer): for watching for a
// panel that comes later.
bool PanelTrayThere();
// Whether an XEmbed tray is there now.
bool XEmbedTrayThere();
// Whether a StatusNotifierItem panel is there now (a watcher on the session bus with a host).
bool StatusNotifierHostThere();

// The session bus an icon in a StatusNotifierItem panel lives on: lost() once the bus that was there has gone
// (its daemon ended with the session or crashed), found when the panel's watcher leaves the bus and at each
// check(). Never where there was no bus to begin with.
class PanelBusWatch : public QObject {
    Q_OBJECT

public:
    explicit PanelBusWatch(QObject* parent);
    void check();

Q_SIGNALS:
    void lost();

private:
    bool hadBus_;
    bool lost_ = false;
};

// The name of Qt's XEmbed tray icon's window, as trays and screen readers read it ("Fristuhr: noch 5 Tage"):
// Qt names it after the program alone and has no call for it, so the name goes to the top-level widget Qt
// makes for the icon. Qt makes that widget anew whenever the tray changes (a tray that comes late, a panel
// that restarts), so each one is named as Qt shows it. Nothing where there is none.
class TrayIconWindowName : public QObject {
    Q_OBJECT

public:
    explicit TrayIconWindowName(QObject* parent);
    void set(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString name_;
};
