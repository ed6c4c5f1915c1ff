// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// QtDates: DateValue and QDate, one whole day each.
#pragma once

#include "core/CountdownState.h"

#include <QDate>

// The day of value; an invalid QDate for a value outside 01.01.0001 to 31.12.9999.
QDate ToQDate(DateValue value);

DateValue ToDateValue(QDate date);
