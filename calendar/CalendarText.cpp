// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarText: one pass over the unfolded lines; only the lines that are kept are converted, so that the
// descriptions, attendees and appointments of a large export cost no more than being looked at.
#include "calendar/CalendarText.h"

#include "core/CountdownState.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Whether text begins with word (lower case), in any case.
bool StartsWithNoCase(std::string_view text, std::string_view word) {
    return text.size() >= word.size() &&
           std::equal(word.begin(), word.end(), text.begin(), [](char w, char t) { return (t | 0x20) == w; });
}

bool EqualsNoCase(std::string_view text, std::string_view word) {
    return text.size() == word.size() && StartsWithNoCase(text, word);
}

// A COUNT beyond what libical holds (32 bits) would wrap and end the series at once; as many occurrences
// as it can hold are more than any span has days.
void CountWithinLibical(std::string& line) {
    if (!StartsWithNoCase(line, "rrule") && !StartsWithNoCase(line, "exrule"))
        return;
    for (std::size_t at = 0; at + 6 <= line.size(); ++at) {
        if (!StartsWithNoCase(std::string_view(line).substr(at), "count=") ||
            (at > 0 && line[at - 1] != ';' && line[at - 1] != ':'))
            continue;
        const std::size_t digits = at + 6;
        std::size_t end = digits;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9')
            ++end;
        const std::string_view number = std::string_view(line).substr(digits, end - digits);
        if (number.size() > 10 || (number.size() == 10 && number > "2147483647"))
            line.replace(digits, end - digits, "2147483647");
        return;
    }
}

// Where the value of a property line begins: after the first colon outside quotes (npos: none).
std::size_t ValueStart(std::string_view line) {
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"')
            quoted = !quoted;
        else if (!quoted && line[at] == ':')
            return at + 1;
    }
    return std::string_view::npos;
}

// Removes every TZID parameter of a property line. The days here are the dates as written, which need no
// zone; and libical would resolve a TZID of its built-in form as a path below its zone folder, which a
// file could point anywhere (a FIFO that blocks, a crafted zone file that asks for gigabytes).
void WithoutZones(std::string& line) {
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ':')
            return; // the value begins
        else if (!quoted && c == ';' && StartsWithNoCase(std::string_view(line).substr(at + 1), "tzid=")) {
            std::size_t end = at + 6;
            bool inQuotes = false;
            while (end < line.size() && (inQuotes || (line[end] != ';' && line[end] != ':'))) {
                inQuotes = line[end] == '"' ? !inQuotes : inQuotes;
                ++end;
            }
            line.erase(at, end - at);
            --at;
        }
    }
}

// Where a UTF-8 text is cut to at most MaxLineBytes, at a character's start.
std::size_t LineCut(std::string_view text) {
    if (text.size() <= MaxLineBytes)
        return text.size();
    std::size_t cut = MaxLineBytes;
    for (int i = 0; i < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++i)
        --cut;
    return cut;
}

// Windows-1252 (what German Windows writes) as UTF-8; the five bytes it leaves free as the control
// characters of the same number, as Latin-1 has them.
std::string FromWindows1252(std::string_view text) {
    static constexpr char16_t High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string utf8;
    utf8.reserve(text.size() * 2);
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        const char16_t code = c >= 0x80 && c < 0xA0 ? High[c - 0x80] : char16_t(c);
        if (code < 0x80) {
            utf8 += char(code);
        } else if (code < 0x800) {
            utf8 += char(0xC0 | (code >> 6));
            utf8 += char(0x80 | (code & 0x3F));
        } else {
            utf8 += char(0xE0 | (code >> 12));
            utf8 += char(0x80 | ((code >> 6) & 0x3F));
            utf8 += char(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

// What of a line's bytes AppendLine can use: MaxLineBytes and the rest of a character, and room for the
// NUL bytes it drops.
constexpr std::size_t LineKept = 2 * MaxLineBytes;

// One unfolded line as libical gets it (see WholeCalendarText), its line end added.
void AppendLine(std::string& kept, std::string_view raw) {
    std::string line(raw.substr(0, LineKept));
    std::erase(line, '\0'); // libical would take it for the end of the whole text
    if (const std::size_t cut = LineCut(line); IsUtf8(std::string_view(line).substr(0, cut))) {
        line.resize(cut);
    } else {
        line = FromWindows1252(std::string_view(line).substr(0, MaxLineBytes));
        line.resize(LineCut(line));
    }
    WithoutZones(line);
    CountWithinLibical(line);
    kept.append(line).append("\r\n");
}

// Where each line ends: at its first CR or LF. memchr for each byte, each found once: a scan for either
// byte at once is several times slower on a large file, and searching anew from each line for a byte the
// file may not have (no LF in an old Mac export) would be quadratic.
class LineEnds {
public:
    explicit LineEnds(std::string_view text) : text_(text) {}

    // The end of the line starting at at (not before the last line asked): its CR or LF, or the text's end.
    std::size_t from(std::size_t at) { return std::min(next(at, '\n', lf_), next(at, '\r', cr_)); }

private:
    std::size_t next(std::size_t at, char byte, std::size_t& found) {
        if (found == Unknown || (found < at && found != text_.size())) {
            const void* hit = std::memchr(text_.data() + at, byte, text_.size() - at);
            found =
                hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data()) : text_.size();
        }
        return found;
    }

    static constexpr std::size_t Unknown = std::string_view::npos;
    std::string_view text_;
    std::size_t lf_ = Unknown, cr_ = Unknown;
};

// Calls each(line) for every unfolded line of text: a view of the text itself where the line is not
// folded (most are, and most are looked at only), else of its pieces joined, as far as AppendLine uses them.
template <typename Each> void ForEachLine(std::string_view text, Each each) {
    std::string joined;
    std::string_view line;
    bool started = false, folded = false;
    LineEnds ends(text);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = ends.from(at);
        std::string_view piece = text.substr(at, end - at);
        at = end;
        if (at < text.size())
            at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
        if (started && !piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) {
            if (!folded)
                joined.assign(line.substr(0, LineKept));
            folded = true;
            piece.remove_prefix(1);
            joined.append(piece.substr(0, LineKept - std::min(joined.size(), LineKept)));
            line = joined;
            continue;
        }
        if (started)
            each(line);
        line = piece;
        started = true;
        folded = false;
    }
    if (started)
        each(line);
}

// The property name of a line: up to its first semicolon or colon.
std::string_view NameOf(std::string_view line) {
    // A loop of its own: find_first_of calls memchr for each byte.
    std::size_t end = 0;
    while (end < line.size() && line[end] != ';' && line[end] != ':')
        ++end;
    return line.substr(0, end);
}

// The properties the days are made of.
constexpr std::array<std::string_view, 11> DayProperties = {"dtstart", "dtend",         "duration", "summary",
                                                            "uid",     "recurrence-id", "status",   "rrule",
                                                            "exrule",  "rdate",         "exdate"};

// The UID as compared: libical undoes the backslash escapes, so none is kept here; UIDs libical holds
// equal are equal here too (a few more may be, which keeps an instance that was not needed).
std::string UidKey(std::string_view line) {
    std::string key(line.substr(std::min(ValueStart(line), line.size())));
    std::erase(key, '\\');
    return key;
}

// Whether a DTSTART line may hold a date rather than a time of day: it says VALUE=DATE, or its value has no
// time part. libical decides for each event kept.
bool MayBeDate(std::string_view line) {
    const std::size_t value = std::min(ValueStart(line), line.size());
    for (std::size_t at = 0; at + 10 <= value; ++at) {
        if (StartsWithNoCase(line.substr(at), "value=date"))
            return true;
    }
    const std::string_view time = line.substr(value);
    return time.find_first_of("Tt") == std::string_view::npos;
}

// Real calendars nest three deep (VCALENDAR, VEVENT, VALARM); libical frees its tree recursively, so a text
// nested much deeper would overflow the stack.
constexpr int MaxNesting = 16;

class Selection {
public:
    void line(std::string_view line) {
        // As libical reads them: BEGIN and END with parameters open and close a component of no known name.
        const std::string_view property = NameOf(line);
        const bool begin = EqualsNoCase(property, "begin");
        if (begin || EqualsNoCase(property, "end")) {
            const std::string_view name = line.size() > property.size() && line[property.size()] == ':'
                                              ? std::string_view(line).substr(property.size() + 1)
                                              : std::string_view();
            // A component left open (an END:VALARM missing) ends where other calendar programs end it: at
            // the END of one around it. (In a text whose every END closes what its BEGIN opened, this
            // changes nothing.)
            if (const std::optional<int> open = OpenAt(name); open && !begin)
                closeTo(*open + 1);
            if (!begin) {
                closeTo(depth_ - 1);
                return;
            }
            tooDeep_ = tooDeep_ || ++depth_ > MaxNesting;
            if (depth_ <= MaxNesting) {
                std::string& kept = names_.emplace_back(name);
                for (char& c : kept)
                    c = static_cast<char>(c | 0x20); // as StartsWithNoCase compares
            }
            if (depth_ == 1) {
                inCalendar_ = EqualsNoCase(name, "vcalendar");
                calendar_ = calendar_ || inCalendar_;
            } else if (depth_ == 2 && inCalendar_ && EqualsNoCase(name, "vevent")) {
                event_ = Event{};
                inEvent_ = true;
            }
            return;
        }
        if (depth_ != 2 || !inEvent_)
            return;
        const std::string_view name = property;
        if (std::ranges::none_of(DayProperties, [&](std::string_view p) { return EqualsNoCase(name, p); }))
            return;
        const bool dtstart = EqualsNoCase(name, "dtstart"), uid = EqualsNoCase(name, "uid");
        event_.moved = event_.moved || EqualsNoCase(name, "recurrence-id");
        const std::size_t at = event_.lines.size();
        AppendLine(event_.lines, line);
        const std::string_view kept = std::string_view(event_.lines).substr(at, event_.lines.size() - at - 2);
        if (dtstart)
            event_.mayBeDate = event_.mayBeDate || MayBeDate(kept);
        else if (uid)
            event_.uids.push_back(UidKey(kept));
    }

    SelectedText text() {
        if (inEvent_)
            endEvent(); // cut off: libical keeps what it has
        if (tooDeep_)
            return {SelectedText::Found::TooDeep, {}};
        if (!calendar_)
            return {SelectedText::Found::NoCalendar, {}};
        std::string text = "BEGIN:VCALENDAR\r\n" + std::move(kept_);
        for (const Event& event : moved_) {
            if (std::ranges::any_of(event.uids,
                                    [&](const std::string& uid) { return dayUids_.contains(uid); }))
                appendEvent(text, event);
        }
        return {SelectedText::Found::Calendar, text + "END:VCALENDAR\r\n", timed_};
    }

private:
    struct Event {
        std::string lines;
        std::vector<std::string> uids;
        bool mayBeDate = false, moved = false;
    };

    // The depth (from 0) of the innermost open component named name, among those whose names are kept.
    std::optional<int> OpenAt(std::string_view name) const {
        if (name.empty())
            return std::nullopt;
        for (int at = static_cast<int>(names_.size()) - 1; at >= 0; --at) {
            if (EqualsNoCase(name, names_[std::size_t(at)]))
                return at;
        }
        return std::nullopt;
    }

    // Closes the open components down to depth (depth of them stay open).
    void closeTo(int depth) {
        depth = std::max(depth, 0);
        while (depth_ > depth) {
            if (depth_ == 2 && inEvent_)
                endEvent();
            if (depth_ <= static_cast<int>(names_.size()))
                names_.pop_back();
            --depth_;
        }
    }

    static void appendEvent(std::string& text, const Event& event) {
        text.append("BEGIN:VEVENT\r\n").append(event.lines).append("END:VEVENT\r\n");
    }

    void endEvent() {
        inEvent_ = false;
        if (event_.uids.empty())
            event_.uids.emplace_back(); // libical's UID of an event without one
        if (event_.mayBeDate) {
            appendEvent(kept_, event_);
            for (std::string& uid : event_.uids)
                dayUids_.insert(std::move(uid));
        } else if (event_.moved) {
            moved_.push_back(std::move(event_));
        } else {
            ++timed_;
        }
    }

    int depth_ = 0;
    std::vector<std::string> names_; // of the open components in lower case, outermost first, to MaxNesting
    bool calendar_ = false, inCalendar_ = false, inEvent_ = false, tooDeep_ = false;
    std::uint32_t timed_ = 0;
    Event event_;
    std::string kept_;
    std::vector<Event> moved_;
    std::unordered_set<std::string> dayUids_;
};

} // namespace

std::string WholeCalendarText(std::string_view text) {
    std::string kept;
    kept.reserve(text.size() + text.size() / 32);
    ForEachLine(text, [&](std::string_view line) { AppendLine(kept, line); });
    return kept;
}

SelectedText SelectedCalendarText(std::string_view text) {
    Selection selection;
    ForEachLine(text, [&](std::string_view line) { selection.line(line); });
    return selection.text();
}

bool NestedTooDeep(std::string_view text) {
    int depth = 0;
    bool tooDeep = false;
    ForEachLine(text, [&](std::string_view line) {
        const std::string_view property = NameOf(line);
        if (EqualsNoCase(property, "begin"))
            tooDeep = tooDeep || ++depth > MaxNesting;
        else if (EqualsNoCase(property, "end"))
            depth = std::max(depth - 1, 0);
    });
    return tooDeep;
}
