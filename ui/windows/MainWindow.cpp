// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow: the main window's controls, its handlers and the countdown line.
#include "ui/windows/MainWindow.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/RestTageCount.h"
#include "desktop/MessageBoxes.h"
#include "desktop/Sounds.h"
#include "messages/Meldungen.h"
#include "platform/Utf8.h"
#include "settings/SettingsFile.h"
#include "ui/controls/ClickableImage.h"
#include "ui/controls/MaskedEdit.h"
#include "ui/looks/FormStyle.h"
#include "ui/looks/Labels.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/DayWatch.h"
#include "ui/windows/HandlerGuard.h"
#include "ui/windows/SettingsEditor.h"
#include "ui/windows/SystemClose.h"

#include <algorithm>
#include <cstdio>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTimer>

namespace {

constexpr int DesignedWidth = 233;

// The caption's start: "Noch", then ten blanks, the room in which the number label stands.
const QString NochAndNumberRoom = QStringLiteral("Noch          ");

// What the layout derives from the designed rectangles of createControls: the date field (146, 30) moves
// this far right while workdays are counted ("Arbeitstage" is the longer caption), and the caption ends
// this far before the date field.
constexpr int WorkdayShiftPixels = 10;
constexpr int CaptionGap = 3;
// The number's right edge from the caption's left, as designed: TageLabel's right (73 + 3) less
// StaticTageLabel's left (24).
constexpr int NumberRightFromCaption = 52;
// Where a line too long for the designed window starts: the window widens by what it needs, the date field
// and the comma move right, and the line starts as far in as the picture.
constexpr int WidenedLeft = 5;

} // namespace

TFristuhrMainForm::TFristuhrMainForm(SettingsFile& settings, CountdownStateRecord& state,
                                     bool startedWithCheck, QWidget* parent)
    : ProgramForm(parent, "FristuhrMainForm", ApplicationTitle(), {DesignedWidth, 107}, OnClose::Rejects,
                  Qt::Window),
      settings_(settings), state_(state), startedWithCheck_(startedWithCheck) {
    // A save waiting for another instance keeps the windows drawn and the window manager answered; input
    // waits for the end of the save, since it could start another change in the middle of this one.
    settings_.whileSavingWaits([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    createControls();
    RunGuarded(this, [this] { FormCreate(); });
    watchTheDay();
}

void TFristuhrMainForm::createControls() {
    StaticTageLabel = Place(new QLabel(this), "StaticTageLabel", 24, 34, 119, 13);
    SetAutoSizedText(StaticTageLabel, NochAndNumberRoom + QStringLiteral("Tage bis zum"));

    OkBitBtn =
        AddGlyphButton(this, "OkBitBtn", QStringLiteral("ok"), QStringLiteral("&OK"), {27, 77, 75, 25});
    OkBitBtn->setDefault(true);
    ConnectGuarded(OkBitBtn, &QPushButton::clicked, this, [this] { OkBitBtnClick(); });

    AnpassenBitBtn = AddGlyphButton(this, "AnpassenBitBtn", QStringLiteral("retry"),
                                    QStringLiteral("&Anpassen"), {119, 77, 86, 25});
    ConnectGuarded(AnpassenBitBtn, &QPushButton::clicked, this, [this] { AnpassenBitBtnClick(); });

    ZielTagMaskEdit =
        Place(new MaskedEdit(QStringLiteral("09.09.9999"), this), "ZielTagMaskEdit", 146, 30, 64, 21);
    ZielTagMaskEdit->setReadOnly(true);

    TageLabel = Place(new QLabel(this), "TageLabel", 73, 34, 3, 13);
    TageLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetReadableTextColour(TageLabel, Qt::red);

    Image2 = Place(new ClickableImage(this), "Image2", 5, 1, 46, 35);
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2->setPixmap(ProgramPicture());
    ConnectGuarded(Image2, &ClickableImage::clicked, this, [this] { Image2Click(); });
    // F1, the desktop's key for help and information, opens the About dialog as the picture does.
    ConnectGuarded(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
                   [this] { Image2Click(); });

    Label1 = Place(new QLabel(this), "Label1", 43, 8, 164, 13);
    Label1->setFont(FormFont(8));
    SetTextColour(Label1, Label1->palette().color(QPalette::Base)); // the window-background colour
    SetAutoSizedText(Label1, QStringLiteral("<- Info und ein paar Erklärungen...."));

    Label2 = Place(new QLabel(this), "Label2", 217, 34, 3, 13);
    SetAutoSizedText(Label2, QStringLiteral(","));

    ZielTagBeschrLabel = Place(new QLabel(this), "ZielTagBeschrLabel", 49, 55, 3, 13);
    SetAutoSizedText(ZielTagBeschrLabel, {});

    for (QLabel* label : {StaticTageLabel, TageLabel, Label1, Label2, ZielTagBeschrLabel})
        label->setTextFormat(Qt::PlainText);
    ZielTagMaskEdit->raise(); // labels lie beneath edit fields: the shifted field covers the comma
    ZielTagMaskEdit->setAccessibleName(QStringLiteral("Ziel-Datum"));
    Image2->setAccessibleName(QStringLiteral("Info und ein paar Erklärungen"));

    tabOrder({OkBitBtn, AnpassenBitBtn, ZielTagMaskEdit});
    OkBitBtn->setFocus();
}

void TFristuhrMainForm::FormCreate() {
    workdayShifted_ = false;
    if (startedWithCheck_) {
        AnpassenBitBtn->hide();
        AnpassenBitBtn->setEnabled(false);
        OkBitBtn->move(width() / 2 - OkBitBtn->width() / 2, OkBitBtn->y());
    }
    if (const std::optional<QString> problem = settings_.LoadSettings(state_))
        CurrentMessageBoxes().showError(this, *problem);
    SetAutoSizedText(ZielTagBeschrLabel, FromUtf8(state_.ZielTagBeschr));
    TipWhereCut(ZielTagBeschrLabel);
    if (state_.ZielDatum == 0)
        return;
    showZielDatum();
    UpdateCountdownDisplay();
    checkMode_ = startedWithCheck_;
    if (checkMode_ && state_.RestTage > 0)
        CurrentSounds().warningSound();
}

void TFristuhrMainForm::showZielDatum() {
    bool shown = false;
    try {
        shown = ZielTagMaskEdit->setMaskedText(QString::fromStdString(DateToText(state_.ZielDatum)));
    } catch (const EConvertError&) {
    }
    if (!shown) {
        ZielTagMaskEdit->clear();
        CurrentMessageBoxes().showError(this, Meldungen::InvalidZielDatum());
        state_.ZielDatum = 0;
    }
}

bool TFristuhrMainForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        RunGuarded(this, [this] { FormActivate(); });
    return QDialog::event(event);
}

// A window manager may keep a window from being activated; showing it counts as its first activation then.
void TFristuhrMainForm::showEvent(QShowEvent* event) {
    ProgramForm::showEvent(event);
    QTimer::singleShot(0, this, [this] { RunGuarded(this, [this] { FormActivate(); }); });
}

void TFristuhrMainForm::FormActivate() {
    if (selfCloseTried_)
        return;
    selfCloseTried_ = true;
    if (checkMode_ && state_.RestTage <= 0)
        QTimer::singleShot(0, this, &QWidget::close);
}

void TFristuhrMainForm::closeEvent(QCloseEvent* event) {
    FormClose(event);
}

// Always saves; a refused save asks whether to close without saving, and the window stays open on "no".
// Holidays added here that the file's table, filled meanwhile by another instance, had no room for are
// named before the window goes.
void TFristuhrMainForm::FormClose(QCloseEvent* event) {
    if (closeUnsaved_) {
        event->accept();
        return;
    }
    if (const std::optional<QString> refused = settings_.SaveSettings(state_)) {
        // A signal is no person: what could not be saved is named on standard error, and the program ends.
        if (EndingForASignal()) {
            std::fputs(Meldungen::EndedUnsaved(*refused).toLocal8Bit().constData(), stderr);
            std::fflush(stderr);
            event->accept();
            return;
        }
        if (CurrentMessageBoxes().askCloseWithoutSaving(this, *refused))
            event->accept();
        else
            event->ignore();
        return;
    }
    if (const std::vector<FeiertagEntry> unstored = settings_.takeUnstoredFeiertage(); !unstored.empty()) {
        QStringList lines;
        for (const FeiertagEntry& entry : unstored)
            lines << FeiertagZeile(entry);
        CurrentMessageBoxes().showError(this, Meldungen::FeiertageUnstored(SettingsFilePath(), lines));
    }
    event->accept();
}

// Every change is saved when it is made, so that no edit waits for a clean close: a lost display ends
// the program at once. A save refused inside a dialog asks whether to go on without saving or to try again
// (the change stays in the window either way); once the user chose to go on, later changes of the session
// try to save without asking, until one succeeds. Refused here in the main window, it asks, as at the close,
// whether to end without saving.
void TFristuhrMainForm::saveNow(QWidget* boxParent) {
    while (const std::optional<QString> refused = settings_.SaveSettings(state_)) {
        if (unsavedAccepted_)
            return;
        if (boxParent != this) {
            if (CurrentMessageBoxes().askGoOnWithoutSaving(boxParent, *refused)) {
                unsavedAccepted_ = true;
                return;
            }
            continue;
        }
        if (CurrentMessageBoxes().askCloseWithoutSaving(boxParent, *refused)) {
            closeUnsaved_ = true;
            CloseAfterModalWindows(this);
        }
        return;
    }
    unsavedAccepted_ = false;
}

void TFristuhrMainForm::OkBitBtnClick() {
    close();
}

// Opens the settings editor on the current state; only "&OK" applies its values, and the line is rebuilt
// after either button (holidays added or deleted in the editor are in the table already).
void TFristuhrMainForm::AnpassenBitBtnClick() {
    {
        TTageEingabeForm editor(this, state_);
        editor.showState();
        ConnectGuarded(&editor, &TTageEingabeForm::stateChanged, &editor,
                       [this, &editor] { saveNow(&editor); });
        if (editor.exec() == QDialog::Accepted) {
            editor.storeState();
            ZielTagMaskEdit->setMaskedText(QString::fromStdString(DateToText(state_.ZielDatum)));
            SetAutoSizedText(ZielTagBeschrLabel, FromUtf8(state_.ZielTagBeschr));
            saveNow(this);
        }
    }
    UpdateCountdownDisplay();
}

void TFristuhrMainForm::openEditor() {
    if (!QApplication::activeModalWidget() && AnpassenBitBtn->isEnabled())
        RunGuarded(this, [this] { AnpassenBitBtnClick(); });
}

void TFristuhrMainForm::Image2Click() {
    TAboutForm about(this);
    about.exec();
}

// The count is of today: a window left open over midnight, or through a suspend, a change of the clock or
// of the time zone, is recounted once the day has changed. Not while a dialog is open: its close recounts
// anyway.
void TFristuhrMainForm::watchTheDay() {
    const auto* watch = new DayWatch(this, [this] { return countedDay_; });
    connect(watch, &DayWatch::dayChanged, this, [this] {
        RunGuarded(this, [this] {
            if (state_.ZielDatum != 0 && !QApplication::activeModalWidget())
                UpdateCountdownDisplay();
        });
    });
}

void TFristuhrMainForm::ComputeRestTage() {
    countedDay_ = Clock::Today();
    if (StripBlanks(ZielTagMaskEdit->maskedText().toStdString(), 'A') == "..") {
        CurrentSounds().plainBeep();
        return;
    }
    const RestTageResult result = CountRestTage(state_, Clock::Today());
    switch (result.outcome) {
    case RestTageOutcome::NoTargetDate:
        CurrentSounds().plainBeep();
        break;
    case RestTageOutcome::Counted:
        state_.RestTage = result.restTage;
        break;
    case RestTageOutcome::VacationUsesUpWorkdays:
        state_.RestTage = result.restTage;
        CurrentMessageBoxes().showError(this, Meldungen::UrlaubOver());
        break;
    }
}

void TFristuhrMainForm::UpdateCountdownDisplay() {
    ComputeRestTage();
    SetRightAlignedText(TageLabel, QString::number(state_.RestTage));

    if (state_.NurWerktage) {
        if (!workdayShifted_) {
            ZielTagMaskEdit->move(ZielTagMaskEdit->x() + WorkdayShiftPixels, ZielTagMaskEdit->y());
            workdayShifted_ = true;
        }
    } else {
        if (workdayShifted_) {
            ZielTagMaskEdit->move(ZielTagMaskEdit->x() - WorkdayShiftPixels, ZielTagMaskEdit->y());
            workdayShifted_ = false;
        }
    }
    // The number stands in the blanks after "Noch": ten as designed, more for a count too wide for them
    // (five digits and more), so that one blank always stays between "Noch" and the number.
    QString room = NochAndNumberRoom;
    const int numberWidth = TageLabel->width();
    const int blank = TextWidth(StaticTageLabel, QStringLiteral(" "));
    const int noch = TextWidth(StaticTageLabel, QStringLiteral("Noch "));
    int numberRight = NumberRightFromCaption;
    while (numberRight - numberWidth < noch) {
        room += u' ';
        numberRight += blank;
    }
    const QString caption = room + Meldungen::CountdownWords(state_.RestTage, state_.NurWerktage);
    SetAutoSizedText(StaticTageLabel, caption);
    // The line in pieces (labels, a field, a comma) read as one sentence by a screen reader.
    setAccessibleDescription(Meldungen::CountdownSentence(state_.RestTage, state_.NurWerktage,
                                                          state_.ZielDatum, ZielTagBeschrLabel->text()));

    // The designed places again, then wider where the line would start left of the window.
    ZielTagMaskEdit->move(ZielTagMaskEdit->x() - widenedBy_, ZielTagMaskEdit->y());
    Label2->move(Label2->x() - widenedBy_, Label2->y());
    const int left = ZielTagMaskEdit->x() - TextWidth(StaticTageLabel, caption) - CaptionGap;
    widenedBy_ = left < 0 ? WidenedLeft - left : 0;
    ZielTagMaskEdit->move(ZielTagMaskEdit->x() + widenedBy_, ZielTagMaskEdit->y());
    Label2->move(Label2->x() + widenedBy_, Label2->y());
    setFixedWidth(DesignedWidth + widenedBy_);
    if (startedWithCheck_) // OK alone, in the middle
        OkBitBtn->move(width() / 2 - OkBitBtn->width() / 2, OkBitBtn->y());

    StaticTageLabel->move(left + widenedBy_, StaticTageLabel->y());
    TageLabel->move(StaticTageLabel->x() + numberRight - numberWidth, TageLabel->y());
    ZielTagBeschrLabel->move(StaticTageLabel->x(), ZielTagBeschrLabel->y());
    TipWhereCut(ZielTagBeschrLabel);
}
