// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DayWatch: tells when the day has changed, for counts of today that stay on screen over midnight, through
// a suspend, a change of the clock or of the time zone.
#pragma once

#include "core/CountdownState.h"

#include <functional>

#include <QObject>

class QTimer;

class DayWatch : public QObject {
    Q_OBJECT

public:
    // counted: the day the count on screen was made on. The check runs at once, at midnight and every
    // minute (its timer is the child "DayChangeTimer").
    DayWatch(QObject* parent, std::function<DateValue()> counted);

Q_SIGNALS:
    // Clock::Today() is not the day counted: at each check until the count is made again.
    void dayChanged();
    // Each check, changed or not: for what else an entry that runs all day looks at now and then.
    void checked();

private:
    QTimer* timer_;
    std::function<DateValue()> counted_;
};
