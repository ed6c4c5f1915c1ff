// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FeiertageMenu: the settings editor's holiday-list menu. Entries it adds or deletes change the holiday
// table at once, as the editor's own buttons do.
#include "calendar/CalendarReply.h"
#include "core/Clock.h"
#include "core/FRU_Date.h"
#include "core/FeiertageEintragen.h"
#include "core/WorkWeek.h"
#include "desktop/CalendarFile.h"
#include "desktop/MessageBoxes.h"
#include "platform/FileAccess.h"
#include "platform/Utf8.h"
#include "ui/FormStyle.h"
#include "ui/HandlerGuard.h"
#include "ui/fru_entr.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>
#include <vector>

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

// How long a calendar file is read before a box says so.
constexpr int ProgressAfterMilliseconds = 400;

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
QStringList CalendarFiles(const QMimeData* data) {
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

QString NoDaysBefore(DateValue target) {
    return QStringLiteral(
               "Das Ziel-Datum %1 liegt nicht in der Zukunft: Feiertage werden nur für die Tage bis zum "
               "Ziel-Datum eingetragen. Bitte wählen Sie zuerst das Ziel-Datum.")
        .arg(QString::fromStdString(DateToText(target)));
}

// Holidays as lines "dd.mm.yyyy Name"; a long list shows its first ones and says how many more.
QString DayList(const std::vector<FeiertagEntry>& days, bool more) {
    constexpr std::size_t Shown = 10;
    QStringList lines;
    for (std::size_t i = 0; i < std::min(days.size(), Shown); ++i)
        lines << QString::fromStdString(DateToText(days[i].Datum)) + u' ' + FromUtf8(days[i].Name);
    if (days.size() > Shown || more)
        lines << (more ? QStringLiteral("… und weitere")
                       : QStringLiteral("… und %1 weitere").arg(days.size() - Shown));
    return lines.join(u'\n');
}

// What was entered, in sentences: the days entered and, where the list was full, those without room.
QString Outcome(const QString& what, DateValue target, WorkWeek week, const Eintragung& result) {
    QString text = QStringLiteral("%1 bis zum %2 (nur %3): ")
                       .arg(what, QString::fromStdString(DateToText(target)),
                            QString::fromStdString(WorkWeekText(week)));
    if (result.entered.empty())
        text += QStringLiteral("Es wurde kein neuer Feiertag eingetragen.");
    else
        text += (result.entered.size() == 1
                     ? QStringLiteral("1 Feiertag neu eingetragen:\n")
                     : QStringLiteral("%1 Feiertage neu eingetragen:\n").arg(result.entered.size())) +
                DayList(result.entered, false);
    if (!result.withoutRoom.empty())
        text +=
            QStringLiteral("\n\n%1%2 weitere %3 keinen Platz mehr; die Liste fasst höchstens %4 Einträge:\n")
                .arg(result.more ? QStringLiteral("Mehr als ") : QString())
                .arg(result.withoutRoom.size())
                .arg(result.withoutRoom.size() == 1 && !result.more ? QStringLiteral("hat")
                                                                    : QStringLiteral("haben"))
                .arg(MaxFeiertage) +
            DayList(result.withoutRoom, result.more);
    return text;
}

// Why a calendar file's days could not be read.
QString CalendarFileError(const QString& path, CalendarRead::Status status) {
    switch (status) {
    case CalendarRead::Status::NoLibrary:
        return QStringLiteral(
            "Fristuhr kann keine Kalenderdateien lesen, weil libical nicht installiert ist (Paket "
            "libical3). Es wurde nichts eingetragen.");
    case CalendarRead::Status::NotICalendar:
        return QStringLiteral(
                   "Die Datei %1 ist keine Kalenderdatei im iCalendar-Format. Es wurde nichts eingetragen.")
            .arg(path);
    case CalendarRead::Status::NoReader:
        return QStringLiteral(
                   "Kalenderdateien kann Fristuhr nicht lesen: das Programm %1 fehlt oder lässt sich "
                   "nicht starten. Es wurde nichts eingetragen.")
            .arg(CalendarReaderProgram());
    default:
        return QStringLiteral(
                   "Die Kalenderdatei %1 kann nicht gelesen werden. Sie ist zu verschachtelt oder "
                   "verlangt zu viel Zeit oder Speicher; Fristuhr hat das Lesen abgebrochen.\n\nEs "
                   "wurde nichts eingetragen.")
            .arg(path);
    }
}

} // namespace

// Shift+F10 and the Menu key open the menu too, at the list, with its first item highlighted.
bool TTageEingabeForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FeiertageComboBox && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) ||
            (key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier)) {
            RunGuarded(this, [this] { ShowFeiertageMenu(FeiertageComboBox->rect().center(), true); });
            return true;
        }
    }
    return ProgramForm::eventFilter(watched, event);
}

// An item's work runs after the item's call has returned: a press by an assistive tool, which waits for
// its call, must not wait for the box the work opens.
void TTageEingabeForm::AddMenuItem(QMenu* menu, const QString& text, std::function<void()> work) {
    menu->addAction(text, this, [this, work = std::move(work)] {
        QTimer::singleShot(0, this, [this, work] { RunGuarded(this, work); });
    });
}

void TTageEingabeForm::ShowFeiertageMenu(QPoint at, bool fromKeyboard) {
    if (!FeiertageComboBox->isEnabled())
        return;
    QMenu menu(this);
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
        AddMenuItem(laender, keyed[qsizetype(i)],
                    [this, land = offered[i]] { GesetzlicheFeiertageEintragen(land); });
        if (i == 0 && last)
            laender->addSeparator();
    }
    AddMenuItem(&menu, QStringLiteral("Feiertage aus &Kalenderdatei eintragen …"), [this] {
        const QStringList paths =
            QFileDialog::getOpenFileNames(this, QStringLiteral("Feiertage aus Kalenderdatei eintragen"),
                                          QString(), QStringLiteral("iCalendar-Dateien (*.ics)"));
        if (!paths.isEmpty())
            KalenderdateienEintragen(paths);
    });
    AddMenuItem(&menu, QStringLiteral("&Vergangene Feiertage löschen"),
                [this] { VergangeneFeiertageLoeschenClick(); });
    if (fromKeyboard)
        menu.setActiveAction(menu.actions().front());
    menu.exec(FeiertageComboBox->mapToGlobal(at));
}

void TTageEingabeForm::dragEnterEvent(QDragEnterEvent* event) {
    if (FeiertageComboBox->isEnabled() && !CalendarFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TTageEingabeForm::dropEvent(QDropEvent* event) {
    const QStringList paths = CalendarFiles(event->mimeData());
    if (!FeiertageComboBox->isEnabled() || paths.isEmpty())
        return;
    event->acceptProposedAction();
    RunGuarded(this, [this, paths] { KalenderdateienEintragen(paths); });
}

void TTageEingabeForm::GesetzlicheFeiertageEintragen(Land land) {
    const DateValue today = Clock::Today(), target = zielDatum();
    const std::string name(LandName(land));
    const bool landChanged = state_.FeiertageLand != name;
    state_.FeiertageLand = name;
    Eintragung result;
    if (target > today)
        result = FeiertageEintragen(state_, GesetzlicheFeiertageBis(land, today, target), today, target,
                                    werktage_);
    if (!result.entered.empty() || landChanged)
        FeiertageGeaendert();
    if (target <= today) {
        CurrentMessageBoxes().ShowInformation(this, NoDaysBefore(target));
        return;
    }
    CurrentMessageBoxes().ShowInformation(
        this, Outcome(QStringLiteral("Gesetzliche Feiertage in %1").arg(LandText(land)), target, werktage_,
                      result));
}

// Every file is read before anything is entered: one that cannot be read, or is no calendar, changes
// nothing; a cancelled reading ends it all quietly.
void TTageEingabeForm::KalenderdateienEintragen(const QStringList& paths) {
    const DateValue today = Clock::Today(), target = zielDatum();
    if (target <= today) {
        CurrentMessageBoxes().ShowInformation(this, NoDaysBefore(target));
        return;
    }
    std::vector<FeiertagEntry> candidates;
    bool more = false;
    for (const QString& path : paths) {
        const FileRead read = ReadRegularFile(QFile::encodeName(path), MaxCalendarFileBytes);
        if (read.status != FileRead::Status::Read) {
            CurrentMessageBoxes().ShowError(
                this, QStringLiteral("Die Kalenderdatei %1 kann nicht gelesen werden. %2\n\nEs wurde nichts "
                                     "eingetragen.")
                          .arg(path, read.status == FileRead::Status::Missing
                                         ? QStringLiteral("Sie ist nicht vorhanden.")
                                         : read.reason));
            return;
        }
        const CalendarRead days = ReadShowingProgress(path, read.bytes, today + 1, target);
        if (days.status == CalendarRead::Status::Cancelled)
            return;
        if (days.status != CalendarRead::Status::Read) {
            CurrentMessageBoxes().ShowError(this, CalendarFileError(path, days.status));
            return;
        }
        candidates.insert(candidates.end(), days.days.days.begin(), days.days.days.end());
        more = more || days.days.more;
    }
    Eintragung result = FeiertageEintragen(state_, candidates, today, target, werktage_);
    result.more = more;
    if (!result.entered.empty())
        FeiertageGeaendert();
    const QString files = paths.size() == 1 ? QFileInfo(paths.front()).fileName()
                                            : QStringLiteral("%1 Dateien").arg(paths.size());
    CurrentMessageBoxes().ShowInformation(
        this, Outcome(QStringLiteral("Ganztägige Termine aus %1").arg(files), target, werktage_, result));
}

// The reader runs in a process of its own; meanwhile the windows are drawn and answer, and once it takes
// more than a moment a box shows that it works and lets the user cancel. The editor ended meanwhile (a
// termination signal) cancels it too.
CalendarRead TTageEingabeForm::ReadShowingProgress(const QString& path, const QByteArray& bytes,
                                                   DateValue first, DateValue last) {
    CalendarReading reading(bytes, first, last, werktage_);
    if (reading.done())
        return reading.result();
    QEventLoop loop;
    connect(&reading, &CalendarReading::finished, &loop, &QEventLoop::quit);
    const QMetaObject::Connection ended =
        connect(this, &QDialog::finished, &reading, &CalendarReading::cancel);
    // A moment without the box: clicks meanwhile wait, and go to the box's owner only if it is not shown.
    QTimer::singleShot(ProgressAfterMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!reading.done()) {
        QProgressDialog progress(
            QStringLiteral("Die Kalenderdatei %1 wird gelesen …").arg(QFileInfo(path).fileName()),
            QStringLiteral("Abbrechen"), 0, 0, this);
        progress.setObjectName(QStringLiteral("KalenderdateiFortschritt"));
        progress.setWindowTitle(QStringLiteral("Feiertage aus Kalenderdatei eintragen"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setFont(FormFont());
        connect(&progress, &QProgressDialog::canceled, &reading, &CalendarReading::cancel);
        progress.show();
        if (!reading.done())
            loop.exec();
    }
    disconnect(ended);
    return reading.result();
}

void TTageEingabeForm::VergangeneFeiertageLoeschenClick() {
    const int deleted = VergangeneFeiertageLoeschen(state_, Clock::Today());
    if (deleted > 0)
        FeiertageGeaendert();
    CurrentMessageBoxes().ShowInformation(
        this, deleted == 0   ? QStringLiteral("In der Liste steht kein vergangener Feiertag.")
              : deleted == 1 ? QStringLiteral("1 vergangener Feiertag wurde gelöscht.")
                             : QStringLiteral("%1 vergangene Feiertage wurden gelöscht.").arg(deleted));
}

// The list shows the table anew, the add button follows the room, and the change is saved.
void TTageEingabeForm::FeiertageGeaendert() {
    FeiertageComboBox->clear();
    fillFeiertage();
    enableFeiertagHinzufuegen();
    Q_EMIT feiertageChanged();
}
