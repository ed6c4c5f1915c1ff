// DatePicker: QDateEdit with its text field read-only; the calendar and the arrow keys pick the day.
#include "DatePicker.h"

#include "QtDates.h"

#include <QLineEdit>
#include <QLocale>

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    lineEdit()->setReadOnly(true);
    setDate(QDate(2000, 6, 12));
}

void DatePicker::setDay(DateValue value) {
    const QDate day = ToQDate(value);
    if (day.isValid())
        setDate(std::clamp(day, minimumDate(), maximumDate()));
    else
        setDate(value < 0 ? minimumDate() : maximumDate());
}

DateValue DatePicker::day() const {
    return ToDateValue(date());
}

bool DatePicker::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next); // not QDateTimeEdit's walk through day, month and year
}
