// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TypedDate: a date typed into a date picker, held part by part as typed until it is taken whole.
#pragma once

#include <array>

#include <QDate>
#include <QString>

class TypedDate {
public:
    enum Part { Day = 0, Month = 1, Year = 2 };

    // Typing begins over the day shown, in part: the parts not typed keep what they show.
    TypedDate(QDate shown, int part);

    // A digit into the current part: the first one replaces what the part showed, later ones add to it. A
    // part that can take no more digits moves on to the next. True when the date is complete (a year of
    // four digits).
    bool digit(char32_t digit);
    // A separator moves on to the next part, unless the last digit moved on already.
    void separator();
    void moveTo(int part);

    int part() const { return part_; }
    // Nothing typed into the current part yet: it is shown selected, and the next digit replaces it.
    bool partFresh() const { return fresh_; }
    // The parts as they stand ("31.1.2027"), and where a part is in that text.
    QString text() const;
    int partStart(int part) const;
    int partLength(int part) const { return int(parts_[std::size_t(part)].size()); }
    // The part that the character at position of text() belongs to.
    int partAt(int position) const;

    // The day typed, in full ("31.12.27" is 31.12.2027: a year of one or two digits is this century's):
    // its numbers, and whether it exists.
    struct Taken {
        int day = 0, month = 0, year = 0;
        QDate date; // invalid where there is no such day
    };
    Taken take() const;

private:
    bool full(int part) const;

    std::array<QString, 3> parts_;
    int part_ = Day;
    bool fresh_ = true;
    bool movedOn_ = false; // the last digit filled its part and moved on
};
