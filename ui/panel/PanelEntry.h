// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PanelEntry: fristuhr PANEL, the count in the panel all day: an icon with the number of days left, the
// countdown line as its tooltip, a click for the main window, a menu to open, adjust or end.
#pragma once

#include "core/CountdownState.h"
#include "ui/windows/MainWindow.h"

#include <functional>
#include <memory>
#include <optional>

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

class QFileSystemWatcher;
class StatusNotifierItem;
class SettingsFile;
class SystemCloseRequests;
class TrayIconWindowName;

class PanelEntry : public QObject {
    Q_OBJECT

public:
    // Loads state through settings and shows its count. The entry only reads the settings file: every
    // change is made, and saved, by the main window it opens. Without a panel tray (trayThere false) it
    // opens its window at once and watches for a panel for as long as it runs: once one comes, the icon
    // is shown there and the window's close returns to it; until then the close ends the program.
    PanelEntry(SettingsFile& settings, CountdownStateRecord& state, SystemCloseRequests& closeRequests,
               bool trayThere = true);
    ~PanelEntry() override;

    // The icon, once there is a panel for it: Qt's in an XEmbed tray, the program's own item in a
    // StatusNotifierItem panel.
    const QSystemTrayIcon* trayIcon() const { return icon_.get(); }
    const StatusNotifierItem* notifierItem() const { return item_.get(); }
    QMenu& menu() { return menu_; }
    // The main window, as a click opens it: a normal start's; std::nullptr while none is open.
    TFristuhrMainForm* window() const { return window_; }
    void openWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showIcon();
    void reload();
    void showCount();
    void watchTheFile();
    void windowClosed();
    void adjust();
    void end();
    void busLost();
    void leave();
    void tellMilestone(int restTage);
    void setMilestonesTold(bool on);
    void keepSetting(const std::function<void(CountdownStateRecord&)>& change);

    SettingsFile& settings_;
    CountdownStateRecord& state_;
    SystemCloseRequests& closeRequests_;
    std::unique_ptr<QSystemTrayIcon> icon_;        // made once an XEmbed tray is there
    TrayIconWindowName* iconWindowName_ = nullptr; // with it: its window's name
    std::unique_ptr<StatusNotifierItem> item_;     // made once a StatusNotifierItem panel is there
    QMenu menu_;
    QAction* milestones_; // "Meilensteine melden", checked while they are told
    QTimer panelWatch_;   // without a panel: looks for one
    QPointer<TFristuhrMainForm> window_;
    QFileSystemWatcher* watcher_;
    QTimer changed_; // a save is a burst of changes: read once they are over
    DateValue countedDay_ = 0;
    QString shownIconText_;                       // the number the icon shows
    std::optional<MeilensteinGemeldet> telling_;  // asked of the desktop, no answer yet
    std::optional<MeilensteinGemeldet> toldHere_; // the last one told by this entry
    bool endWithWindow_ = false;
    bool restartWithoutBus_ = false; // the bus has gone, an XEmbed tray is there
};
