// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// VacationPeriodsDialog: the list, two date pickers for a new period, and the buttons that change the list.
#include "ui/windows/VacationPeriodsDialog.h"

#include "core/Clock.h"
#include "core/ZeitraeumeEintragen.h"
#include "desktop/MessageBoxes.h"
#include "messages/Meldungen.h"
#include "settings/WeekAndPeriods.h"
#include "ui/controls/DatePicker.h"
#include "ui/looks/FormStyle.h"
#include "ui/looks/Labels.h"
#include "ui/windows/CalendarProgress.h"

#include <algorithm>

#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

QString UrlaubszeitraumZeile(const Urlaubszeitraum& period, DateValue today) {
    QString line = UrlaubszeitraumText(period);
    // Bis is the period's last day, and a period ending today already counts as over: with Bis
    // 06.01.2027 the mark appears on 06.01.2027 itself, not only on the 7th.
    if (period.Bis <= today)
        line += QStringLiteral(" (vorbei)");
    return line;
}

// The window manager's close acts as "&Abbrechen".
TUrlaubszeitraeumeForm::TUrlaubszeitraeumeForm(QWidget* owner, std::vector<Urlaubszeitraum> periods,
                                               DateValue target)
    : ProgramForm(owner, "UrlaubszeitraeumeForm", QStringLiteral("Fristuhr: Urlaubszeiträume"), {300, 290},
                  OnClose::Aborts),
      periods_(std::move(periods)), target_(target) {
    auto* intro = Place(new QLabel(QStringLiteral("Die Tage dieser Zeiträume zählen nicht als Werktage; "
                                                  "ein vergangener Zeitraum ändert nichts mehr."),
                                   this),
                        "HinweisLabel", 12, 8, 276, 28);
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ZeitraeumeListBox = Place(new QListWidget(this), "ZeitraeumeListBox", 12, 40, 276, 106);
    ZeitraeumeListBox->setAccessibleName(QStringLiteral("Urlaubszeiträume"));

    // Both pickers start on tomorrow, so adding without touching them gives a one-day period that
    // is not yet marked as over.
    const DateValue tomorrow = Clock::Today() + 1;
    QLabel* von = AddAutoSizedLabel(this, "VonLabel", 12, 160, QStringLiteral("&vom:"));
    VonPicker = Place(new DatePicker(this), "VonPicker", 44, 156, 98, 21);
    QLabel* bis = AddAutoSizedLabel(this, "BisLabel", 158, 160, QStringLiteral("b&is:"));
    BisPicker = Place(new DatePicker(this), "BisPicker", 190, 156, 98, 21);
    for (auto [label, picker] : {std::pair{von, VonPicker}, std::pair{bis, BisPicker}}) {
        label->setTextFormat(Qt::AutoText); // the access key underlined
        label->setBuddy(picker);
        picker->setDay(tomorrow);
        // eventFilter tells the pickers apart by comparing watched with VonPicker and BisPicker,
        // so both members must be set before key presses arrive.
        picker->installEventFilter(this);
    }
    VonPicker->setAccessibleName(QStringLiteral("Urlaub vom"));
    BisPicker->setAccessibleName(QStringLiteral("Urlaub bis"));

    HinzufuegenButton =
        Place(new QPushButton(QStringLiteral("&Hinzufügen"), this), "HinzufuegenButton", 12, 186, 100, 23);
    EntfernenButton =
        Place(new QPushButton(QStringLiteral("&Entfernen"), this), "EntfernenButton", 120, 186, 100, 23);
    // School holidays and the like, as a calendar service publishes them.
    KalenderdateiButton = Place(new QPushButton(QStringLiteral("Aus &Kalenderdatei …"), this),
                                "KalenderdateiButton", 12, 214, 150, 23);
    // The label is created in any case; enableButtons shows it only while the list is full.
    VollLabel = AddAutoSizedLabel(
        this, "VollLabel", 12, 242,
        QStringLiteral("Die Liste fasst höchstens %1 Zeiträume.").arg(MaxUrlaubszeitraeume));

    const auto [ok, abbruch] = addOkAbbrechen({52, 258, 85, 25}, {163, 258, 85, 25});
    handle(HinzufuegenButton, &QPushButton::clicked, [this] { HinzufuegenButtonClick(); });
    handle(EntfernenButton, &QPushButton::clicked, [this] { EntfernenButtonClick(); });
    handle(KalenderdateiButton, &QPushButton::clicked, [this] { KalenderdateiButtonClick(); });
    handleChange(ZeitraeumeListBox, &QListWidget::currentRowChanged, [this] { enableButtons(); });

    tabOrder({ZeitraeumeListBox, VonPicker, BisPicker, HinzufuegenButton, EntfernenButton,
              KalenderdateiButton, ok, abbruch});
    // Comes after the buttons and VollLabel exist, because fill ends in enableButtons, which uses
    // them. -1 leaves no row selected.
    fill(-1);
    VonPicker->setFocus();
}

bool TUrlaubszeitraeumeForm::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == VonPicker || watched == BisPicker) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Enter is the keypad's key and carries KeypadModifier, which is masked out; with
        // Ctrl, Shift or Alt held the key takes the usual path.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            HinzufuegenButton->click(); // the button's own path: the dates typed are taken first
            // The key press ends here even when the list is full: click() on the disabled button
            // does nothing, and Enter still does not reach the dialog's default button.
            return true;
        }
    }
    return ProgramForm::eventFilter(watched, event);
}

// Rebuilds the list box from periods_ in the same order, so that row n is periods_[n]; adding,
// removing and selecting rely on this. It must run after each change to periods_.
void TUrlaubszeitraeumeForm::fill(int selected) {
    const DateValue today = Clock::Today();
    ZeitraeumeListBox->clear();
    for (const Urlaubszeitraum& period : periods_)
        ZeitraeumeListBox->addItem(UrlaubszeitraumZeile(period, today));
    ZeitraeumeListBox->setCurrentRow(selected);
    // Called directly because currentRowChanged is not emitted when the row stays as it was, for
    // instance -1 in a list that was empty before.
    enableButtons();
}

void TUrlaubszeitraeumeForm::enableButtons() {
    const bool full = periods_.size() >= MaxUrlaubszeitraeume;
    HinzufuegenButton->setEnabled(!full);
    VollLabel->setVisible(full);
    EntfernenButton->setEnabled(ZeitraeumeListBox->currentRow() >= 0);
}

// The days between the two pickers, whichever comes first; a period already listed is only selected.
void TUrlaubszeitraeumeForm::HinzufuegenButtonClick() {
    const DateValue von = VonPicker->day(), bis = BisPicker->day();
    // The order of the pickers does not matter: vom 06.01.2027 and bis 24.12.2026 give 24.12.2026
    // to 06.01.2027. Equal dates give a single day.
    const Urlaubszeitraum period{std::min(von, bis), std::max(von, bis)};
    // Only an equal period counts as listed; one that merely overlaps another is added as an entry
    // of its own.
    if (std::ranges::find(periods_, period) == periods_.end()) {
        if (periods_.size() >= MaxUrlaubszeitraeume)
            return;
        periods_.push_back(period);
        SortUrlaubszeitraeume(periods_);
    }
    // Sorting may have moved the new period, so its row is searched for again; the search succeeds
    // for a new period and for one already listed.
    fill(static_cast<int>(std::ranges::find(periods_, period) - periods_.begin()));
}

void TUrlaubszeitraeumeForm::EntfernenButtonClick() {
    const int row = ZeitraeumeListBox->currentRow();
    // currentRow is -1 when nothing is selected, and erase needs a valid position.
    if (row < 0 || row >= static_cast<int>(periods_.size()))
        return;
    periods_.erase(periods_.begin() + row);
    // The selection moves to the period that took the removed one's place, or to the new last one:
    // removing row 2 of three selects min(2, 1) = 1. After the only period is removed, min(0, -1)
    // = -1 selects nothing. The size is cast before the subtraction because an unsigned 0 - 1
    // would wrap around.
    fill(std::min(row, static_cast<int>(periods_.size()) - 1));
}

void TUrlaubszeitraeumeForm::KalenderdateiButtonClick() {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Fristuhr: Kalenderdatei"),
                                                      QString(), QStringLiteral("iCalendar-Dateien (*.ics)"));
    // The path is empty when the file dialog was cancelled.
    if (!path.isEmpty())
        kalenderdateiEintragen(path);
}

// Each all-day event that reaches into the days after today up to the target day becomes a period, whole;
// the list changes only when the file was read, and a box says what was added and what found no room.
void TUrlaubszeitraeumeForm::kalenderdateiEintragen(const QString& path) {
    const DateValue today = Clock::Today();
    // The days asked for run from tomorrow to the target, so a target of today or earlier leaves
    // none; this is told before the file is read.
    if (target_ <= today) {
        CurrentMessageBoxes().showInformation(this, Meldungen::NoPeriodsBefore(target_));
        return;
    }
    const CalendarRead read =
        ReadShowingProgress(this, path, CalendarAsk{today + 1, target_, {}, CalendarAsk::Kind::Periods});
    // Returns before periods_ is touched, so a failed read leaves the list and its selection as
    // they were.
    if (!read.read()) {
        ShowWhyUnread(this, path, read);
        return;
    }
    std::vector<ZeitraumFund> found;
    for (const CalendarPeriod& period : read.days.periods)
        found.push_back({{period.first, period.last}, period.name});
    ZeitraeumeEintragung result = ZeitraeumeEintragen(periods_, std::move(found));
    // The reader's own more is carried into the result, from which the message is built.
    result.more = read.days.more;
    // Selects the first period entered, looked up in periods_ for its row; when none was entered,
    // -1 clears the selection and with it disables Entfernen.
    fill(result.entered.empty()
             ? -1
             : static_cast<int>(std::ranges::find(periods_, result.entered.front().period) -
                                periods_.begin()));
    // The flag is set when a period found no room or the reader passed something over; the list is
    // already refilled by the time the outcome is shown.
    ShowOutcome(this, !result.withoutRoom.empty() || read.days.passed.involved > 0,
                Meldungen::WithPassedOver(
                    Meldungen::ZeitraeumeEntered(Meldungen::CalendarFilesSource({QFileInfo(path).fileName()}),
                                                 target_, result),
                    read.days.passed));
}
