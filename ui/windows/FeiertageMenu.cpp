// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FeiertageMenu: the menu, its sources of holidays, and the reading of calendar files beside the windows.
#include "ui/windows/FeiertageMenu.h"

#include "calendar/CalendarReply.h"
#include "core/Clock.h"
#include "core/FeiertageEintragen.h"
#include "core/WorkWeek.h"
#include "desktop/MessageBoxes.h"
#include "messages/Meldungen.h"
#include "platform/Utf8.h"
#include "ui/looks/FormStyle.h"
#include "ui/windows/CalendarProgress.h"
#include "ui/windows/HandlerGuard.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

QString LandText(Land land) {
    return FromUtf8(std::string(LandName(land)));
}

// Each text with an access key of its own: texts with fewer letters to choose from choose first, each its
// first letter that is not taken yet.
QStringList WithAccessKeys(QStringList texts) {
    const auto letters = [](const QString& text) {
        QString distinct;
        for (const QChar c : text) {
            if (c.isLetter() && !distinct.contains(c.toLower()))
                distinct += c.toLower();
        }
        return distinct.size();
    };
    std::vector<qsizetype> order(std::size_t(texts.size()));
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](qsizetype i) { return letters(texts[i]); });
    QString taken;
    for (const qsizetype index : order) {
        QString& text = texts[index];
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar key = text[i].toLower();
            if (key.isLetter() && !taken.contains(key)) {
                taken += key;
                text.insert(i, u'&');
                break;
            }
        }
    }
    return texts;
}

// The calendar files among dropped URLs: local files named *.ics; none unless every one is.
QStringList CalendarFilePaths(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile() || !url.toLocalFile().endsWith(u".ics", Qt::CaseInsensitive))
            return {};
        paths << url.toLocalFile();
    }
    return paths;
}

bool OpensTheMenu(const QKeyEvent* key) {
    return (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) ||
           (key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier);
}

} // namespace

FeiertageMenu::FeiertageMenu(QDialog* editor, QComboBox* list, CountdownStateRecord& state, Shown shown)
    : QObject(editor), editor_(editor), list_(list), state_(state), shown_(std::move(shown)) {
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->setAccessibleDescription(
        QStringLiteral("Kontextmenü: gesetzliche Feiertage, Kalenderdatei, vergangene löschen"));
    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { RunGuarded(editor_, [this, at] { show(at); }); });
    list_->installEventFilter(this);
    editor_->setAcceptDrops(true);
    editor_->installEventFilter(this);
}

// Shift+F10 and the Menu key open the menu too, at the list, with its first item highlighted; calendar files
// dropped on the editor do as the calendar item does. The Menu key comes as a key press, or first as a
// context-menu request from the keyboard (Qt 6.4 under X11 sends that before the key press, later Qt only
// for a key press nobody took): either opens the menu once.
bool FeiertageMenu::eventFilter(QObject* watched, QEvent* event) {
    const bool byKeyboard =
        watched == list_ &&
        ((event->type() == QEvent::KeyPress && OpensTheMenu(static_cast<QKeyEvent*>(event))) ||
         (event->type() == QEvent::ContextMenu &&
          static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard));
    if (byKeyboard) {
        event->accept();
        RunGuarded(editor_, [this] { show(list_->rect().center(), true); });
        return true;
    }
    if (watched == editor_ && event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (list_->isEnabled() && !CalendarFilePaths(enter->mimeData()).isEmpty())
            enter->acceptProposedAction();
        return true;
    }
    if (watched == editor_ && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = CalendarFilePaths(drop->mimeData());
        if (list_->isEnabled() && !paths.isEmpty()) {
            drop->acceptProposedAction();
            RunGuarded(editor_, [this, paths] { kalenderdateienEintragen(paths); });
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// An item's work runs after the item's call has returned: a press by an assistive tool, which waits for
// its call, must not wait for the box the work opens.
void FeiertageMenu::addItem(QMenu* menu, const QString& text, std::function<void()> work) {
    menu->addAction(text, this, [this, work = std::move(work)] {
        QTimer::singleShot(0, this, [this, work] { RunGuarded(editor_, work); });
    });
}

void FeiertageMenu::show(QPoint at, bool fromKeyboard) {
    if (!list_->isEnabled())
        return;
    QMenu menu(editor_);
    menu.setFont(FormFont()); // as the windows' own texts
    QMenu* laender = menu.addMenu(QStringLiteral("&Gesetzliche Feiertage eintragen"));
    laender->setFont(FormFont());
    std::vector<Land> offered;
    const std::optional<Land> last = LandNamed(state_.FeiertageLand);
    if (last) // the Land chosen last time first
        offered.push_back(*last);
    offered.insert(offered.end(), std::begin(AlleLaender), std::end(AlleLaender));
    QStringList names;
    for (Land land : offered)
        names << LandText(land);
    const QStringList keyed = WithAccessKeys(names);
    for (std::size_t i = 0; i < offered.size(); ++i) {
        addItem(laender, keyed[qsizetype(i)],
                [this, land = offered[i]] { gesetzlicheFeiertageEintragen(land); });
        if (i == 0 && last)
            laender->addSeparator();
    }
    addItem(&menu, QStringLiteral("Feiertage aus &Kalenderdatei eintragen …"), [this] {
        const QStringList paths =
            QFileDialog::getOpenFileNames(editor_, QStringLiteral("Fristuhr: Kalenderdatei"), QString(),
                                          QStringLiteral("iCalendar-Dateien (*.ics)"));
        if (!paths.isEmpty())
            kalenderdateienEintragen(paths);
    });
    addItem(&menu, QStringLiteral("&Vergangene Feiertage löschen"),
            [this] { vergangeneFeiertageLoeschen(); });
    // From the keyboard the first item is highlighted as the Down key highlights it, opening no submenu:
    // QMenu::setActiveAction would open the Länder at once, and the keys would then go on in there or not,
    // depending on Qt's version. Right or Enter opens the submenu and moves the keys into it.
    if (fromKeyboard)
        QCoreApplication::postEvent(&menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    menu.exec(list_->mapToGlobal(at));
}

void FeiertageMenu::eintragen(const Quelle& quelle, bool chosen) {
    if (shown_.typedTaken && !shown_.typedTaken())
        return;
    const DateValue today = Clock::Today(), target = shown_.zielDatum();
    const WorkWeek week = shown_.werktage();
    std::optional<Tage> tage;
    if (target > today)
        tage = quelle.days(today + 1, target);
    Eintragung result;
    if (tage) {
        result = FeiertageEintragen(state_, tage->days, today, target, week);
        result.more = tage->more;
    }
    // Saved before the box is shown, as every change.
    if (!result.entered.empty() || chosen)
        Q_EMIT stateChanged();
    if (target <= today)
        CurrentMessageBoxes().showInformation(editor_, Meldungen::NoDaysBefore(target));
    else if (tage)
        ShowOutcome(editor_, !result.withoutRoom.empty() || tage->passed.involved > 0,
                    Meldungen::WithPassedOver(Meldungen::FeiertageEntered(quelle.name, target, week, result),
                                              tage->passed));
}

// The Land is remembered whether or not a day can be entered: the menu offers it first next time.
void FeiertageMenu::gesetzlicheFeiertageEintragen(Land land) {
    const std::string name(LandName(land));
    const bool chosen = state_.FeiertageLand != name;
    state_.FeiertageLand = name;
    landEntered_ = {land, shown_.werktage(), shown_.zielDatum()};
    eintragen({Meldungen::LandSource(LandText(land)),
               [land](DateValue first, DateValue last) {
                   return std::optional<Tage>({GesetzlicheFeiertageBis(land, first - 1, last), false, {}});
               }},
              chosen);
}

void FeiertageMenu::kalenderdateienEintragen(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    eintragen({Meldungen::CalendarFilesSource(names), [this, paths](DateValue first, DateValue last) {
                   return readCalendarFiles(paths, first, last);
               }});
}

// Every file is read before anything is entered: one that cannot be read, or is no calendar, changes
// nothing; a cancelled reading ends it all quietly.
std::optional<FeiertageMenu::Tage> FeiertageMenu::readCalendarFiles(const QStringList& paths, DateValue first,
                                                                    DateValue last) {
    Tage tage;
    for (const QString& path : paths) {
        const CalendarRead days = ReadShowingProgress(
            editor_, path, CalendarAsk{first, last, shown_.werktage(), CalendarAsk::Kind::Days});
        if (!days.read()) {
            ShowWhyUnread(editor_, path, days);
            return std::nullopt;
        }
        tage.days.insert(tage.days.end(), days.days.days.begin(), days.days.days.end());
        tage.more = tage.more || days.days.more;
        tage.passed += days.days.passed;
    }
    return tage;
}

void FeiertageMenu::followWeekAndTarget(WorkWeek week, DateValue target, WorkWeek openedWeek,
                                        DateValue openedTarget) {
    std::optional<LandEntered> covered = landEntered_;
    if (const std::optional<Land> last = LandNamed(state_.FeiertageLand); !covered && last)
        covered = LandEntered{*last, openedWeek, openedTarget}; // as it was entered then
    if (!covered)
        return;
    const WorkWeek missing = week & ~covered->week;
    const DateValue today = Clock::Today();
    std::vector<FeiertagEntry> days = GesetzlicheFeiertageBis(covered->land, today, target);
    // Up to the target they were entered for, only the days that week did not count: a holiday deleted
    // by hand meanwhile stays deleted.
    std::erase_if(days, [&](const FeiertagEntry& day) {
        return day.Datum <= covered->target && !OnWorkWeek(day.Datum, missing);
    });
    if (days.empty())
        return;
    const Eintragung result = FeiertageEintragen(state_, std::move(days), today, target, week);
    if (!result.entered.empty())
        Q_EMIT stateChanged();
    if (!result.withoutRoom.empty()) // some of the Land's holidays found no room
        CurrentMessageBoxes().showWarning(
            editor_, Meldungen::FeiertageEntered(Meldungen::LandSource(LandText(covered->land)), target, week,
                                                 result));
}

void FeiertageMenu::vergangeneFeiertageLoeschen() {
    const int deleted = VergangeneFeiertageLoeschen(state_, Clock::Today());
    if (deleted > 0)
        Q_EMIT stateChanged();
    CurrentMessageBoxes().showInformation(editor_, Meldungen::PastFeiertageDeleted(deleted));
}
