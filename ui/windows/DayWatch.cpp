// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DayWatch: a single-shot timer, started again for the next midnight or in a minute, whichever is sooner.
#include "ui/windows/DayWatch.h"

#include "core/Clock.h"

#include <algorithm>
#include <utility>

#include <QDateTime>
#include <QTimer>

DayWatch::DayWatch(QObject* parent, std::function<DateValue()> counted)
    : QObject(parent), timer_(new QTimer(this)), counted_(std::move(counted)) {
    timer_->setObjectName(QStringLiteral("DayChangeTimer"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (Clock::Today() != counted_())
            Q_EMIT dayChanged();
        Q_EMIT checked();
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 toMidnight = now.msecsTo(now.date().addDays(1).startOfDay()) + 100;
        timer_->start(static_cast<int>(std::clamp<qint64>(toMidnight, 100, 60'000)));
    });
    timer_->start(0);
}
