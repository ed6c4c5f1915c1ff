// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarReply: the reader's arguments and reply lines, written and checked.
#include "calendar/CalendarReply.h"

#include "calendar/EventNames.h"
#include "core/DateText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <utility>

using namespace std::chrono;

namespace {

// Turns the reader's arguments and results into text and parses them back. ReplyText writes the
// day or period lines, then the passed-over counts if there are any, then one closing line;
// ReadReply walks the lines in that order, hands day and period lines to TakeDayLine or
// TakePeriodLine, and gives up the whole reply at the first line it cannot accept. Both directions
// use the same words and tables, so a changed word changes for writing and checking together.
constexpr std::string_view DayLine = "day ", PeriodLine = "period ", EndLine = "end ";

// The digits are checked first because from_chars would take a leading minus and stop quietly at
// the first other character. A value too large for int comes back as an error, hence nullopt.
std::optional<int> Number(std::string_view digits) {
    int value = 0;
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// A name that CutName would change is refused, not shortened.
bool OneLineName(std::string_view name) {
    return IsUtf8(name) && CutName(name, MaxCalendarNameLength) == name && IsPlainName(name);
}

} // namespace

std::string DayArgument(DateValue day) {
    const year_month_day date(ToSysDays(WholeDay(day)));
    char text[16];
    const auto y = static_cast<int>(date.year());
    const auto m = static_cast<unsigned>(date.month()), d = static_cast<unsigned>(date.day());
    // The zero padding keeps the fields at the fixed places where DayFromArgument cuts them: 5
    // March 987 becomes "09870305".
    std::snprintf(text, sizeof text, "%04d%02u%02u", y, m, d);
    return text;
}

std::optional<DateValue> DayFromArgument(std::string_view text) {
    if (text.size() != 8)
        return std::nullopt;
    const std::optional<int> y = Number(text.substr(0, 4)), m = Number(text.substr(4, 2)),
                             d = Number(text.substr(6, 2));
    // Year 0 needs its own test, since chrono counts it as a valid year.
    if (!y || !m || !d || *y < 1)
        return std::nullopt;
    const year_month_day date =
        year(*y) / month(static_cast<unsigned>(*m)) / std::chrono::day(static_cast<unsigned>(*d));
    // Three good numbers need not make a date: "20260230" gets this far and is refused here.
    if (!date.ok())
        return std::nullopt;
    return ToDateValue(date);
}

std::string WeekArgument(WorkWeek week) {
    std::string digits;
    // Bit 0 is written as '1', so bits 0 and 2 give "13". A week without days gives an empty text,
    // which WeekFromArgument refuses.
    for (std::size_t i = 0; i < week.size(); ++i) {
        if (week.test(i))
            digits += static_cast<char>('1' + i);
    }
    return digits;
}

std::optional<WorkWeek> WeekFromArgument(std::string_view text) {
    WorkWeek week;
    for (char c : text) {
        // The range test must come first: for '0' the subtraction is negative and would become a
        // huge index. A repeated digit is refused, but the order is free, so "21" means the same
        // as "12".
        if (c < '1' || c > '7' || week.test(static_cast<std::size_t>(c - '1')))
            return std::nullopt;
        week.set(static_cast<std::size_t>(c - '1'));
    }
    if (week.none())
        return std::nullopt;
    return week;
}

namespace {

// The closing words of each outcome, both ways.
constexpr std::pair<CalendarDays::Status, std::string_view> StatusWords[] = {
    {CalendarDays::Status::NotICalendar, "notcalendar"},
    {CalendarDays::Status::NoLibrary, "nolibrary"},
    {CalendarDays::Status::Unreadable, "unreadable"},
    {CalendarDays::Status::NoSandbox, "nosandbox"},
};
// The position is the value of CalendarDays::more, both when writing and when reading.
constexpr std::string_view ReadWords[] = {"read 0", "read 1"};
constexpr std::string_view FileWord = "file ";
constexpr std::pair<FileFault::Step, std::string_view> StepWords[] = {
    {FileFault::Step::Missing, "missing"},   {FileFault::Step::Read, "read"},
    {FileFault::Step::Folder, "folder"},     {FileFault::Step::NotRegular, "notregular"},
    {FileFault::Step::TooLarge, "toolarge"},
};

// A key without an entry gives an empty word. Status::Read has none in StatusWords, so ReplyText
// must handle it before asking here.
template <typename Key, std::size_t N>
std::string_view WordOf(const std::pair<Key, std::string_view> (&words)[N], Key key) {
    const auto found = std::ranges::find(words, key, &std::pair<Key, std::string_view>::first);
    return found == std::end(words) ? std::string_view() : found->second;
}

template <typename Key, std::size_t N>
std::optional<Key> KeyOf(const std::pair<Key, std::string_view> (&words)[N], std::string_view word) {
    const auto found = std::ranges::find(words, word, &std::pair<Key, std::string_view>::second);
    return found == std::end(words) ? std::nullopt : std::optional(found->first);
}

constexpr std::string_view PassedLine = "passed";
// No file holds more events than it has bytes for.
constexpr std::uint32_t MaxPassed = MaxCalendarFileBytes / 16;

// This order must match the one in which PassedOf fills PassedOver. A swap on one side alone would
// go unnoticed, as the total stays the same.
std::array<std::uint32_t, 7> PassedCounts(const PassedOver& passed) {
    return {passed.timed,   passed.cancelled, passed.over,    passed.later,
            passed.offWeek, passed.outside,   passed.involved};
}

// " a b c d e f g" after the line's word: seven counts, none above MaxPassed, not all of them 0.
std::optional<PassedOver> PassedOf(std::string_view counts) {
    std::array<std::uint32_t, 7> read{};
    // Each round drops one blank, reads up to the next and leaves that one for the following
    // round. " 3 0 0 0 0 1 0" gives timed 3 and outside 1; two blanks in a row leave an empty
    // number, which is refused.
    for (std::uint32_t& count : read) {
        if (!counts.starts_with(' '))
            return std::nullopt;
        counts.remove_prefix(1);
        // The last count has no blank after it; min turns npos into the rest of the text.
        const std::size_t blank = std::min(counts.find(' '), counts.size());
        const std::optional<int> number = Number(counts.substr(0, blank));
        if (!number || *number < 0 || std::uint32_t(*number) > MaxPassed)
            return std::nullopt;
        count = std::uint32_t(*number);
        counts.remove_prefix(blank);
    }
    const PassedOver passed{read[0], read[1], read[2], read[3], read[4], read[5], read[6]};
    // An eighth count would leave text over. All zeros are refused because ReplyText writes no
    // such line.
    if (!counts.empty() || passed.total() == 0)
        return std::nullopt;
    return passed;
}

// "read 13" gives Step::Read with error 13; the number is required for every step, even where it
// is 0.
std::optional<FileFault> FaultOf(std::string_view words) {
    const std::size_t blank = words.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const std::optional<FileFault::Step> step = KeyOf(StepWords, words.substr(0, blank));
    const std::optional<int> error = Number(words.substr(blank + 1));
    if (!step || !error)
        return std::nullopt;
    return FileFault{*step, *error};
}

} // namespace

// Entries are written in the order they stand, so they must already be ascending and distinct for
// ReadReply to accept them. It also takes only the kind of line that was asked for, so days and
// periods must not both be filled.
std::string ReplyText(const CalendarDays& days) {
    std::string reply;
    for (const FeiertagEntry& entry : days.days)
        reply.append(DayLine).append(DayArgument(entry.Datum)).append(" ").append(entry.Name).append("\n");
    for (const CalendarPeriod& period : days.periods)
        reply.append(PeriodLine)
            .append(DayArgument(period.first))
            .append(" ")
            .append(DayArgument(period.last))
            .append(" ")
            .append(period.name)
            .append("\n");
    // ReadReply accepts the counts only ahead of "end read", so another status must not send them.
    if (days.status == CalendarDays::Status::Read && days.passed.total() > 0) {
        reply.append(PassedLine);
        for (const std::uint32_t count : PassedCounts(days.passed))
            reply.append(" ").append(std::to_string(count));
        reply.append("\n");
    }
    reply.append(EndLine);
    reply.append(days.status == CalendarDays::Status::Read ? ReadWords[days.more ? 1 : 0]
                                                           : WordOf(StatusWords, days.status));
    return reply.append("\n");
}

std::string ReplyText(const FileFault& fault) {
    return std::string(EndLine)
        .append(FileWord)
        .append(WordOf(StepWords, fault.step))
        .append(" ")
        .append(std::to_string(fault.error))
        .append("\n");
}

namespace {

// "yyyymmdd " at the line's start, its day; the line goes on after it.
std::optional<DateValue> TakeDay(std::string_view& line) {
    // Eight digits and the blank make nine characters. An empty name passes here and is left to
    // OneLineName.
    if (line.size() < 9 || line[8] != ' ')
        return std::nullopt;
    const std::optional<DateValue> day = DayFromArgument(line.substr(0, 8));
    line.remove_prefix(9);
    return day;
}

// One day line after its word, checked; false for one the reader may not send.
bool TakeDayLine(std::string_view line, const CalendarAsk& ask, CalendarDays& days) {
    // TakeDay also strips the date, so from here on line is the name alone. Comparing with the
    // last day kept is enough to make all of them ascending and distinct.
    const std::optional<DateValue> day = TakeDay(line);
    if (!day || *day < ask.first || *day > ask.last || !OnWorkWeek(*day, ask.week) || !OneLineName(line) ||
        (!days.days.empty() && *day <= days.days.back().Datum) || days.days.size() == MaxCalendarDays)
        return false;
    days.days.push_back({std::string(line), *day});
    return true;
}

bool TakePeriodLine(std::string_view line, const CalendarAsk& ask, CalendarDays& days) {
    const std::optional<DateValue> from = TakeDay(line);
    // The second date can only be taken once the first has been removed from the line.
    const std::optional<DateValue> to = from ? TakeDay(line) : std::nullopt;
    // A period need only touch the span: for days 10 to 20, one from 5 to 12 passes and one from 5
    // to 9 does not. Two may begin on the same day if the later line ends later.
    if (!from || !to || *from > *to || *to < ask.first || *from > ask.last || !OneLineName(line) ||
        (!days.periods.empty() &&
         std::pair(*from, *to) <= std::pair(days.periods.back().first, days.periods.back().last)) ||
        days.periods.size() == MaxCalendarPeriods)
        return false;
    days.periods.push_back({std::string(line), *from, *to});
    return true;
}

} // namespace

std::optional<ReaderReply> ReadReply(std::string_view reply, DateValue firstDay, DateValue lastDay,
                                     WorkWeek week) {
    return ReadReply(reply, CalendarAsk{firstDay, lastDay, week, CalendarAsk::Kind::Days});
}

std::optional<ReaderReply> ReadReply(std::string_view reply, const CalendarAsk& ask) {
    ReaderReply read;
    CalendarDays& days = read.days;
    const bool periods = ask.kind == CalendarAsk::Kind::Periods;
    bool passedSeen = false;
    while (!reply.empty()) {
        const std::size_t end = reply.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt; // cut off
        const std::string_view line = reply.substr(0, end);
        reply.remove_prefix(end + 1);
        if (line.starts_with(PassedLine)) {
            // Once, and only right before "end read".
            const std::optional<PassedOver> passed = PassedOf(line.substr(PassedLine.size()));
            // The current line is already removed from reply, so this looks at the line that
            // follows.
            if (!passed || passedSeen || !reply.starts_with(std::string(EndLine) + "read"))
                return std::nullopt;
            days.passed = *passed;
            passedSeen = true;
            continue;
        }
        if (line.starts_with(EndLine)) {
            const std::string_view status = line.substr(EndLine.size());
            // Nothing may follow the closing line.
            if (!reply.empty())
                return std::nullopt;
            if (status == ReadWords[0] || status == ReadWords[1]) {
                days.more = status == ReadWords[1];
                return read;
            }
            // An outcome other than "read" must come without days or periods; a mixed reply is
            // refused whole.
            if (!days.days.empty() || !days.periods.empty())
                return std::nullopt;
            if (status.starts_with(FileWord)) {
                read.fault = FaultOf(status.substr(FileWord.size()));
                return read.fault ? std::optional(read) : std::nullopt;
            }
            const std::optional<CalendarDays::Status> outcome = KeyOf(StatusWords, status);
            if (!outcome)
                return std::nullopt;
            days.status = *outcome;
            return read;
        }
        const std::string_view word = periods ? PeriodLine : DayLine;
        // A period line in answer to a question for days is refused, and the other way round.
        if (!line.starts_with(word))
            return std::nullopt;
        if (!(periods ? TakePeriodLine : TakeDayLine)(line.substr(word.size()), ask, days))
            return std::nullopt;
    }
    // Whatever was collected is dropped, so a reader that stopped between two lines does not pass
    // for one that found fewer days.
    return std::nullopt; // no closing line
}
