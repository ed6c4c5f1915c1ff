// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DatePicker: a date-only picker (dd.MM.yyyy), with a drop-down calendar and no free typing: digits go into
// the selected part (day, month or year), a separator moves on to the next part, and the date typed is
// taken whole.
#pragma once

#include "core/CountdownState.h"
#include "ui/controls/TypedDate.h"

#include <optional>

#include <QDateEdit>

class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent);

    // Shows the day of value, or the nearest day the picker can show (01.01.0100 to 31.12.9999); what was
    // typed and not taken is dropped.
    void setDay(DateValue value);
    DateValue day() const;

    // Takes the date typed, whole, if one is being typed: true where the picker then shows the day typed
    // (or nothing was typed), false where the typed date does not exist (31.04.2027). Such a date stays in
    // the field as typed, marked by a red frame, its reason in the tip, until it is mended.
    bool takeTyped();
    // Digits are typed that are not taken yet.
    bool typing() const { return typed_.has_value(); }
    // A date is typed that does not exist; what takeTyped refused.
    bool holdsNoDay() const { return refused_; }
    // Why the date typed is none (empty where it is one).
    QString refusal() const;

protected:
    // One tab stop: Tab and Shift+Tab leave the picker; Left, Right, Home and End move between its parts,
    // each shown selected, which Up, Down, Page Up and Page Down change and digits overwrite, and a
    // separator (".", "/", "-", "," or a blank) moves on to the next part. Nothing else is typed or pasted
    // into the text. Reached by a key, the picker shows its day selected, so that a date is typed from the
    // day on. The parts typed are taken together: when the year has four digits, when the focus leaves, at
    // Enter, Up and Down, or when an action of the dialog asks (takeTyped).
    bool focusNextPrevChild(bool next) override;
    // F4 and Alt+Down open the calendar, as a drop-down opens on Windows; it then works from the keyboard
    // (arrows, Page Up/Down for months, Enter to take the day, Escape to leave it).
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Escape in the calendar puts back the day it was opened on (its arrows change the day as they go); a
    // click into the text selects the part clicked, whole.
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool event(QEvent* event) override; // the tip says why a date typed is none
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The edit's menu, as Qt gives it, without cutting, pasting and deleting: copying, selecting all and
    // stepping stay.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // While a date is being typed Qt reads nothing of the text: the parts are taken together.
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    void selectSection(int index);
    void typeDigit(char32_t digit);
    void showTyping();
    void dropTyping();
    void readableWeekend();
    void openCalendar();
    bool onArrow(QPoint at) const;

    QDate openedOn_;                 // the day the calendar was last opened on
    std::optional<TypedDate> typed_; // the date being typed, not taken yet
    bool refused_ = false;           // takeTyped found no such day: typed_ is held as typed
    bool taking_ = false;            // takeTyped is setting the day
};
