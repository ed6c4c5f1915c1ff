// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DatePicker: a date-only picker (dd.MM.yyyy), with a drop-down calendar and no free typing: digits go into
// the selected part (day, month or year) only, and a separator moves on to the next part.
#pragma once

#include "core/FRU_Decl.h"

#include <QDateEdit>

class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent);

    // Shows the day of value, or the nearest day the picker can show (01.01.0100 to 31.12.9999).
    void setDay(DateValue value);
    DateValue day() const;

protected:
    // One tab stop: Tab and Shift+Tab leave the picker; Left, Right, Home and End move between its parts,
    // each shown selected, which Up, Down, Page Up and Page Down change and digits overwrite, and a
    // separator (".", "/", "-", "," or a blank) moves on to the next part. Nothing else is typed or pasted
    // into the text.
    bool focusNextPrevChild(bool next) override;
    // F4 and Alt+Down open the calendar, as a drop-down opens on Windows; it then works from the keyboard
    // (arrows, Page Up/Down for months, Enter to take the day, Escape to leave it).
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Escape in the calendar puts back the day it was opened on (its arrows change the day as they go).
    bool eventFilter(QObject* watched, QEvent* event) override;

    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The edit's menu, as Qt gives it, without cutting, pasting and deleting: copying, selecting all and
    // stepping stay.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void selectSection(int index);
    void takeShortYear();
    void readableWeekend();

    QDate openedOn_;               // the day the calendar was last opened on
    bool movedOnByItself_ = false; // the last digit filled its part, and Qt moved on to the next
};
