// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PanelEntry: the count made as the main window makes it, shown again at midnight, when the main window
// closes and when the settings file changes on disk (another instance saved).
#include "ui/panel/PanelEntry.h"

#include "core/Clock.h"
#include "core/Milestones.h"
#include "core/RestTageCount.h"
#include "desktop/DesktopNotifications.h"
#include "desktop/MessageBoxes.h"
#include "desktop/PanelTray.h"
#include "desktop/StatusNotifierItem.h"
#include "messages/Meldungen.h"
#include "platform/ProgramPath.h"
#include "platform/Utf8.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsPlace.h"
#include "ui/looks/CountIcon.h"
#include "ui/windows/DayWatch.h"
#include "ui/windows/HandlerGuard.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/SettingsEditor.h"
#include "ui/windows/SystemClose.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace {

// How long the file is left alone after a change before it is read: a save renames a new file into place.
constexpr int SettledMilliseconds = 300;
// How often a program without a panel looks for one (a panel host on the session bus, a tray's X selection).
constexpr int PanelWatchMilliseconds = 2000;

} // namespace

PanelEntry::PanelEntry(SettingsFile& settings, CountdownStateRecord& state,
                       SystemCloseRequests& closeRequests, bool trayThere)
    : settings_(settings), state_(state), closeRequests_(closeRequests),
      watcher_(new QFileSystemWatcher(this)) {
    closeRequests_.quitWithoutWindow();
    menu_.setObjectName(QStringLiteral("PanelMenu"));
    connect(menu_.addAction(QStringLiteral("&Fristuhr öffnen")), &QAction::triggered, this,
            [this] { openWindow(); });
    connect(menu_.addAction(QStringLiteral("&Anpassen …")), &QAction::triggered, this, [this] { adjust(); });
    milestones_ = menu_.addAction(QStringLiteral("&Meilensteine melden"));
    milestones_->setCheckable(true);
    connect(milestones_, &QAction::triggered, this, [this](bool on) { setMilestonesTold(on); });
    menu_.addSeparator();
    connect(menu_.addAction(QStringLiteral("&Beenden")), &QAction::triggered, this, [this] { end(); });

    changed_.setSingleShot(true);
    changed_.setInterval(SettledMilliseconds);
    connect(&changed_, &QTimer::timeout, this, [this] { reload(); });
    connect(watcher_, &QFileSystemWatcher::fileChanged, &changed_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, &changed_, qOverload<>(&QTimer::start));
    auto* dayWatch = new DayWatch(this, [this] { return countedDay_; });
    connect(dayWatch, &DayWatch::dayChanged, this, [this] { showCount(); });
    auto* busWatch = new PanelBusWatch(this);
    connect(dayWatch, &DayWatch::checked, busWatch, &PanelBusWatch::check);
    connect(busWatch, &PanelBusWatch::lost, this, [this] { busLost(); });

    reload();
    if (trayThere) {
        showIcon();
        return;
    }
    openWindow();
    panelWatch_.setInterval(PanelWatchMilliseconds);
    connect(&panelWatch_, &QTimer::timeout, this, [this] {
        if (PanelTrayThere() && QSystemTrayIcon::isSystemTrayAvailable()) {
            panelWatch_.stop();
            std::fputs(Meldungen::PanelTrayCame().toLocal8Bit().constData(), stderr);
            showIcon();
        }
    });
    panelWatch_.start();
}

// The icon in the panel there is now; from then on the window comes and goes, and the entry stays. A
// StatusNotifierItem panel gets the program's own item (its Title carries the count), an XEmbed tray
// Qt's tray icon.
void PanelEntry::showIcon() {
    QApplication::setQuitOnLastWindowClosed(false);
    if (StatusNotifierHostThere()) {
        item_ = std::make_unique<StatusNotifierItem>(&menu_, this);
        shownIconText_.clear();
        connect(item_.get(), &StatusNotifierItem::activated, this, [this] { openWindow(); });
        showCount();
        if (item_->show())
            return;
        item_.reset();
    }
    icon_ = std::make_unique<QSystemTrayIcon>();
    shownIconText_.clear();
    icon_->setContextMenu(&menu_);
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            openWindow();
    });
    if (!iconWindowName_)
        iconWindowName_ = new TrayIconWindowName(this);
    showCount();
    icon_->show();
}

// The window's own destructor hides it: the filter goes first, so no event reaches it half-destroyed.
PanelEntry::~PanelEntry() {
    if (window_) {
        window_->removeEventFilter(this);
        delete window_.data();
    }
}

// The file as it is now. While the main window is open it works on the state itself and saves each change
// as it is made: the count is then the state's.
void PanelEntry::reload() {
    watchTheFile();
    if (window_) {
        showCount();
        return;
    }
    CountdownStateRecord read;
    if (const std::optional<QString> problem = settings_.LoadSettings(read)) {
        CurrentMessageBoxes().showError(nullptr, *problem);
        return; // the count stays the last one read
    }
    state_ = std::move(read);
    showCount();
}

void PanelEntry::showCount() {
    countedDay_ = Clock::Today();
    milestones_->setChecked(state_.MeilensteineMelden);
    const RestTageResult count = CountRestTage(state_, countedDay_);
    if (count.outcome != RestTageOutcome::NoTargetDate)
        tellMilestone(count.restTage);
    if (!icon_ && !item_)
        return; // no panel yet: the window shows the count
    const bool counted = count.outcome != RestTageOutcome::NoTargetDate;
    // The picture only when its number changes: each new picture's sizes go into Qt's pixmap cache.
    const QString iconText = CountIconText(counted ? std::optional(count.restTage) : std::nullopt);
    const bool newIcon = iconText != shownIconText_;
    shownIconText_ = iconText;
    const QString tip = counted
                            ? Meldungen::CountdownSentence(count.restTage, state_.NurWerktage,
                                                           state_.ZielDatum, FromUtf8(state_.ZielTagBeschr))
                            : Meldungen::NoTargetDate();
    const QString title =
        Meldungen::PanelTitle(counted ? std::optional(count.restTage) : std::nullopt, state_.NurWerktage);
    if (item_) {
        if (newIcon)
            item_->setIcon(CountIcon(iconText));
        item_->setToolTip(tip);
        item_->setTitle(title);
        return;
    }
    if (newIcon)
        icon_->setIcon(CountIcon(iconText));
    icon_->setToolTip(tip);
    iconWindowName_->set(title);
}

// A milestone reached is told once: the file keeps the last one told, for later starts and other
// instances, and so does the entry for itself where the file cannot be written. It is kept only once the
// desktop has taken it; where no notification service runs nothing is told and nothing kept.
void PanelEntry::tellMilestone(int restTage) {
    std::optional<int> due = MilestoneDue(state_, countedDay_, restTage);
    const MeilensteinGemeldet milestone{state_.ZielDatum, due.value_or(-1)};
    if (!due || (telling_ && *telling_ == milestone) ||
        (toldHere_ && toldHere_->Ziel == milestone.Ziel && toldHere_->Zahl <= milestone.Zahl))
        return;
    const QString description = FromUtf8(state_.ZielTagBeschr);
    const QString text =
        *due == 0 ? Meldungen::TargetDayToday(state_.ZielDatum, description)
                  : Meldungen::CountdownSentence(restTage, state_.NurWerktage, state_.ZielDatum, description);
    telling_ = milestone;
    NotifyDesktop(this, Meldungen::MilestoneSummary(), text, [this, milestone](bool told) {
        telling_.reset();
        if (!told)
            return;
        toldHere_ = milestone;
        keepSetting([milestone](CountdownStateRecord& state) { state.Meilenstein = milestone; });
    });
}

void PanelEntry::setMilestonesTold(bool on) {
    keepSetting([on](CountdownStateRecord& state) { state.MeilensteineMelden = on; });
    showCount();
}

// A setting of the entry's own, saved at once. With the main window open the change goes into the state
// the window works on (which holds its own changes saved); else the file is read first, so that the save
// changes nothing else.
void PanelEntry::keepSetting(const std::function<void(CountdownStateRecord&)>& change) {
    if (!window_) {
        CountdownStateRecord read;
        if (settings_.LoadSettings(read)) {
            change(state_); // a file that cannot be read is not written over
            return;
        }
        state_ = std::move(read);
    }
    change(state_);
    if (const std::optional<QString> problem = settings_.SaveSettings(state_))
        std::fputs((*problem + u'\n').toLocal8Bit().constData(), stderr);
}

// The file, and its folder: a save replaces the file, and the folder may come only with the first save.
void PanelEntry::watchTheFile() {
    const QFileInfo file(SettingsFilePath());
    QDir folder = file.absoluteDir();
    while (!folder.exists() && !folder.isRoot() && folder.cdUp()) {
    }
    for (const QString& path : {file.absoluteFilePath(), folder.absolutePath()}) {
        if (!watcher_->files().contains(path) && !watcher_->directories().contains(path) &&
            QFileInfo::exists(path))
            watcher_->addPath(path);
    }
}

void PanelEntry::openWindow() {
    if (!window_) {
        window_ = new TFristuhrMainForm(settings_, state_, false);
        window_->installEventFilter(this);
        closeRequests_.attach(window_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool PanelEntry::eventFilter(QObject* watched, QEvent* event) {
    // Closed, not minimised: a window manager's hide is spontaneous.
    if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous())
        QTimer::singleShot(0, this, [this] { windowClosed(); });
    return QObject::eventFilter(watched, event);
}

// The window saved what it changed as it went: the file tells the count now.
void PanelEntry::windowClosed() {
    if (!window_ || window_->isVisible())
        return;
    window_->removeEventFilter(this);
    window_->deleteLater();
    window_ = nullptr;
    if (endWithWindow_ || EndingForASignal() || (!icon_ && !item_)) {
        leave();
        return;
    }
    reload();
}

// The icon lived on the session bus, which has gone, and Qt keeps to the kind of tray it chose: where an
// XEmbed tray is there the program starts again without the bus (its file, as it is now, after an
// upgrade too), and Qt then takes that tray; else it ends. An open window is left to its user first.
void PanelEntry::busLost() {
    if (!icon_ && !item_)
        return; // the window is all there is; the watch for a panel goes on
    const bool toXEmbed = XEmbedTrayThere();
    std::fputs(Meldungen::PanelBusLost(toXEmbed).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    restartWithoutBus_ = toXEmbed;
    if (window_) {
        endWithWindow_ = true;
        return;
    }
    leave();
}

// The program ends, or starts again without the session bus where that was decided.
void PanelEntry::leave() {
    if (restartWithoutBus_ && !EndingForASignal()) {
        const QByteArray program = ProgramPath::ProgramFile();
        char panel[] = "PANEL";
        char* arguments[] = {const_cast<char*>(program.constData()), panel, nullptr};
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        ::execv(program.constData(), arguments);
        // The file is gone: end as without a tray.
        std::fputs(Meldungen::PanelRestartFailed().toLocal8Bit().constData(), stderr);
    }
    QCoreApplication::quit();
}

void PanelEntry::adjust() {
    openWindow();
    QTimer::singleShot(0, window_, [window = window_] { window->openEditor(); });
}

// With the window open, it closes as its OK does (dialogs in it as cancelled); a refused save that the
// user answers by staying keeps it open, and the program ends when it closes. Changes in the settings
// editor that OK has not taken are asked about first: the answer "Zurück" leaves everything open.
void PanelEntry::end() {
    if (!window_) {
        QCoreApplication::quit();
        return;
    }
    if (auto* editor = window_->findChild<TTageEingabeForm*>();
        editor && editor->isVisible() && editor->changed() &&
        !CurrentMessageBoxes().askEndDroppingChanges(QApplication::activeModalWidget(),
                                                     Meldungen::EndDroppingEditorChanges()))
        return;
    endWithWindow_ = true;
    CloseAfterModalWindows(window_);
}
