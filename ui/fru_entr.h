// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// fru_entr: the settings editor with the holiday list.
#pragma once

#include "core/FRU_Decl.h"
#include "core/GesetzlicheFeiertage.h"
#include "ui/ProgramForm.h"

#include <QStringList>

class DatePicker;
class MaskedEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// One line of the holiday list: "dd.mm.yyyy (Name)", the date part empty where it cannot be written.
QString FeiertagZeile(const FeiertagEntry& entry);

class TTageEingabeForm : public ProgramForm {
    Q_OBJECT

public:
    explicit TTageEingabeForm(QWidget* owner);

    // Filling, in the order the opening follows.
    void setZielDatum(DateValue day);
    void setUrlaubstage(int count);
    void setNurWerktage(bool on);
    void setBeschreibung(const QString& text);
    void fillFeiertage(const CountdownStateRecord& state);

    // What the controls hold, read when the editor was left with "&OK".
    DateValue zielDatum() const;
    int urlaubstage() const;          // 0 for no digit
    bool urlaubstageStorable() const; // at most 255, what the state can keep
    bool nurWerktage() const;
    QString beschreibung() const;

Q_SIGNALS:
    // A holiday was added to or deleted from CountdownState, which the editor changes at once.
    void feiertageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void WorkdaysOnlyCheckBoxClick();
    void FeiertagHinzufuegenButtonClick();
    void FeiertagLoeschenButtonClick();
    void BitBtn1Click();
    void addLine(const QString& line);

    // The holiday list's context menu (FeiertageMenu.cpp): the Länder's public holidays, calendar files,
    // past entries.
    void ShowFeiertageMenu(QPoint at);
    void GesetzlicheFeiertageEintragen(Land land);
    void KalenderdateienEintragen(const QStringList& paths);
    void VergangeneFeiertageLoeschenClick();
    void FeiertageGeaendert();

    DatePicker* ZielDatum_DateTimePicker;
    QLineEdit* ZielTagBeschreibungsEdit;
    QCheckBox* WorkdaysOnlyCheckBox;
    MaskedEdit* UrlaubMaskEdit;
    QComboBox* FeiertageComboBox;
    QPushButton* FeiertagHinzufuegenButton;
    QPushButton* FeiertagLoeschenButton;
    QPushButton* BitBtn1;
    QPushButton* AbbruchBitBtn;
};
