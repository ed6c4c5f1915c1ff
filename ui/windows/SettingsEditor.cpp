// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsEditor: the settings editor's controls, the enabling rule and the holiday list's add and delete.
#include "ui/windows/SettingsEditor.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/WorkWeek.h"
#include "desktop/MessageBoxes.h"
#include "messages/Meldungen.h"
#include "platform/ProfileFile.h"
#include "platform/Utf8.h"
#include "ui/controls/DatePicker.h"
#include "ui/controls/MaskedEdit.h"
#include "ui/looks/FormStyle.h"
#include "ui/looks/Labels.h"
#include "ui/windows/FeiertageMenu.h"
#include "ui/windows/HandlerGuard.h"
#include "ui/windows/NewHolidayDialog.h"
#include "ui/windows/SettingBindings.h"
#include "ui/windows/VacationPeriodsDialog.h"
#include "ui/windows/WorkWeekDialog.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// The periods the editor shows: the first MaxUrlaubszeitraeume.
std::vector<Urlaubszeitraum> ValidPeriods(const CountdownStateRecord& state) {
    // Copied into a vector of its own, because the editor keeps and replaces its periods apart
    // from the state until storeState.
    const auto periods = ValidUrlaubszeitraeume(state);
    return {periods.begin(), periods.end()};
}

} // namespace

// Besides being shown, this text is the key by which FeiertagLoeschenButtonClick finds the entry
// again, so the list must be filled with exactly what this function returns.
QString FeiertagZeile(const FeiertagEntry& entry) {
    QString date;
    try {
        date = QString::fromStdString(DateToText(entry.Datum));
    } catch (const EConvertError&) {
    }
    // For a day that cannot be converted the date stays empty, and the line starts with the blank
    // before the bracket. The entry can still be seen and deleted.
    return date + QStringLiteral(" (") + FromUtf8(entry.Name) + u')';
}

// The window manager's close acts as "&Abbrechen".
TTageEingabeForm::TTageEingabeForm(QWidget* owner, CountdownStateRecord& state)
    : ProgramForm(owner, "TageEingabeForm", QStringLiteral("Fristuhr: Tage-Eingabe-Editor"), {345, 255},
                  OnClose::Aborts),
      state_(state) {
    BitBtn1 = AddGlyphButton(this, "BitBtn1", QStringLiteral("ok"), QStringLiteral("&OK"), {76, 205, 85, 25});
    BitBtn1->setDefault(true);
    // The labels must be children of this panel, since the loop over controls_ looks them up
    // through it.
    auto* panel = Place(new QWidget(this), "Panel1", 0, 0, 345, 195);
    AbbruchBitBtn = AddGlyphButton(this, "AbbruchBitBtn", QStringLiteral("abort"),
                                   QStringLiteral("&Abbrechen"), {183, 205, 85, 25});

    AddAutoSizedLabel(panel, "Label1", 8, 14, QStringLiteral("gewünschtes Ziel-Datum: "));
    ZielDatum_DateTimePicker = Place(new DatePicker(panel), "ZielDatum_DateTimePicker", 161, 10, 174, 21);
    ZielDatum_DateTimePicker->setToolTip(QStringLiteral("Datum, an dem \"Schluss\" ist ...."));
    AddAutoSizedLabel(panel, "Label4", 10, 40, QStringLiteral("Ziel-Tag-Beschreibung:"));
    ZielTagBeschreibungsEdit = Place(new QLineEdit(panel), "ZielTagBeschreibungsEdit", 161, 37, 174, 21);
    ZielTagBeschreibungsEdit->setToolTip(QStringLiteral("was ist an diesem Tag (besonderes)?"));
    // No longer than the settings file reads back.
    ZielTagBeschreibungsEdit->setMaxLength(ProfileFile::MaxValueLength);
    WorkdaysOnlyCheckBox = Place(new QCheckBox(QStringLiteral("&nur Werktage berücksichtigen"), panel),
                                 "WorkdaysOnlyCheckBox", 8, 62, 166, 17);
    WorkdaysOnlyCheckBox->setLayoutDirection(Qt::RightToLeft); // the caption to the left of the box
    WorkdaysOnlyCheckBox->setToolTip(QStringLiteral(
        "ist die Option nicht aktiv, werden auch Feiertage, Wochenenden und Urlaubstage mitgezählt"));
    AddAutoSizedLabel(panel, "Label2", 8, 90, QStringLiteral("Anz. Werktage Urlaub o.ä.:"));
    // Three places take numbers up to 999, more than the state's eight-bit field holds;
    // BitBtn1Click refuses what is too large.
    UrlaubMaskEdit = Place(new MaskedEdit(QStringLiteral("000"), panel), "UrlaubMaskEdit", 161, 86, 65, 21);
    UrlaubMaskEdit->setToolTip(QStringLiteral(
        "freie und Urlaubstage; bitte nach Verstreichen selbst korrigieren, sonst gibt's Fehlberechnungen!"));
    // Not designed: to the right of the check box and the vacation field, which they belong to.
    WerktageButton = Place(new QPushButton(panel), "WerktageButton", 184, 59, 151, 22);
    WerktageButton->setToolTip(QStringLiteral("welche Wochentage als Werktage zählen"));
    UrlaubszeitraeumeButton = Place(new QPushButton(panel), "UrlaubszeitraeumeButton", 234, 85, 101, 22);
    UrlaubszeitraeumeButton->setToolTip(
        QStringLiteral("Urlaub nach Datum: die Tage dieser Zeiträume zählen nicht als Werktage, und nach "
                       "Verstreichen ist nichts zu korrigieren"));
    AddAutoSizedLabel(panel, "Label3", 8, 115, QStringLiteral("Feiertage bis zum Zieldatum: "));
    FeiertageComboBox = Place(new QComboBox(panel), "FeiertageComboBox", 161, 111, 177, 21);
    FeiertageComboBox->setToolTip(QStringLiteral("listet die Feiertage bis zum Zieldatum auf, die für Sie "
                                                 "relevant sind; bitte selbst nach Bedarf ergänzen"));
    FeiertagHinzufuegenButton = Place(new QPushButton(QStringLiteral("&Feiertag hinzufügen"), panel),
                                      "FeiertagHinzufuegenButton", 55, 149, 116, 22);
    FeiertagLoeschenButton = Place(new QPushButton(QStringLiteral("Feiertag &löschen"), panel),
                                   "FeiertagLoeschenButton", 191, 149, 98, 22);
    // Every control in its tab order, with the label that names it and the setting it is bound to: the
    // order, the accessible names, what showState shows and storeState hands back follow from this list.
    using S = CountdownStateRecord;
    // An entry without a binding is passed over by showState, storeState and changed. The two
    // BindHeld entries keep references to werktage_ and urlaubszeitraeume_, so these bindings are
    // valid only as long as this form.
    controls_ = {
        {BitBtn1},
        {WorkdaysOnlyCheckBox, nullptr, Bind(WorkdaysOnlyCheckBox, &S::NurWerktage)},
        {WerktageButton, nullptr, BindHeld<WorkWeek>(werktage_, &S::Werktage, CountedWorkWeek)},
        {UrlaubMaskEdit, "Label2", Bind(UrlaubMaskEdit, &S::AnzahlUrlaubstage)},
        {UrlaubszeitraeumeButton, nullptr,
         BindHeld<std::vector<Urlaubszeitraum>>(urlaubszeitraeume_, &S::Urlaubszeitraeume, ValidPeriods)},
        {FeiertagHinzufuegenButton},
        {FeiertagLoeschenButton},
        {FeiertageComboBox, "Label3"},
        {ZielDatum_DateTimePicker, "Label1", Bind(ZielDatum_DateTimePicker, &S::ZielDatum)},
        {ZielTagBeschreibungsEdit, "Label4", Bind(ZielTagBeschreibungsEdit, &S::ZielTagBeschr)},
        {AbbruchBitBtn},
    };
    // Null for the first control, which has none before it.
    QWidget* before = nullptr;
    for (const EditorControl& control : controls_) {
        if (before)
            setTabOrder(before, control.widget);
        before = control.widget;
        if (control.label) {
            // The name in the list has to match one given to AddAutoSizedLabel above, because the
            // label is used without a null check.
            auto* label = panel->findChild<QLabel*>(QLatin1StringView(control.label));
            label->setBuddy(control.widget); // screen readers: this label labels that field
            control.widget->setAccessibleName(AccessibleLabel(label->text()));
        }
    }
    // Every push button is auto-default: Enter presses the focused one, elsewhere OK.
    BitBtn1->setFocus();

    // Through handle, ticking the box while an unfinished date stands in the picker would bring up
    // the refusal box.
    handleChange(WorkdaysOnlyCheckBox, &QCheckBox::toggled, [this] { WorkdaysOnlyCheckBoxClick(); });
    handle(FeiertagHinzufuegenButton, &QPushButton::clicked, [this] { FeiertagHinzufuegenButtonClick(); });
    handle(FeiertagLoeschenButton, &QPushButton::clicked, [this] { FeiertagLoeschenButtonClick(); });
    // handle takes the typed target date first, so BitBtn1Click runs only when the picker holds a
    // whole day.
    handle(BitBtn1, &QPushButton::clicked, [this] { BitBtn1Click(); });
    handle(WerktageButton, &QPushButton::clicked, [this] { WerktageButtonClick(); });
    handle(UrlaubszeitraeumeButton, &QPushButton::clicked, [this] { UrlaubszeitraeumeButtonClick(); });
    // The holiday list's menu enters holidays on the week and up to the day the editor shows.
    menu_ = new FeiertageMenu(
        this, FeiertageComboBox, state_,
        {[this] { return zielDatum(); }, [this] { return werktage_; }, [this] { return takeTypedDates(); }});
    // The menu works on state_ itself; the visible list is a copy in text and has to be rebuilt
    // after it.
    connect(menu_, &FeiertageMenu::stateChanged, this, [this] { feiertageGeaendert(); });
    // Connected without takeTypedDates, so that an unfinished date cannot keep the user from
    // leaving.
    connect(AbbruchBitBtn, &QPushButton::clicked, this, [this] { abort(); });

    RunGuarded(this, [this] { FormCreate(); });
}

// Runs at the end of the constructor, before showState has loaded anything: the captions come from
// the initial members, and showState renews them.
void TTageEingabeForm::FormCreate() {
    showWeekAndPeriods();
    // Called directly because toggled is emitted only on a change. The box starts unticked, so a
    // state with NurWerktage false would emit nothing in showState and leave the dependent
    // controls enabled.
    WorkdaysOnlyCheckBoxClick();
}

// The holiday, vacation and week controls work only for workdays.
void TTageEingabeForm::WorkdaysOnlyCheckBoxClick() {
    // Read from the box rather than from the signal's argument, so that FormCreate can call this
    // too.
    const bool on = WorkdaysOnlyCheckBox->isChecked();
    FeiertageComboBox->setEnabled(on);
    UrlaubMaskEdit->setEnabled(on);
    FeiertagLoeschenButton->setEnabled(on);
    WerktageButton->setEnabled(on);
    UrlaubszeitraeumeButton->setEnabled(on);
    // The add button also depends on the room in the table, so it has its own rule.
    enableFeiertagHinzufuegen();
}

// The add button, after every change of the check box or the table: for workdays, while there is room.
void TTageEingabeForm::enableFeiertagHinzufuegen() {
    FeiertagHinzufuegenButton->setEnabled(WorkdaysOnlyCheckBox->isChecked() && !FeiertageFull(state_));
}

// The week in short words on its button where they fit ("Mo–Fr"), in whole words for screen readers; the
// periods' count on theirs.
void TTageEingabeForm::showWeekAndPeriods() {
    const QString shortWeek = QString::fromStdString(WorkWeekText(werktage_, true));
    const QString caption = QStringLiteral("&Wochentage: %1 …").arg(shortWeek);
    // The "&" marks the shortcut letter and takes no width, so it is left out of the measuring.
    // With the button 151 wide and 12 kept free for its edges, a caption of up to 139 fits.
    const bool fits = WerktageButton->fontMetrics().horizontalAdvance(QString(caption).remove(u'&')) <=
                      WerktageButton->width() - 12;
    WerktageButton->setText(fits ? caption : QStringLiteral("&Wochentage …"));
    // Set in both cases, so the week can still be read out when the caption had to drop it.
    WerktageButton->setAccessibleDescription(
        QStringLiteral("Werktage: %1").arg(QString::fromStdString(WorkWeekText(werktage_))));

    const std::size_t periods = urlaubszeitraeume_.size();
    // No count is shown for an empty list; two periods give "Zeiträume (2) …".
    UrlaubszeitraeumeButton->setText(periods == 0 ? QStringLiteral("&Zeiträume …")
                                                  : QStringLiteral("&Zeiträume (%1) …").arg(periods));
    QStringList lines;
    for (const Urlaubszeitraum& period : urlaubszeitraeume_)
        lines << UrlaubszeitraumZeile(period, Clock::Today());
    UrlaubszeitraeumeButton->setAccessibleDescription(
        periods == 0 ? QStringLiteral("keine Urlaubszeiträume")
                     : QStringLiteral("Urlaubszeiträume: %1").arg(lines.join(QStringLiteral(", "))));
}

void TTageEingabeForm::WerktageButtonClick() {
    TWerktageForm dialog(this, werktage_);
    // An accepted week without a single day is dropped, and the old one stays. The result goes to
    // werktage_ only; state_ gets it with storeState.
    if (dialog.exec() == QDialog::Accepted && dialog.week().any()) {
        werktage_ = dialog.week();
        showWeekAndPeriods();
    }
}

void TTageEingabeForm::UrlaubszeitraeumeButtonClick() {
    // The button is connected through handle, so a target date still being typed has been taken
    // before the picker is asked here.
    TUrlaubszeitraeumeForm dialog(this, urlaubszeitraeume_, ZielDatum_DateTimePicker->day());
    if (dialog.exec() == QDialog::Accepted) {
        urlaubszeitraeume_ = dialog.periods();
        showWeekAndPeriods();
    }
}

// Meant for one call after construction: fillFeiertage adds to the list without clearing it, so a
// second call would show each holiday twice.
void TTageEingabeForm::showState() {
    for (const EditorControl& control : controls_) {
        if (control.setting)
            control.setting->show(state_);
    }
    // Only after the loop, in which the binding fills werktage_. done needs both opened values to
    // tell the menu what was in force before.
    openedWeek_ = werktage_;
    // Taken from the state, not from the picker, which shows a day of its own when the state has
    // none.
    openedTarget_ = state_.ZielDatum;
    showWeekAndPeriods();
    fillFeiertage();
}

// Writes the bound settings only. Holidays are not among them: adding, deleting and the menu
// change state_ at once, so leaving with "&Abbrechen" does not take them back. Call it after OK,
// which has checked that the vacation count fits its field.
void TTageEingabeForm::storeState() {
    for (const EditorControl& control : controls_) {
        if (control.setting)
            control.setting->store(state_);
    }
}

// Compares the controls with state_ as it is now. A holiday added or deleted does not count here,
// since it is already in state_ and was announced by stateChanged.
bool TTageEingabeForm::changed() const {
    return std::ranges::any_of(controls_, [this](const EditorControl& control) {
        return control.setting && control.setting->differs(state_);
    });
}

void TTageEingabeForm::fillFeiertage() {
    const auto entries = ValidFeiertage(state_);
    for (const FeiertagEntry& entry : entries)
        addLine(FeiertagZeile(entry));
    // -1 selects nothing, which the delete button takes as nothing to do.
    FeiertageComboBox->setCurrentIndex(entries.empty() ? -1 : 0);
}

// Each line goes to its place in ascending order of the text, so by day of the month first.
void TTageEingabeForm::addLine(const QString& line) {
    // Expects the list to be sorted already. With lines starting "01" and "24", a new one starting
    // "03" passes the first, stops at the second and goes in at 1. Because of <= 0, a line equal
    // to one present goes after it.
    int at = 0;
    while (at < FeiertageComboBox->count() &&
           QString::compare(FeiertageComboBox->itemText(at), line, Qt::CaseInsensitive) <= 0)
        ++at;
    FeiertageComboBox->insertItem(at, line);
    // The drop-down as wide as its longest line, beside a scroll bar, however narrow the list is.
    QAbstractItemView* view = FeiertageComboBox->view();
    const int wide = view->fontMetrics().horizontalAdvance(line) + 12 +
                     view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) +
                     2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, view);
    // Grows only: a shorter line must not narrow the view for a longer one added earlier, and
    // deleting a line leaves the width as it is.
    view->setMinimumWidth(std::max(view->minimumWidth(), wide));
}

// Asked by the menu and by done, each time anew, so they get the picker's present day and not the
// one from the opening.
DateValue TTageEingabeForm::zielDatum() const {
    return ZielDatum_DateTimePicker->day();
}

int TTageEingabeForm::urlaubstage() const {
    return MaskedNumber(UrlaubMaskEdit);
}

// 255 is the most a std::uint8_t holds: 255 passes, 256 does not.
bool TTageEingabeForm::urlaubstageStorable() const {
    return urlaubstage() <= 255;
}

void TTageEingabeForm::FeiertagHinzufuegenButtonClick() {
    TNeuerFeiertagForm dialog(this);
    // The table is touched only after OK. When AppendFeiertag refuses the entry, the list stays as
    // it was and no change is announced.
    if (dialog.exec() == QDialog::Accepted &&
        AppendFeiertag(state_, dialog.name().toStdString(), dialog.day())) {
        // Built from the entry as the table now holds it, not from the dialog's fields, so that
        // the line matches when it is searched for on deletion. This relies on the new entry being
        // the last valid one.
        addLine(FeiertagZeile(ValidFeiertage(state_).back()));
        FeiertageComboBox->setCurrentIndex(0);
        enableFeiertagHinzufuegen();
        // state_ already holds the new holiday when listeners run; it does not wait for the
        // editor's OK.
        Q_EMIT stateChanged();
        return;
    }
    enableFeiertagHinzufuegen();
}

void TTageEingabeForm::FeiertagLoeschenButtonClick() {
    const int selected = FeiertageComboBox->currentIndex();
    if (selected < 0) // nothing selected, or the list is empty
        return;
    // Has to be read before the line is removed, as it is the only link to the table entry.
    const QString line = FeiertageComboBox->itemText(selected);
    FeiertageComboBox->removeItem(selected);
    const auto entries = ValidFeiertage(state_);
    // The position in the list is no use here: the list is sorted by text, the table is not. Each
    // entry is turned into its line and compared. Of two entries with the same line the first in
    // the table goes, and the list still matches, since their lines look alike.
    const auto found = std::ranges::find(entries, line, FeiertagZeile);
    const bool removed = found != entries.end();
    if (removed)
        RemoveFeiertag(state_, static_cast<std::size_t>(found - entries.begin()));
    // With nothing selected, a second click on delete returns at once instead of removing the next
    // holiday.
    FeiertageComboBox->setCurrentIndex(-1);
    enableFeiertagHinzufuegen();
    // If no entry matched, only the line is gone and the state is unchanged, so there is nothing
    // to announce.
    if (removed)
        Q_EMIT stateChanged();
}

// A vacation count above 255 cannot be kept: the editor says so and stays open.
void TTageEingabeForm::BitBtn1Click() {
    // With 300 typed, the box appears, the focus returns to the field and accept is not reached,
    // so storeState cannot wrap the number.
    if (!urlaubstageStorable()) {
        CurrentMessageBoxes().showError(this, Meldungen::UrlaubstageTooMany());
        UrlaubMaskEdit->setFocus();
        return;
    }
    accept();
}

// OK, "&Abbrechen" and the window manager's close all end here, which makes it the one place to
// tell the menu which week and target hold from now on.
void TTageEingabeForm::done(int result) {
    // Only for a shown editor: once the base class has hidden it, another call must not tell the
    // menu again.
    if (isVisible()) {
        const bool accepted = result == Accepted;
        RunGuarded(this, [&] {
            // After OK the first pair is what the editor shows, otherwise what it was opened with,
            // because changes to week and target are then discarded. The second pair is the opened
            // values in both cases.
            menu_->followWeekAndTarget(accepted ? werktage_ : openedWeek_,
                                       accepted ? zielDatum() : openedTarget_, openedWeek_, openedTarget_);
        });
    }
    // Comes last, since it hides the window and the check above needs it visible.
    ProgramForm::done(result);
}

void TTageEingabeForm::feiertageGeaendert() {
    // fillFeiertage only adds lines, so without clearing the old ones would stay beside the new.
    FeiertageComboBox->clear();
    fillFeiertage();
    // The menu may have filled the table or made room in it.
    enableFeiertagHinzufuegen();
    Q_EMIT stateChanged();
}
