// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FeiertageMenu: the holiday list's menu in the settings editor. It enters the public holidays of a Land or
// the all-day events of calendar files (chosen, or dropped on the editor), and deletes past entries; what it
// enters or deletes changes the holiday table at once, as the editor's own buttons do.
#pragma once

#include "calendar/CalendarDays.h"
#include "core/CountdownState.h"
#include "core/GesetzlicheFeiertage.h"

#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <QStringList>

struct CalendarRead;
class QComboBox;
class QDialog;
class QMenu;

class FeiertageMenu : public QObject {
    Q_OBJECT

public:
    // What the editor shows when the menu is used: the target day and the work week holidays go on.
    struct Shown {
        std::function<DateValue()> zielDatum;
        std::function<WorkWeek()> werktage;
        // Takes what is typed into the editor's date pickers; false where that is no day (it said so).
        std::function<bool()> typedTaken;
    };

    // The menu of list in editor, on state. It opens on the list's right mouse button, the Menu key and
    // Shift+F10, and takes calendar files dropped on editor; not while the list is disabled.
    FeiertageMenu(QDialog* editor, QComboBox* list, CountdownStateRecord& state, Shown shown);

    // Opens the menu at a point of the list; from the keyboard with its first item highlighted.
    void show(QPoint at, bool fromKeyboard = false);

    // The editor closes, and week and target count from now on. The Land chosen last gets the holidays
    // that were not entered for it: on the days of week that the week they were entered on did not count,
    // and on every day of week after the target they were entered up to, up to target. They were entered
    // by the menu meanwhile on the week and target shown then, or else before, on openedWeek up to
    // openedTarget (what the editor opened with). Nothing is removed; a box only where some find no room.
    void followWeekAndTarget(WorkWeek week, DateValue target, WorkWeek openedWeek, DateValue openedTarget);

Q_SIGNALS:
    // The holiday table or the Land chosen changed.
    void stateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The candidates a source yields after today up to the target: std::nullopt where it yields nothing to
    // enter (it has told the user why, or the user cancelled).
    struct Tage {
        std::vector<FeiertagEntry> days;
        bool more = false; // more days qualified but were left out
        PassedOver passed; // a calendar file's events passed over
    };
    // A source of holidays: its name in the outcome ("Gesetzliche Feiertage in Bayern"), and its days.
    struct Quelle {
        QString name;
        std::function<std::optional<Tage>(DateValue first, DateValue last)> days;
    };

    void addItem(QMenu* menu, const QString& text, std::function<void()> work);
    // The one path every source enters by: the target against today, the days, the table, the outcome.
    // chosen: the choice of the source changed the state already (a Land chosen anew).
    void eintragen(const Quelle& quelle, bool chosen = false);
    void gesetzlicheFeiertageEintragen(Land land);
    void kalenderdateienEintragen(const QStringList& paths);
    std::optional<Tage> readCalendarFiles(const QStringList& paths, DateValue first, DateValue last);
    void vergangeneFeiertageLoeschen();

    QDialog* editor_;
    QComboBox* list_;
    CountdownStateRecord& state_;
    Shown shown_;
    // The Land whose holidays the menu entered last, on which week and up to which day.
    struct LandEntered {
        Land land;
        WorkWeek week;
        DateValue target;
    };
    std::optional<LandEntered> landEntered_;
};
