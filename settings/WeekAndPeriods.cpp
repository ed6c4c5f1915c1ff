// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WeekAndPeriods: written in one form, read with the tolerance hand edits need.
#include "settings/WeekAndPeriods.h"

#include "core/DateText.h"
#include "core/WorkWeek.h"
#include "platform/Utf8.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <optional>

#include <QRegularExpression>
#include <QStringList>

namespace {

// The weekday a word names: its name or the name's start, at least two letters ("Mo", "montag").
std::optional<int> Weekday(QStringView word) {
    // Day numbers run from Monday as 0 to Sunday as 6, the same numbers as the bits of a WorkWeek,
    // so callers pass the result straight to week.set().
    for (int day = 0; day < 7; ++day) {
        const std::string_view name = WeekdayName(day);
        // Two letters are enough to tell the German names apart ("Di" from "Do", "Sa" from "So"),
        // while "M" would fit both Montag and Mittwoch. The start is compared without regard to
        // case.
        if (word.size() >= 2 && QLatin1StringView(name.data(), static_cast<qsizetype>(name.size()))
                                    .startsWith(word, Qt::CaseInsensitive))
            return day;
    }
    return std::nullopt;
}

// A date written as the file writes dates, or none.
std::optional<DateValue> Day(QStringView text) {
    // TextToDate reports a bad date by throwing; the exception ends here, so that one mistyped
    // date costs its own entry and not the whole load.
    try {
        const DateValue day = TextToDate(text.trimmed().toString().toStdString());
        if (day >= MinDateValue && day <= MaxDateValue)
            return day;
    } catch (const EConvertError&) {
    }
    return std::nullopt;
}

std::optional<Urlaubszeitraum> Period(QStringView text) {
    // The word "bis" needs blanks on both sides, a hyphen none; Day trims whatever blanks remain
    // around a hyphen.
    static const QRegularExpression bis(QStringLiteral("\\s+bis\\s+|-"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QList<QStringView> days = text.split(bis);
    if (days.size() > 2)
        return std::nullopt;
    // For a single day the split gives one piece, so front() and back() are the same text and the
    // period starts and ends on that day.
    const std::optional<DateValue> from = Day(days.front()), to = Day(days.back());
    if (!from || !to)
        return std::nullopt;
    return Urlaubszeitraum{std::min(*from, *to), std::max(*from, *to)};
}

} // namespace

QString MeilensteinText(const MeilensteinGemeldet& told) {
    // A negative Zahl or a zero Ziel stands for no milestone told and gives an empty text, which
    // ReadMeilenstein turns back into a default record.
    if (told.Zahl < 0 || told.Ziel == 0)
        return {};
    return FromUtf8(DateToText(told.Ziel)) + u',' + QString::number(told.Zahl);
}

MeilensteinGemeldet ReadMeilenstein(QStringView text) {
    const QList<QStringView> parts = text.split(u',');
    // Both pieces are looked at only when there are exactly two, so "24.12.2026" or
    // "24.12.2026,50,7" reads as none told.
    const std::optional<DateValue> target = parts.size() == 2 ? Day(parts.front()) : std::nullopt;
    const std::optional<std::int32_t> count =
        parts.size() == 2 ? ReadWholeNumber(parts.back()) : std::nullopt;
    if (!target || !count || *count < 0)
        return {};
    return {*target, *count};
}

QString WerktageText(WorkWeek week) {
    QStringList days;
    for (int day = 0; day < 7; ++day) {
        if (week.test(static_cast<std::size_t>(day)))
            days << QString::fromLatin1(WeekdayShortName(day).data(), 2);
    }
    return days.join(u',');
}

WorkWeek ReadWerktage(QStringView text) {
    static const QRegularExpression dash(QStringLiteral("\\s*[-–]\\s*"));
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    // Blanks around a dash go first, because the split below breaks at blanks: "Mo – Do" becomes
    // "Mo-Do". Left as it was, it would name Monday and Thursday alone.
    const QString words = text.toString().replace(dash, QStringLiteral("-"));
    WorkWeek week;
    // The pieces are views into words, which therefore has to outlive the loop.
    for (const QStringView word : QStringView(words).split(separators, Qt::SkipEmptyParts)) {
        const QList<QStringView> ends = word.split(u'-');
        const std::optional<int> from = Weekday(ends.front()), to = Weekday(ends.back());
        if (ends.size() > 2 || !from || !to)
            continue;
        // The end is tested after the day is set, so "Mo" alone sets one day, and "Sa-Mo" runs 5,
        // 6, 0 across the week's end.
        for (int day = *from;; day = (day + 1) % 7) {
            week.set(static_cast<std::size_t>(day));
            if (day == *to)
                break;
        }
    }
    return week.none() ? MondayToFriday : week;
}

QString UrlaubszeitraumText(const Urlaubszeitraum& period) {
    return QString::fromStdString(DateToText(period.Von) + " bis " + DateToText(period.Bis));
}

QString UrlaubszeitraeumeText(const std::vector<Urlaubszeitraum>& periods) {
    QStringList texts;
    for (const Urlaubszeitraum& period : periods)
        texts << UrlaubszeitraumText(period);
    return texts.join(QStringLiteral("; "));
}

std::vector<Urlaubszeitraum> ReadUrlaubszeitraeume(QStringView text) {
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    std::vector<Urlaubszeitraum> periods;
    for (const QStringView part : text.split(separators)) {
        if (part.trimmed().isEmpty())
            continue;
        if (const std::optional<Urlaubszeitraum> period = Period(part.trimmed()))
            periods.push_back(*period);
        // The limit counts periods that could be read, in the order of the text; sorting comes
        // after it, so a later entry is dropped even if its dates are earlier.
        if (periods.size() == MaxUrlaubszeitraeume)
            break;
    }
    SortUrlaubszeitraeume(periods);
    return periods;
}
