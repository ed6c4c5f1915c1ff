// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TypedDate: the parts, when one is full, and the day they make.
#include "ui/controls/TypedDate.h"

#include <algorithm>
#include <utility>

TypedDate::TypedDate(QDate shown, int part)
    : parts_{QString::number(shown.day()).rightJustified(2, u'0'),
             QString::number(shown.month()).rightJustified(2, u'0'),
             QString::number(shown.year()).rightJustified(4, u'0')},
      part_(std::clamp(part, int(Day), int(Year))) {}

// A part is full when no further digit could make it a day, a month or a year: two digits, or a day
// from 4 and a month from 2 on; four digits of a year.
bool TypedDate::full(int part) const {
    const QString& text = parts_[std::size_t(part)];
    if (part == Year)
        return text.size() >= 4;
    return text.size() >= 2 || (!text.isEmpty() && text.front() >= (part == Day ? u'4' : u'2'));
}

bool TypedDate::digit(char32_t digit) {
    QString& text = parts_[std::size_t(part_)];
    const QChar typed(static_cast<char16_t>(digit));
    if (fresh_)
        text = typed;
    else
        text += typed;
    fresh_ = false;
    movedOn_ = false;
    if (!full(part_))
        return false;
    if (part_ == Year)
        return true;
    ++part_;
    fresh_ = true;
    movedOn_ = true;
    return false;
}

void TypedDate::separator() {
    if (std::exchange(movedOn_, false))
        return; // the digit before filled its part and moved on: the separator only confirms that
    if (part_ < Year) {
        ++part_;
        fresh_ = true;
    }
}

void TypedDate::moveTo(int part) {
    part_ = std::clamp(part, int(Day), int(Year));
    fresh_ = true;
    movedOn_ = false;
}

QString TypedDate::text() const {
    return parts_[Day] + u'.' + parts_[Month] + u'.' + parts_[Year];
}

int TypedDate::partStart(int part) const {
    int start = 0;
    for (int i = 0; i < part; ++i)
        start += partLength(i) + 1;
    return start;
}

int TypedDate::partAt(int position) const {
    for (int part = Day; part < Year; ++part) {
        if (position <= partStart(part) + partLength(part))
            return part;
    }
    return Year;
}

TypedDate::Taken TypedDate::take() const {
    Taken taken{parts_[Day].toInt(), parts_[Month].toInt(), parts_[Year].toInt(), {}};
    if (parts_[Year].size() <= 2)
        taken.year += 2000;
    taken.date = QDate(taken.year, taken.month, taken.day);
    return taken;
}
