// QtDates: both count whole days, from 30.12.1899 and from the start of the Julian period.
#include "QtDates.h"

#include <cmath>

namespace {
constexpr qint64 JulianDayOfDayZero = 2415019; // 30.12.1899
}

QDate ToQDate(DateValue value) {
    const double day = std::trunc(value);
    if (!(std::abs(day) < 1e12))
        return {};
    return QDate::fromJulianDay(static_cast<qint64>(day) + JulianDayOfDayZero);
}

DateValue ToDateValue(QDate date) {
    return static_cast<DateValue>(date.toJulianDay() - JulianDayOfDayZero);
}
