// DatePicker: a date-only picker in the system's short date format, with a drop-down calendar and no typing.
#pragma once

#include "FRU_Decl.h"

#include <QDateEdit>

class DatePicker : public QDateEdit {
public:
    explicit DatePicker(QWidget* parent);

    // Shows the day of value, or the nearest day the picker can show (01.01.0100 to 31.12.9999).
    void setDay(DateValue value);
    DateValue day() const;

protected:
    // One tab stop: Tab and Shift+Tab leave the picker; the arrow keys move between its parts.
    bool focusNextPrevChild(bool next) override;
};
