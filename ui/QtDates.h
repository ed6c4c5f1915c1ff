// QtDates: DateValue and QDate, one whole day each.
#pragma once

#include "FRU_Decl.h"

#include <QDate>

// The day of value; an invalid QDate for a value outside QDate's range.
QDate ToQDate(DateValue value);

DateValue ToDateValue(QDate date);
