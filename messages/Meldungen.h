// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Meldungen: every sentence the program tells its user in a message box, a refusal or on the terminal, in
// one place, so that the German can be read and mended in one file. The layers below report what failed
// as data; the windows' own captions, labels and tips stay with the windows that show them.
#pragma once

#include "calendar/CalendarReply.h"
#include "core/CountdownState.h"
#include "core/FeiertageEintragen.h"
#include "core/ZeitraeumeEintragen.h"
#include "platform/FileAccess.h"

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

namespace Meldungen {

// --- files ---

// The system's error number as a German sentence ("Zugriff verweigert."), never the C library's English.
QString SystemError(int error);
// What failed with a file, as one or two sentences; a folder the step names is shown by its path.
QString FileProblemText(const FileProblem& problem);

// --- the settings file (file: the settings file's path for messages) ---

// A settings file there but unreadable: the program goes on with the defaults and keeps the file.
QString SettingsUnreadable(const QString& file, const FileProblem& problem);
// A save refused; why: the sentences that say what stopped it.
QString SaveRefused(const QString& file, const QString& why);
QString SettingsUnreadableNotReplaced(const FileProblem& problem);
QString ValueTooLong(const QString& key, const QString& section, qsizetype maxLength);
QString SettingsFileTooLarge(qint64 maxBytes);
// Holidays added here that the file's table, filled by another instance meanwhile, had no room for.
QString FeiertageUnstored(const QString& file, const QStringList& lines);
// On standard error when a termination signal ends the program with a save refused.
QString EndedUnsaved(const QString& refused);
// The questions after a refused save, below its message.
QString CloseWithoutSavingQuestion();
// "Beenden" from the panel while the settings editor holds changes.
QString EndDroppingEditorChanges();
QString GoOnWithoutSavingNote();

// --- the terminal ---

// The help text of --help; file: the settings file; perUser: the build keeps the settings per user.
QString Help(const QString& file, bool perUser);
// The one line of a start that found no display; asked: what named the display, empty where nothing did.
QString NoDisplay(const QString& asked);

// --- the windows ---

QString InvalidZielDatum();   // the stored target date cannot be shown
QString UrlaubOver();         // the vacation uses up every workday left
QString UrlaubstageTooMany(); // more than 255 in the editor
// A date typed into a picker that does not exist, or lies outside the years 100 to 9999: why, in one
// sentence ("Den 31.04.2027 gibt es nicht: der April hat 30 Tage."), for the picker's tip; and the box an
// action that needs the date shows.
QString NoSuchDay(int day, int month, int year);
QString TypedDayRefused(const QString& noSuchDay);
QString UnknownError(); // a failure no handler caught, of no known kind

// --- the count ---

// The countdown line's words between the number and the date: "Arbeitstage bis zum", "Tag bis zum". The
// main window's caption, the sentence below (spoken and the panel's tooltip) and the milestones use them.
QString CountdownWords(int restTage, bool nurWerktage);
// "Arbeitstage", "Tag": the unit counted.
QString CountedUnit(int restTage, bool nurWerktage);
// The panel icon's name, what a screen reader reads: "Fristuhr: noch 127 Arbeitstage"; without a target
// "Fristuhr: kein Ziel-Datum".
QString PanelTitle(std::optional<int> restTage, bool nurWerktage);
// The countdown line as one sentence: "Noch 108 Arbeitstage bis zum 30.06.2027, Ende der Winterpause"
// (description: the target day's, empty for none).
QString CountdownSentence(int restTage, bool nurWerktage, DateValue target, const QString& description);
QString NoTargetDate(); // the panel's tooltip while no target day is chosen
// The milestone notification's heading, and its text on the target day: "Heute: Ende der Winterpause"
// ("Heute: 24.12.2026" without a description); before it the text is the countdown sentence.
QString MilestoneSummary();
QString TargetDayToday(DateValue target, const QString& description);
// fristuhr PANEL where the desktop has no place for tray icons: one line for standard error; on GNOME
// (desktop: XDG_CURRENT_DESKTOP) it names the extension that gives one.
QString NoPanelTray(const QString& desktop = QString());
// The panel came later: the icon is shown there now (one line for standard error).
QString PanelTrayCame();
// The session bus the panel's icon lived on has gone: the icon moves to an XEmbed tray, or the entry ends.
QString PanelBusLost(bool toXEmbed);
// The start again without the bus failed (the program file is gone): the entry ends.
QString PanelRestartFailed();
// A second fristuhr PANEL ends: the first runs (and was asked to open its window).
QString PanelRunsAlready(bool asked);

// --- the holiday menu ---

// The target day is today or earlier: nothing can be entered.
QString NoDaysBefore(DateValue target);
// What was entered from a source (what: "Gesetzliche Feiertage in Bayern"), up to target, on week.
QString FeiertageEntered(const QString& what, DateValue target, WorkWeek week, const Eintragung& result);
// Vacation periods from a calendar file: what was added, and what found no room.
QString NoPeriodsBefore(DateValue target);
QString ZeitraeumeEntered(const QString& what, DateValue target, const ZeitraeumeEintragung& result);
// What the reading of calendar files passed over, and why: a sentence for each kind, empty for nothing;
// and a box's text with it after a blank line.
QString PassedOverLine(const PassedOver& passed);
QString WithPassedOver(const QString& text, const PassedOver& passed);
QString LandSource(const QString& land);                   // the source "Gesetzliche Feiertage in <Land>"
QString CalendarFilesSource(const QStringList& fileNames); // the source "Ganztägige Termine aus <file>"
QString CalendarFileUnreadable(const QString& path, FileRead::Status status, const FileProblem& problem);
// Why a calendar file's days could not be read; reader: the reader program's path.
QString CalendarFileError(const QString& path, const CalendarRead& read, const QString& reader);
QString CalendarFileReading(const QString& fileName); // the progress box while a file is read
QString PastFeiertageDeleted(int deleted);

} // namespace Meldungen
