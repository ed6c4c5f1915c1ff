// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Meldungen: the sentences, in German.
#include "messages/Meldungen.h"

#include "core/DateText.h"
#include "core/WorkWeek.h"
#include "platform/ProgramPath.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace Meldungen {

namespace {

// The one way a date gets into these sentences. The lists and the single sentences all go through
// here, so a day looks the same wherever it is shown.
QString Day(DateValue day) {
    return QString::fromStdString(DateToText(day));
}

// A long list shows its first lines, one line to an item, and says how many more there are.
template <typename Item, typename Line>
QString ShortList(const std::vector<Item>& items, bool more, Line line) {
    // Ten lines at most, then a closing line. Twelve items with more false give ten lines and "…
    // und 2 weitere"; exactly ten give no closing line.
    constexpr std::size_t Shown = 10;
    QStringList lines;
    for (std::size_t i = 0; i < std::min(items.size(), Shown); ++i)
        lines << line(items[i]);
    // more means the caller itself stopped collecting, so the total is unknown and the closing
    // line carries no number, even below ten items. The unsigned subtraction is reached just when
    // more is false, and then the size is above Shown, so the difference is at least 1.
    if (items.size() > Shown || more)
        lines << (more ? QStringLiteral("… und weitere")
                       : QStringLiteral("… und %1 weitere").arg(items.size() - Shown));
    // No line break at the end, and an empty string for no items with more false, so callers put
    // their own breaks before a list.
    return lines.join(u'\n');
}

// Holidays as lines "dd.mm.yyyy Name", a name that the table keeps cut shown so ("…").
QString DayList(const std::vector<FeiertagEntry>& days, bool more, const std::set<DateValue>& cut = {}) {
    // The lambda holds cut by reference, which is enough because ShortList calls it before it
    // returns. A cut name is found by its day, not by its text, so entries of the same day would
    // share the mark.
    return ShortList(days, more, [&](const FeiertagEntry& day) {
        QString line = Day(day.Datum) + u' ' + FromUtf8(day.Name);
        if (cut.contains(day.Datum))
            line += u'…';
        return line;
    });
}

// Periods as lines "dd.mm.yyyy bis dd.mm.yyyy Name".
QString PeriodList(const std::vector<ZeitraumFund>& periods, bool more) {
    return ShortList(periods, more, [](const ZeitraumFund& found) {
        // The three texts go in by one arg call, which fills its placeholders in a single pass. A
        // percent sign and digit inside a period's name therefore stay as they are; chained calls
        // would look at them again.
        return QStringLiteral("%1 bis %2 %3")
            .arg(Day(found.period.Von), Day(found.period.Bis), FromUtf8(found.name));
    });
}

// A step's sentence, with the path the step names in place of %1, then the system's error.
QString WithError(const QString& sentence, const FileProblem& problem) {
    // Some steps' sentences name no path. Calling arg on a text without a placeholder makes Qt
    // print a warning, so those pass through unchanged. The system's error is appended afterwards
    // and is not searched for placeholders.
    const QString text =
        sentence.contains(u"%1") ? sentence.arg(ProgramPath::DisplayName(problem.path)) : sentence;
    return text + u' ' + SystemError(problem.error);
}

} // namespace

// Takes an errno value, saved by the caller at the failing call. Some wordings lean on the text
// before them: ENOENT speaks of a missing folder, and "An ihrer Stelle" for EISDIR refers to a
// file already named. A missing calendar file therefore gets its own sentence in
// CalendarFileUnreadable.
QString SystemError(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
    case EDQUOT:
        return QStringLiteral("Ihr Kontingent an Speicherplatz ist erschöpft.");
    case EFBIG:
        return QStringLiteral("Die erlaubte Dateigröße ist überschritten.");
    case EROFS:
        return QStringLiteral("Das Dateisystem ist schreibgeschützt.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Zugriff verweigert.");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler des Datenträgers.");
    case ENOENT:
        return QStringLiteral("Der Ordner ist nicht vorhanden.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR:
        return QStringLiteral("An ihrer Stelle steht ein Ordner.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Pfad ist zu lang.");
    case ELOOP:
        return QStringLiteral("Zu viele symbolische Verknüpfungen.");
    // Numbers without a sentence of their own are shown with their symbol, so that they can be
    // looked up: ENOMEM, 12 on Linux, becomes "Systemfehler 12 (ENOMEM)." The GNU function
    // strerrorname_np returns null for a number it does not know, hence the test before the name
    // is used.
    default:
        // The error's name, not the C library's English description of it.
        const char* name = strerrorname_np(error);
        return QStringLiteral("Systemfehler %1 (%2).")
            .arg(error)
            .arg(name ? QLatin1StringView(name) : QLatin1StringView("unbekannt"));
    }
}

// Turns the step that failed into a sentence; most steps go through WithError, which adds the
// system's reason. The result does not name the file itself, only "die Datei" or "sie", so the
// caller's text has to name it first.
QString FileProblemText(const FileProblem& problem) {
    using Step = FileProblem::Step;
    // The switch has no default, so that a compiler warning can point out a Step added without a
    // sentence. The return after it serves a value outside the enumeration.
    switch (problem.step) {
    case Step::None:
        return {};
    case Step::Read:
        return SystemError(problem.error);
    // The step alone says what is wrong, so problem.error is not used; the fixed EISDIR borrows
    // the sentence that SystemError has for it.
    case Step::Folder:
        return SystemError(EISDIR);
    case Step::NotRegular:
        return QStringLiteral("An ihrer Stelle steht keine gewöhnliche Datei.");
    // Whole megabytes of 1024 * 1024 bytes, rounded down: a limit of 1048576 reads "1 MB", and one
    // of 1.5 MB would read the same.
    case Step::TooLarge:
        return QStringLiteral("Sie ist größer als %1 MB.").arg(problem.limit / (qint64(1024) * 1024));
    case Step::ReadOnlyFile:
        return WithError(QStringLiteral("Die Datei ist schreibgeschützt."), problem);
    // The %1 is filled from problem.path, so for the steps whose sentence says "Ordner %1" that
    // path has to be the folder's, not the file's.
    case Step::ReadOnlyFolderAndFile:
        return WithError(QStringLiteral("Weder der Ordner %1 noch die Datei ist beschreibbar."), problem);
    case Step::NoNewFile:
        return WithError(QStringLiteral("Im Ordner %1 darf keine neue Datei angelegt werden."), problem);
    case Step::OpenInPlace:
        return WithError(QStringLiteral("Die Datei konnte nicht zum Schreiben geöffnet werden."), problem);
    case Step::NoRoom:
        return WithError(QStringLiteral("In der Datei ist kein Platz für die neuen Einstellungen."), problem);
    case Step::NoRoomNoNewFile:
        return WithError(QStringLiteral("Im Ordner %1 darf keine neue Datei angelegt werden, und in der "
                                        "Datei selbst ist kein Platz für die neuen Einstellungen."),
                         problem);
    case Step::WriteInPlace:
        return WithError(QStringLiteral("Die Datei konnte nicht an ihrem Platz geschrieben werden."),
                         problem);
    case Step::KeepMode:
        return WithError(QStringLiteral("Die Rechte der Datei konnten nicht übernommen werden."), problem);
    case Step::SetMode:
        return WithError(QStringLiteral("Die Rechte der neuen Datei konnten nicht gesetzt werden."), problem);
    case Step::WriteNew:
        return WithError(
            QStringLiteral("Die neuen Einstellungen konnten im Ordner %1 nicht geschrieben werden."),
            problem);
    case Step::Rename:
        return WithError(QStringLiteral("Die Datei konnte nicht ersetzt werden."), problem);
    case Step::MakeFolder:
        return WithError(QStringLiteral("Der Ordner %1 kann nicht angelegt werden."), problem);
    // This sentence already gives the cause, so it fills in the path itself and leaves out the
    // system's error that WithError would add.
    case Step::FolderBlocked:
        return QStringLiteral("Der Ordner %1 kann nicht angelegt werden: An seiner Stelle steht eine Datei "
                              "oder eine Verknüpfung, die ins Leere zeigt.")
            .arg(ProgramPath::DisplayName(problem.path));
    }
    return {};
}

// The blank line parts the reason from what the program does next. If FileProblemText returns
// nothing, as for Step::None, the first paragraph simply ends after its first sentence.
QString SettingsUnreadable(const QString& file, const FileProblem& problem) {
    return QStringLiteral(
               "Die Einstellungsdatei %1 kann nicht gelesen werden. %2\n\nFristuhr beginnt mit den "
               "Grundeinstellungen und lässt die Datei, wie sie ist.")
        .arg(file, FileProblemText(problem));
}

// Begins in lower case because it is worded as the continuation of a text put before it. The blank
// line suits a message box; EndedUnsaved takes such breaks out for the terminal.
QString SaveRefused(const QString& file, const QString& why) {
    return QStringLiteral("nach %1 kann nicht geschrieben werden\n\n%2").arg(file, why);
}

// Names no path, so the text around it has to say which file is meant.
QString SettingsUnreadableNotReplaced(const FileProblem& problem) {
    return QStringLiteral("Die Einstellungsdatei kann nicht gelesen werden und wird darum nicht ersetzt. %1")
        .arg(FileProblemText(problem));
}

// The two-string call fills %1 and %2, and the number then goes to the lowest placeholder left,
// %3. The limit is passed in so that the sentence follows the one the caller tests against.
QString ValueTooLong(const QString& key, const QString& section, qsizetype maxLength) {
    return QStringLiteral("Der Wert %1 im Abschnitt [%2] hätte mehr als %3 Zeichen; so lange Werte liest "
                          "Fristuhr nicht wieder ein. Die Datei bleibt, wie sie war.")
        .arg(key, section)
        .arg(maxLength);
}

QString SettingsFileTooLarge(qint64 maxBytes) {
    return QStringLiteral("Die Datei würde größer als %1 MB; so große Einstellungsdateien liest Fristuhr "
                          "nicht wieder ein. Die Datei bleibt, wie sie war.")
        .arg(maxBytes / (1024 * 1024));
}

// The lines come ready made and are all shown, not cut to ten as ShortList would, since these
// entries were not stored. They go in last, so a percent sign in a holiday's name is not taken for
// a placeholder.
QString FeiertageUnstored(const QString& file, const QStringList& lines) {
    return QStringLiteral(
               "Die Feiertagsliste in %1 ist inzwischen voll: Ein anderes Fenster von Fristuhr hat "
               "sie auf %2 Einträge gebracht. Diese Feiertage konnten darum nicht gespeichert "
               "werden:\n%3")
        .arg(file)
        .arg(MaxFeiertage)
        .arg(lines.join(u'\n'));
}

// Standard error gets one line, so each run of line breaks becomes one space: "werden\n\nZugriff"
// turns into "werden Zugriff". The text is copied first because replace changes the string it is
// called on.
QString EndedUnsaved(const QString& refused) {
    const QString oneLine =
        QString(refused).replace(QRegularExpression(QStringLiteral("\n+")), QStringLiteral(" "));
    return QStringLiteral("fristuhr: beendet, ohne die Einstellungen zu speichern: %1\n").arg(oneLine);
}

QString CloseWithoutSavingQuestion() {
    return QStringLiteral("Ohne Speichern der Einstellungen beenden?");
}

QString EndDroppingEditorChanges() {
    return QStringLiteral("Im Tage-Eingabe-Editor ist etwas geändert und noch nicht mit „OK“ übernommen.\n\n"
                          "Beenden und die Änderungen verwerfen?");
}

QString GoOnWithoutSavingNote() {
    return QStringLiteral("Die Änderung bleibt im Fenster, aber die Einstellungsdatei kann sie jetzt nicht "
                          "aufnehmen. Beim Beenden werden Sie noch einmal gefragt.");
}

// perUser describes this build, while the bracketed hint describes the other kind: a per-user
// build tells of the file that "make install" uses, and the reverse. The paths in the hints are
// fixed text and must be changed together with the places where the settings are kept.
QString Help(const QString& file, bool perUser) {
    // Where the other kind of install keeps the settings, and how to carry them over.
    const QString elsewhere =
        perUser
            ? QStringLiteral("(Ein mit „make run“ oder „make install“ eingerichtetes Fristuhr hält sie in\n"
                             "~/.local/lib/fristuhr/Fristuhr.INI; kopieren Sie die Datei hierher, um sie\n"
                             "zu übernehmen.)")
            : QStringLiteral("(Das Debian-Paket hält sie je Benutzer in ~/.config/fristuhr/Fristuhr.INI;\n"
                             "kopieren Sie die Datei dorthin, um sie zu übernehmen.)");
    return QStringLiteral("Aufruf: fristuhr [CHECK | PANEL]\n"
                          "Zeigt, wie viele Tage oder Arbeitstage bis zu einem gewählten Tag bleiben.\n"
                          "\n"
                          "  CHECK      für den Start beim Anmelden: warnt mit einem Ton, solange Tage\n"
                          "             bleiben, und schließt sich von selbst, wenn keine mehr bleiben\n"
                          "  PANEL      zeigt die Zahl den ganzen Tag als Symbol im Panel; ein Klick\n"
                          "             öffnet das Fenster\n"
                          "  --help     zeigt diese Hilfe\n"
                          "  --version  zeigt die Version\n"
                          "\n"
                          "Einstellungen: %1\n"
                          "%2\n"
                          "Ausführliche Hilfe: man fristuhr\n")
        .arg(file, elsewhere);
}

QString NoDisplay(const QString& asked) {
    if (asked.isEmpty())
        return QStringLiteral(
            "fristuhr: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n");
    return QStringLiteral("fristuhr: die grafische Anzeige ist nicht erreichbar (%1).\n").arg(asked);
}

QString InvalidZielDatum() {
    return QStringLiteral("Ungültiges Ziel-Datum in der INI-Datei abgelegt!");
}

QString UrlaubOver() {
    return QStringLiteral("Falls Ihr Urlaub schon vorbei ist, sollten Sie die Angabe dafür löschen!");
}

// The 255 is written into the sentence, not taken from a constant, so it has to be changed by hand
// together with the limit the editor tests.
QString UrlaubstageTooMany() {
    return QStringLiteral(
        "Bitte geben Sie höchstens 255 Urlaubstage an; größere Zahlen kann Fristuhr nicht speichern.");
}

// Expects a date that was already refused and finds the reason by testing month, then day, then
// year. The numbers are padded with zeros, so 31, 4, 2027 is shown as "31.04.2027".
QString NoSuchDay(int day, int month, int year) {
    const QString typed = QStringLiteral("%1.%2.%3")
                              .arg(day, 2, 10, QChar(u'0'))
                              .arg(month, 2, 10, QChar(u'0'))
                              .arg(year, 4, 10, QChar(u'0'));
    // The month comes first because the tests below need a real one, both for the length of the
    // month and for its name.
    if (month < 1 || month > 12)
        return QStringLiteral("Den %1 gibt es nicht: ein Jahr hat 12 Monate.").arg(typed);
    const QDate first(year, month, 1);
    if (day < 1)
        return QStringLiteral("Den %1 gibt es nicht: ein Monat beginnt mit dem 1.").arg(typed);
    // QDate knows no year 0, and an invalid date reports 0 days in its month. Without isValid, a
    // day in the year 0 would be told that its month has 0 days; so it goes on to the sentence
    // about the range of years.
    if (first.isValid() && day > first.daysInMonth()) {
        // The locale is fixed to German, so the month's name fits the sentence whatever language
        // the system is set to.
        const QString name = QLocale(QLocale::German, QLocale::Germany).standaloneMonthName(month);
        // February is named with its year because its length depends on it: 29.02.2027 gives "der
        // Februar 2027 hat 28 Tage".
        if (month == 2)
            return QStringLiteral("Den %1 gibt es nicht: der Februar %2 hat %3 Tage.")
                .arg(typed)
                .arg(year)
                .arg(first.daysInMonth());
        return QStringLiteral("Den %1 gibt es nicht: der %2 hat %3 Tage.")
            .arg(typed, name)
            .arg(first.daysInMonth());
    }
    // What is left is a day that fits its month, or a year QDate cannot hold, so the range must be
    // the reason. A date inside the range would get this sentence too, which is why only refused
    // ones may be passed in.
    return QStringLiteral(
               "Den %1 kann Fristuhr nicht zählen: die Daten reichen vom Jahr 100 bis zum Jahr 9999.")
        .arg(typed);
}

QString TypedDayRefused(const QString& noSuchDay) {
    return noSuchDay + QStringLiteral(" Bitte korrigieren Sie das Datum.");
}

QString UnknownError() {
    return QStringLiteral("Unbekannter Fehler");
}

QString NoDaysBefore(DateValue target) {
    return QStringLiteral(
               "Das Ziel-Datum %1 liegt nicht in der Zukunft: Feiertage werden nur für die Tage bis "
               "zum Ziel-Datum eingetragen. Bitte wählen Sie zuerst das Ziel-Datum.")
        .arg(Day(target));
}

// Builds up to two paragraphs: what was entered, and what found no room. The counts come from the
// full vectors, while DayList shows at most ten of each. The lists are added after the
// placeholders are filled, so names in them are never searched for any.
QString FeiertageEntered(const QString& what, DateValue target, WorkWeek week, const Eintragung& result) {
    QString text = QStringLiteral("%1 bis zum %2, nur %3. ")
                       .arg(what, Day(target), QString::fromStdString(WorkWeekText(week)));
    if (result.entered.empty())
        text += QStringLiteral("Es wurde kein neuer Feiertag eingetragen.");
    else
        text += (result.entered.size() == 1
                     ? QStringLiteral("1 Feiertag wurde eingetragen:\n")
                     : QStringLiteral("%1 Feiertage wurden eingetragen:\n").arg(result.entered.size())) +
                DayList(result.entered, false, result.cutNames);
    // With more set, the size is just a lower bound, so the sentence says "Mehr als". The verb is
    // singular for exactly one: "1 weitere hat", but "Mehr als 1 weitere haben".
    if (!result.withoutRoom.empty())
        text +=
            QStringLiteral("\n\n%1%2 weitere %3 keinen Platz mehr; die Liste fasst höchstens %4 Einträge:\n")
                .arg(result.more ? QStringLiteral("Mehr als ") : QString())
                .arg(result.withoutRoom.size())
                .arg(result.withoutRoom.size() == 1 && !result.more ? QStringLiteral("hat")
                                                                    : QStringLiteral("haben"))
                .arg(MaxFeiertage) +
            DayList(result.withoutRoom, result.more, result.cutNames);
    return text;
}

// Both nouns form their plural with "e", so one ending serves them. Just 1 is singular; 0 gives
// "Tage".
QString CountedUnit(int restTage, bool nurWerktage) {
    return (nurWerktage ? QStringLiteral("Arbeitstag") : QStringLiteral("Tag")) +
           (restTage == 1 ? QString() : QStringLiteral("e"));
}

QString CountdownWords(int restTage, bool nurWerktage) {
    return CountedUnit(restTage, nurWerktage) + QStringLiteral(" bis zum");
}

// The optional is tested before it is read. An empty one means no target day, which differs from
// 0: that reads "noch 0 Tage".
QString PanelTitle(std::optional<int> restTage, bool nurWerktage) {
    if (!restTage)
        return QStringLiteral("Fristuhr: kein Ziel-Datum");
    return QStringLiteral("Fristuhr: noch %1 %2").arg(*restTage).arg(CountedUnit(*restTage, nurWerktage));
}

// The number is made a string so that one arg call can take all three parts: 1 without nurWerktage
// gives "Noch 1 Tag bis zum 30.06.2027". The description is appended, not filled in, so whatever
// the user typed there stays as it is.
QString CountdownSentence(int restTage, bool nurWerktage, DateValue target, const QString& description) {
    QString sentence =
        QStringLiteral("Noch %1 %2 %3")
            .arg(QString::number(restTage), CountdownWords(restTage, nurWerktage), Day(target));
    if (!description.isEmpty())
        sentence += QStringLiteral(", ") + description;
    return sentence;
}

QString TargetDayToday(DateValue target, const QString& description) {
    return QStringLiteral("Heute: ") + (description.isEmpty() ? Day(target) : description);
}

QString MilestoneSummary() {
    return QStringLiteral("Fristuhr");
}

QString NoTargetDate() {
    return QStringLiteral("Fristuhr: Es ist noch kein Ziel-Datum gewählt.");
}

// XDG_CURRENT_DESKTOP is a list parted by colons, so "ubuntu:GNOME" has to match by entry, not as
// a whole. An empty text matches nothing and gets no hint. The line break is added last, which
// keeps the hint on the same line.
QString NoPanelTray(const QString& desktop) {
    QString line =
        QStringLiteral("fristuhr: Diese Arbeitsfläche hat keinen Platz für Symbole im Panel (weder "
                       "StatusNotifierItem noch XEmbed); das Fenster wird stattdessen geöffnet. Kommt ein "
                       "Panel später, erscheint das Symbol dort.");
    if (desktop.split(u':').contains(QStringLiteral("GNOME"), Qt::CaseInsensitive))
        line += QStringLiteral(" Unter GNOME gibt die Erweiterung AppIndicator (Paket "
                               "gnome-shell-extension-appindicator) dem Symbol seinen Platz.");
    return line + u'\n';
}

QString PanelRunsAlready(bool asked) {
    return asked ? QStringLiteral("fristuhr: Fristuhr ist schon im Panel; sein Fenster wird geöffnet.\n")
                 : QStringLiteral("fristuhr: Fristuhr ist schon im Panel.\n");
}

QString PanelTrayCame() {
    return QStringLiteral("fristuhr: Das Panel ist jetzt da; das Symbol wird dort gezeigt.\n");
}

QString PanelBusLost(bool toXEmbed) {
    return toXEmbed ? QStringLiteral("fristuhr: Die Sitzung hat keinen D-Bus mehr; das Symbol zieht in die "
                                     "XEmbed-Leiste um.\n")
                    : QStringLiteral("fristuhr: Die Sitzung hat keinen D-Bus mehr und kein anderes Panel; "
                                     "fristuhr PANEL endet.\n");
}

QString PanelRestartFailed() {
    return QStringLiteral("fristuhr: Neustart fehlgeschlagen.\n");
}

QString NoPeriodsBefore(DateValue target) {
    return QStringLiteral("Das Ziel-Datum %1 liegt nicht in der Zukunft: Zeiträume werden nur eingetragen, "
                          "soweit sie vor "
                          "dem Ziel-Datum liegen. Bitte wählen Sie zuerst das Ziel-Datum.")
        .arg(Day(target));
}

QString ZeitraeumeEntered(const QString& what, DateValue target, const ZeitraeumeEintragung& result) {
    QString text = QStringLiteral("%1 bis zum %2. ").arg(what, Day(target));
    if (result.entered.empty())
        text += QStringLiteral("Es wurde kein neuer Zeitraum eingetragen.");
    else
        // Begun with a word: after the date a number would read as its continuation ("30.12.2027. 7").
        text += (result.entered.size() == 1
                     ? QStringLiteral("Eingetragen wurde 1 Zeitraum:\n")
                     : QStringLiteral("Eingetragen wurden %1 Zeiträume:\n").arg(result.entered.size())) +
                PeriodList(result.entered, false);
    // more alone is enough to open this paragraph. PeriodList then has no periods to show and
    // gives just its closing line "… und weitere".
    if (!result.withoutRoom.empty() || result.more)
        text +=
            QStringLiteral("\n\n%1%2 weitere %3 keinen Platz mehr; die Liste fasst höchstens %4 Zeiträume:\n")
                .arg(result.more ? QStringLiteral("Mehr als ") : QString())
                .arg(result.withoutRoom.size())
                .arg(result.withoutRoom.size() == 1 && !result.more ? QStringLiteral("hat")
                                                                    : QStringLiteral("haben"))
                .arg(MaxUrlaubszeitraeume) +
            PeriodList(result.withoutRoom, result.more);
    return text;
}

// Builds at most two sentences: one that counts the passed-over entries and lists them by reason,
// and one for those too involved to read. With nothing passed over it is empty, and WithPassedOver
// relies on that.
QString PassedOverLine(const PassedOver& passed) {
    // A count of 0 gives an empty text, which the loop below drops. The words come as plain char
    // literals, some with umlauts, so they are decoded as UTF-8.
    const auto kind = [](std::uint32_t count, const char* one, const char* many) {
        return count == 0 ? QString() : QString::fromUtf8(count == 1 ? one : many).arg(count);
    };
    QStringList kinds;
    for (const QString& text : {kind(passed.timed, "%1 mit Uhrzeit", "%1 mit Uhrzeit"),
                                kind(passed.cancelled, "%1 abgesagter", "%1 abgesagte"),
                                kind(passed.over, "%1 vergangener", "%1 vergangene"),
                                kind(passed.later, "%1 nach dem Ziel-Datum", "%1 nach dem Ziel-Datum"),
                                kind(passed.offWeek, "%1 an keinem Werktag", "%1 an keinem Werktag"),
                                kind(passed.outside, "%1 Serie ohne Tag bis zum Ziel-Datum",
                                     "%1 Serien ohne Tag bis zum Ziel-Datum")}) {
        if (!text.isEmpty())
            kinds << text;
    }
    // The involved ones have their own sentence and are taken out here. The subtraction is
    // unsigned, so total() has to include them. With a total of 4, made up of 2 timed, 1 cancelled
    // and 1 involved, this gives "Übergangen wurden 3 Termine: 2 mit Uhrzeit, 1 abgesagter."
    const std::uint64_t count = passed.total() - passed.involved;
    QStringList sentences;
    if (count > 0) {
        const QString list = kinds.join(QStringLiteral(", "));
        sentences
            << (count == 1
                    ? QStringLiteral("Übergangen wurde 1 Termin: %1.").arg(list)
                    : QStringLiteral("Übergangen wurden %1 Termine: %2.").arg(QString::number(count), list));
    }
    if (passed.involved > 0)
        sentences << kind(passed.involved, "%1 Termin war zu verwickelt und wurde übergangen.",
                          "%1 Termine waren zu verwickelt und wurden übergangen.");
    return sentences.join(u' ');
}

// The blank line is added together with the sentence, so a text with nothing passed over does not
// end in empty lines.
QString WithPassedOver(const QString& text, const PassedOver& passed) {
    const QString line = PassedOverLine(passed);
    return line.isEmpty() ? text : text + QStringLiteral("\n\n") + line;
}

QString LandSource(const QString& land) {
    // "im Saarland", as the one Land named with its article; "in Bayern" and the others without.
    return (land == u"Saarland" ? QStringLiteral("Gesetzliche Feiertage im %1")
                                : QStringLiteral("Gesetzliche Feiertage in %1"))
        .arg(land);
}

// front() is reached just for exactly one name, so an empty list does no harm here; it would read
// "aus 0 Dateien".
QString CalendarFilesSource(const QStringList& fileNames) {
    return fileNames.size() == 1 ? QStringLiteral("Ganztägige Termine aus „%1“").arg(fileNames.front())
                                 : QStringLiteral("Ganztägige Termine aus %1 Dateien").arg(fileNames.size());
}

// Missing is tested before the problem is looked at, because SystemError words ENOENT as a missing
// folder, which would mislead about a file.
QString CalendarFileUnreadable(const QString& path, FileRead::Status status, const FileProblem& problem) {
    return QStringLiteral(
               "Die Kalenderdatei „%1“ kann nicht gelesen werden. %2\n\nEs wurde nichts eingetragen.")
        .arg(path, status == FileRead::Status::Missing ? QStringLiteral("Sie ist nicht vorhanden.")
                                                       : FileProblemText(problem));
}

// To be called after a failure. The answer has two levels: read.status tells whether the reader
// program ran and answered, read.days.status what it made of the file. A reader that did not start
// is dealt with first, and that sentence names the program, not the calendar file.
QString CalendarFileError(const QString& path, const CalendarRead& read, const QString& reader) {
    if (read.status == CalendarRead::Status::NoReader)
        return QStringLiteral("Kalenderdateien kann Fristuhr nicht lesen: Das Programm %1 fehlt oder lässt "
                              "sich nicht starten. Es wurde nichts eingetragen.")
            .arg(reader);
    // The days' status counts just when the reader answered. Any other outcome is treated as
    // Unreadable, so a reader that broke off gets the sentence of the default branch.
    switch (read.status == CalendarRead::Status::Answered ? read.days.status
                                                          : CalendarDays::Status::Unreadable) {
    case CalendarDays::Status::NoLibrary:
        return QStringLiteral("Fristuhr kann keine Kalenderdateien lesen, weil libical nicht installiert ist "
                              "(Paket libical3). Es wurde nichts eingetragen.");
    case CalendarDays::Status::NotICalendar:
        return QStringLiteral(
                   "Die Datei „%1“ ist keine Kalenderdatei im iCalendar-Format. Es wurde nichts eingetragen.")
            .arg(path);
    case CalendarDays::Status::NoSandbox:
        return QStringLiteral(
                   "Die Kalenderdatei „%1“ wurde nicht gelesen: Das System erlaubt dem Leseprogramm "
                   "nicht, sich abzuschotten (seccomp), und ohne das liest Fristuhr keine Datei "
                   "von außen. Es wurde nichts eingetragen.")
            .arg(path);
    // Takes Unreadable and each status without a case above. A success passed in by mistake would
    // therefore also be reported as a file that cannot be read.
    default:
        return QStringLiteral(
                   "Die Kalenderdatei „%1“ kann nicht gelesen werden. Sie ist zu groß oder zu verwickelt, "
                   "um sie zu lesen; Fristuhr hat das Lesen abgebrochen.\n\nEs wurde nichts eingetragen.")
            .arg(path);
    }
}

QString CalendarFileReading(const QString& fileName) {
    return QStringLiteral("Die Kalenderdatei „%1“ wird gelesen …").arg(fileName);
}

// Three wordings, because German needs "kein", the singular and the plural; the number is filled
// in for the plural alone.
QString PastFeiertageDeleted(int deleted) {
    return deleted == 0   ? QStringLiteral("In der Liste steht kein vergangener Feiertag.")
           : deleted == 1 ? QStringLiteral("1 vergangener Feiertag wurde gelöscht.")
                          : QStringLiteral("%1 vergangene Feiertage wurden gelöscht.").arg(deleted);
}

} // namespace Meldungen
