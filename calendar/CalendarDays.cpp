// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarDays: libical parses the text; the recurrences are walked here, each from the start of the span
// it can reach, so that nothing outside the span and nothing after the answer is settled is expanded.
#include "calendar/CalendarDays.h"

#include "calendar/CalendarText.h"
#include "calendar/EventNames.h"
#include "calendar/RuleScreen.h"
#include "calendar/SimpleRules.h"
#include "core/DateText.h"
#include "platform/LoadedLibrary.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <libical/ical.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

using namespace std::chrono;

namespace {

struct Libical {
    LoadedLibrary library{FRISTUHR_LIBICAL};
    FRISTUHR_LOADED_FUNCTION(library, icalparser_parse_string);
    FRISTUHR_LOADED_FUNCTION(library, icalcomponent_isa);
    FRISTUHR_LOADED_FUNCTION(library, icalcomponent_get_first_component);
    FRISTUHR_LOADED_FUNCTION(library, icalcomponent_get_next_component);
    FRISTUHR_LOADED_FUNCTION(library, icalcomponent_get_dtstart);
    FRISTUHR_LOADED_FUNCTION(library, icalcomponent_get_dtend);
    FRISTUHR_LOADED_FUNCTION(library, icalcomponent_get_summary);
    FRISTUHR_LOADED_FUNCTION(library, icalcomponent_get_uid);
    FRISTUHR_LOADED_FUNCTION(library, icalcomponent_get_recurrenceid);
    FRISTUHR_LOADED_FUNCTION(library, icalcomponent_get_status);
    FRISTUHR_LOADED_FUNCTION(library, icalcomponent_get_first_property);
    FRISTUHR_LOADED_FUNCTION(library, icalcomponent_get_next_property);
    FRISTUHR_LOADED_FUNCTION(library, icalproperty_get_rrule);
    FRISTUHR_LOADED_FUNCTION(library, icalproperty_get_exrule);
    FRISTUHR_LOADED_FUNCTION(library, icalproperty_get_rdate);
    FRISTUHR_LOADED_FUNCTION(library, icalproperty_get_exdate);
    FRISTUHR_LOADED_FUNCTION(library, icalproperty_get_dtend);
    FRISTUHR_LOADED_FUNCTION(library, icalrecur_iterator_new);
    FRISTUHR_LOADED_FUNCTION(library, icalrecur_iterator_set_start);
    FRISTUHR_LOADED_FUNCTION(library, icalrecur_iterator_next);
    FRISTUHR_LOADED_FUNCTION(library, icalrecur_iterator_free);
    FRISTUHR_LOADED_FUNCTION(library, icalcomponent_free);

    bool complete() const {
        return icalparser_parse_string && icalcomponent_isa && icalcomponent_get_first_component &&
               icalcomponent_get_next_component && icalcomponent_get_dtstart && icalcomponent_get_dtend &&
               icalcomponent_get_summary && icalcomponent_get_uid && icalcomponent_get_recurrenceid &&
               icalcomponent_get_status && icalcomponent_get_first_property &&
               icalcomponent_get_next_property && icalproperty_get_rrule && icalproperty_get_exrule &&
               icalproperty_get_rdate && icalproperty_get_exdate && icalproperty_get_dtend &&
               icalrecur_iterator_new && icalrecur_iterator_set_start && icalrecur_iterator_next &&
               icalrecur_iterator_free && icalcomponent_free;
    }
};

const Libical& Ical() {
    static const Libical ical;
    return ical;
}

// The calendar day an iCalendar time names, as written (a DATE, or the date part of a DATE-TIME in
// whatever zone): that is the day a calendar program shows for an all-day event.
std::optional<DateValue> DayOf(const icaltimetype& time) {
    if (time.year < 1 || time.year > 9999 || time.month < 1 || time.month > 12 || time.day < 1)
        return std::nullopt;
    const year_month_day day = year(time.year) / month(static_cast<unsigned>(time.month)) /
                               std::chrono::day(static_cast<unsigned>(time.day));
    if (!day.ok())
        return std::nullopt;
    return ToDateValue(day);
}

// libical's own null-time helpers are not called: only the functions looked up above are.
bool IsNullTime(const icaltimetype& time) {
    return time.year == 0 && time.month == 0 && time.day == 0 && time.hour == 0 && time.minute == 0 &&
           time.second == 0;
}

icaltimetype DateOf(DateValue value) {
    const year_month_day day(ToSysDays(value));
    icaltimetype time{};
    time.year = static_cast<int>(day.year());
    time.month = static_cast<int>(static_cast<unsigned>(day.month()));
    time.day = static_cast<int>(static_cast<unsigned>(day.day()));
    time.is_date = 1;
    return time;
}

bool SubDaily(const icalrecurrencetype& rule) {
    return rule.freq < ICAL_DAILY_RECURRENCE || rule.freq > ICAL_YEARLY_RECURRENCE ||
           rule.by_hour[0] != ICAL_RECURRENCE_ARRAY_MAX || rule.by_minute[0] != ICAL_RECURRENCE_ARRAY_MAX ||
           rule.by_second[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

// A summary as a name: one plain line (controls, separators and direction marks as blanks), cut to
// MaxCalendarNameLength.
std::string NameOf(const char* summary) {
    return CutName(PlainName(summary ? summary : ""), MaxCalendarNameLength);
}

// What a file's events are read as: the days they hold, or their periods.
enum class Collect { Days, Periods };

// The distinct days (or periods) found so far, the earliest MaxCalendarDays (MaxCalendarPeriods) of them.
class Collected {
public:
    Collected(DateValue firstDay, DateValue lastDay, WorkWeek week, RuleWalk walk, Collect what)
        : first_(firstDay), last_(lastDay), week_(week), walk_(walk), what_(what),
          most_(what == Collect::Days ? MaxCalendarDays : MaxCalendarPeriods) {}

    DateValue first() const { return first_; }
    WorkWeek week() const { return week_; }
    RuleWalk walk() const { return walk_; }
    DateValue last() const { return last_; }

    // Takes cost from the work a file may ask for; false, for this and every later call, once it is
    // spent: the file is then refused as too involved. Within an event's walks (beginEvent), from that
    // event's allowance too.
    bool afford(std::uint64_t cost) {
        if (event_ && (event_->overspent || cost > event_->left)) {
            event_->overspent = true;
            return false;
        }
        overspent_ = overspent_ || cost > workLeft_;
        workLeft_ -= overspent_ ? 0 : cost;
        if (event_ && !overspent_)
            event_->left -= cost;
        return !overspent_;
    }
    bool overspent() const { return overspent_; }

    // One event's walks begin, with an allowance of their own: what they collect is kept only if they
    // stay within it (endEvent).
    void beginEvent(std::uint64_t allowance) {
        event_.emplace(EventWalks{allowance, false, more_});
        changes_.clear(); // its room kept: most events change one span or none
    }
    // false where the event's walks overspent their allowance: what they collected is taken back, the
    // work they did stays spent.
    bool endEvent() {
        const bool kept = !event_->overspent;
        if (!kept) {
            for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
                if (change->before)
                    found_.insert_or_assign(change->span, *change->before);
                else
                    found_.erase(change->span);
            }
            more_ = event_->moreBefore;
        }
        event_.reset();
        return kept;
    }

    // Whether an occurrence of length days from start has a day of the work week within the span.
    bool onWeek(DateValue start, DateValue length) const {
        const DateValue from = std::max(start, first_), to = std::min(start + length - 1, last_);
        for (DateValue day = from; day <= std::min(to, from + 6); ++day) {
            if (OnWorkWeek(day, week_))
                return true;
        }
        return false;
    }

    // No occurrence that starts after this day can change what is collected, but for saying there is more.
    DateValue horizon() const { return full() ? found_.rbegin()->first.first : last_; }

    // An occurrence of length days from start, of the event at place in the file: each of its days, or
    // the whole of it; a day (period) takes the name of the earliest event that holds it, whichever was
    // read first.
    void occurrence(DateValue start, DateValue length, std::size_t place, const std::string& name) {
        const DateValue end = start + length - 1;
        if (what_ == Collect::Periods) {
            if (end >= first_ && start <= last_)
                add({start, end}, place, name);
            return;
        }
        for (DateValue day = std::max(start, first_); day <= std::min(end, last_); ++day) {
            if (OnWorkWeek(day, week_) && !add({day, day}, place, name))
                return;
        }
    }

    CalendarDays result() const {
        CalendarDays days;
        for (const auto& [span, named] : found_) {
            if (what_ == Collect::Days)
                days.days.push_back({named.second, span.first});
            else
                days.periods.push_back({named.second, span.first, span.second});
        }
        days.more = more_;
        return days;
    }

private:
    using Span = std::pair<DateValue, DateValue>; // first and last day

    bool full() const { return found_.size() == most_; }

    // false: no later span can be added.
    bool add(Span span, std::size_t place, const std::string& name) {
        if (full() && span > found_.rbegin()->first) {
            more_ = true;
            return false;
        }
        const auto [at, added] = found_.try_emplace(span, place, name);
        if (!added && place < at->second.first) {
            log(span, at->second);
            at->second = {place, name};
        } else if (added) {
            log(span, std::nullopt);
        }
        if (added && found_.size() > most_) {
            const auto last = std::prev(found_.end());
            log(last->first, last->second);
            found_.erase(last);
            more_ = true;
        }
        return true;
    }

    using Named = std::pair<std::size_t, std::string>; // the span's event: place and name

    // What an event's walks changed, to be taken back.
    void log(Span span, std::optional<Named> before) {
        if (event_)
            changes_.push_back({span, std::move(before)});
    }

    DateValue first_, last_;
    WorkWeek week_;
    RuleWalk walk_;
    Collect what_;
    std::size_t most_;
    std::map<Span, Named> found_;
    // Steps of rule walks: real files need a few thousand, this is about a second of libical's work.
    std::uint64_t workLeft_ = 500'000;
    bool overspent_ = false;
    bool more_ = false;
    // The walks of the event read now: what is left of its allowance, and what they changed.
    struct EventWalks {
        std::uint64_t left;
        bool overspent = false;
        bool moreBefore = false;
    };
    std::optional<EventWalks> event_;
    struct Change {
        Span span;
        std::optional<Named> before; // std::nullopt: the span was not there
    };
    std::vector<Change> changes_;
};

// Whether every occurrence of the rule falls on a weekday off the work week (BYDAY names only such days).
bool OffTheWeek(const icalrecurrencetype& rule, WorkWeek week) {
    if (rule.by_day[0] == ICAL_RECURRENCE_ARRAY_MAX)
        return false;
    for (std::size_t i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const int weekday = std::abs(rule.by_day[i]) % 8; // libical's: 1 Sunday to 7 Saturday
        if (weekday < 1 || week.test(static_cast<std::size_t>(IcalWeekdayIndex(weekday))))
            return false;
    }
    return true;
}

// A weekly rule's BYDAY with plain weekdays: RFC 5545 allows an ordinal ("+1MO") only in monthly and
// yearly rules, and other calendar programs read "+1MO" in a weekly one as every Monday (libical puts other
// days among them).
icalrecurrencetype WeekdaysOnly(icalrecurrencetype rule) {
    if (rule.freq != ICAL_WEEKLY_RECURRENCE)
        return rule;
    for (std::size_t i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        rule.by_day[i] = static_cast<short>(std::abs(rule.by_day[i]) % 8);
    return rule;
}

// The work of one step of a rule's walk: dearer where parts of the rule expand or filter each period.
std::uint64_t StepCost(const icalrecurrencetype& rule) {
    const bool parts =
        rule.by_day[0] != ICAL_RECURRENCE_ARRAY_MAX || rule.by_month_day[0] != ICAL_RECURRENCE_ARRAY_MAX ||
        rule.by_year_day[0] != ICAL_RECURRENCE_ARRAY_MAX || rule.by_week_no[0] != ICAL_RECURRENCE_ARRAY_MAX ||
        rule.by_month[0] != ICAL_RECURRENCE_ARRAY_MAX || rule.by_set_pos[0] != ICAL_RECURRENCE_ARRAY_MAX;
    return parts ? 4 : 1;
}

// The work of walking a counted rule over days before the span: a step for each of its periods (days,
// weeks, months or years), whether or not they hold an occurrence; but a rule with no parts has an
// occurrence in every period it steps to, and ends after COUNT of them.
std::uint64_t CountedWalkCost(const icalrecurrencetype& rule, DateValue days) {
    std::uint64_t periods = rule.freq == ICAL_DAILY_RECURRENCE     ? days
                            : rule.freq == ICAL_WEEKLY_RECURRENCE  ? days / 7
                            : rule.freq == ICAL_MONTHLY_RECURRENCE ? days / 28
                                                                   : days / 365;
    if (StepCost(rule) == 1 && rule.count > 0)
        periods = std::min(periods, std::uint64_t(rule.count));
    return (periods + 1) * StepCost(rule);
}

using Iterator = std::unique_ptr<icalrecur_iterator, void (*)(icalrecur_iterator*)>;

// The occurrences of a rule from DTSTART, the first of them no earlier than from, ascending.
class RuleOccurrences {
public:
    // A walk ends at the span's last day: libical would walk a rule without UNTIL to its last year. A
    // counted rule is walked from DTSTART, which collected must afford.
    RuleOccurrences(icalrecurrencetype rule, const icaltimetype& dtstart, DateValue startDay, DateValue from,
                    Collected& collected)
        : iterator_(nullptr, Ical().icalrecur_iterator_free), from_(from), collected_(collected),
          stepCost_(StepCost(rule)) {
        const std::optional<DateValue> until = DayOf(rule.until);
        if ((until && *until < from) || NeverMatches(rule))
            return;
        if (!until || *until > collected.last())
            rule.until = DateOf(collected.last());
        if (collected.walk() == RuleWalk::Own) {
            own_ = SimpleRule::Of(rule, startDay, from, DayOf(rule.until).value_or(collected.last()));
            if (own_)
                return; // counted or not, its walk starts at from
        }
        if (rule.count != 0 && from > startDay && !collected.afford(CountedWalkCost(rule, from - startDay)))
            return;
        iterator_.reset(Ical().icalrecur_iterator_new(rule, dtstart));
        if (iterator_ && from > startDay && rule.count == 0) // libical cannot start a counted rule later
            Ical().icalrecur_iterator_set_start(iterator_.get(), DateOf(from));
    }

    // Each step is paid for; a walk collected cannot afford ends.
    std::optional<DateValue> next() {
        if (own_)
            return collected_.afford(1) ? own_->next() : std::nullopt;
        while (iterator_ && collected_.afford(stepCost_)) {
            const std::optional<DateValue> day = DayOf(Ical().icalrecur_iterator_next(iterator_.get()));
            if (!day)
                iterator_.reset();
            else if (*day >= from_)
                return day;
        }
        return std::nullopt;
    }

private:
    Iterator iterator_;
    std::optional<SimpleRule> own_; // instead of libical's iterator
    DateValue from_;
    Collected& collected_;
    std::uint64_t stepCost_;
};

// The instances a series does not have on their own day: EXDATEs, the days of EXRULEs, the days its
// moved instances were moved from.
class Exclusions {
public:
    // moved: the days the series' moved instances left, shared by every master of the series (a file may
    // hold thousands of masters with one UID: the set is not copied for each).
    Exclusions(std::set<DateValue> days, const std::set<DateValue>* moved, std::vector<RuleOccurrences> rules)
        : days_(std::move(days)), moved_(moved), rules_(std::move(rules)), next_(rules_.size()) {
        for (std::size_t i = 0; i < rules_.size(); ++i)
            next_[i] = rules_[i].next();
    }

    // For days asked in ascending order.
    bool excludes(DateValue day) {
        if (days_.contains(day) || (moved_ && moved_->contains(day)))
            return true;
        bool excluded = false;
        for (std::size_t i = 0; i < rules_.size(); ++i) {
            while (next_[i] && *next_[i] < day)
                next_[i] = rules_[i].next();
            excluded = excluded || (next_[i] && *next_[i] == day);
        }
        return excluded;
    }

private:
    std::set<DateValue> days_;
    const std::set<DateValue>* moved_;
    std::vector<RuleOccurrences> rules_;
    std::vector<std::optional<DateValue>> next_;
};

// All properties of one kind of a component.
template <typename Each> void ForEachProperty(icalcomponent* component, icalproperty_kind kind, Each each) {
    const Libical& ical = Ical();
    for (icalproperty* property = ical.icalcomponent_get_first_property(component, kind); property;
         property = ical.icalcomponent_get_next_property(component, kind))
        each(property);
}

template <typename Each> void ForEachEvent(icalcomponent* root, Each each) {
    const Libical& ical = Ical();
    const auto events = [&](icalcomponent* calendar) {
        std::vector<icalcomponent*> found; // collected first: the component's own iterator is shared
        for (icalcomponent* event = ical.icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             event; event = ical.icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
            found.push_back(event);
        for (icalcomponent* event : found)
            each(event);
    };
    if (ical.icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        events(root);
        return;
    }
    std::vector<icalcomponent*> calendars;
    for (icalcomponent* calendar = ical.icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT);
         calendar; calendar = ical.icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
        calendars.push_back(calendar);
    for (icalcomponent* calendar : calendars)
        events(calendar);
}

bool HasCalendar(icalcomponent* root) {
    const Libical& ical = Ical();
    return ical.icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT ||
           (ical.icalcomponent_isa(root) == ICAL_XROOT_COMPONENT &&
            ical.icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT));
}

std::string UidOf(icalcomponent* event) {
    const char* uid = Ical().icalcomponent_get_uid(event);
    return uid ? uid : "";
}

// The days each series' moved instances were moved from, by the series' UID.
using MovedInstances = std::map<std::string, std::set<DateValue>>;

MovedInstances MovedFrom(icalcomponent* root) {
    MovedInstances moved;
    ForEachEvent(root, [&](icalcomponent* event) {
        if (const std::optional<DateValue> day = DayOf(Ical().icalcomponent_get_recurrenceid(event)))
            moved[UidOf(event)].insert(*day);
    });
    return moved;
}

// The work one event's walks may ask for: a fifth of a file's, far beyond what any real series needs.
constexpr std::uint64_t EventWork = 100'000;

// What became of one event, to say what the reading passed over.
struct EventSeen {
    enum class Kind { AllDay, Moved, Cancelled, Timed } kind = Kind::AllDay;
    DateValue startDay = 0;
    bool recurring = false;    // a rule or an RDATE
    bool offWeekRules = false; // rules of days off the work week only, not walked
    bool inSpan = false;       // an occurrence reached into the span
    bool onWeek = false;       // and held a day of the work week
    bool involved = false;     // its walks overspent their allowance
};

// The occurrences of an event read in each pass: first those on days written down (DTSTART, RDATE), which
// cost nothing to find and soon fill the collection; then its rules, each walked only as far as the days
// collected by then leave open.
enum class Pass { Days, Rules };

void ReadEvent(icalcomponent* event, std::size_t place, Pass pass, const MovedInstances& moved,
               Collected& collected, EventSeen& seen) {
    const Libical& ical = Ical();
    const bool movedInstance = !IsNullTime(ical.icalcomponent_get_recurrenceid(event));
    const auto passedOver = [&](EventSeen::Kind kind) {
        seen.kind = movedInstance ? EventSeen::Kind::Moved : kind;
    };
    if (ical.icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
        passedOver(EventSeen::Kind::Cancelled);
        return;
    }
    const icaltimetype dtstart = ical.icalcomponent_get_dtstart(event);
    const std::optional<DateValue> startDay = DayOf(dtstart);
    if (!dtstart.is_date || !startDay) {
        passedOver(EventSeen::Kind::Timed);
        return; // a time of day: an appointment, not a holiday
    }
    passedOver(EventSeen::Kind::AllDay);
    seen.startDay = *startDay;

    std::vector<icalrecurrencetype> rules, exrules;
    ForEachProperty(event, ICAL_RRULE_PROPERTY,
                    [&](icalproperty* p) { rules.push_back(WeekdaysOnly(ical.icalproperty_get_rrule(p))); });
    ForEachProperty(event, ICAL_EXRULE_PROPERTY, [&](icalproperty* p) {
        exrules.push_back(WeekdaysOnly(ical.icalproperty_get_exrule(p)));
    });
    if (std::ranges::any_of(rules, SubDaily) || std::ranges::any_of(exrules, SubDaily)) {
        passedOver(EventSeen::Kind::Timed); // more often than daily: times of day
        return;
    }
    seen.recurring = seen.recurring || !rules.empty();

    // DTEND (or DTSTART plus DURATION) is the day after an all-day event; without either, one day. An end
    // after 31.12.9999 reaches to the last day there is. Where an event gives both, DTEND counts, as other
    // calendar programs read it (libical then gives neither).
    icalproperty* end = ical.icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY);
    const icaltimetype dtend = end ? ical.icalproperty_get_dtend(end) : ical.icalcomponent_get_dtend(event);
    const std::optional<DateValue> endDay = dtend.year > 9999 ? MaxDateValue + 1 : DayOf(dtend);
    const DateValue length = endDay && *endDay > *startDay ? *endDay - *startDay : 1;
    // The earliest start of an occurrence that reaches into the span.
    const DateValue from = std::max(collected.first() - length + 1, MinDateValue);
    const std::string name = NameOf(ical.icalcomponent_get_summary(event));

    std::set<DateValue> excludedDays;
    ForEachProperty(event, ICAL_EXDATE_PROPERTY, [&](icalproperty* p) {
        if (const std::optional<DateValue> day = DayOf(ical.icalproperty_get_exdate(p)))
            excludedDays.insert(*day);
    });
    const std::set<DateValue>* movedFrom = nullptr;
    if (const auto series = moved.find(UidOf(event)); !movedInstance && series != moved.end())
        movedFrom = &series->second;
    const auto exclusions = [&] {
        std::vector<RuleOccurrences> excluding;
        for (const icalrecurrencetype& rule : exrules)
            excluding.emplace_back(rule, dtstart, *startDay, from, collected);
        return Exclusions(excludedDays, movedFrom, std::move(excluding));
    };

    // One ascending stream of starts: taken until no later start can add a day.
    const auto take = [&](auto nextStart) {
        Exclusions excluded = exclusions();
        while (const std::optional<DateValue> start = nextStart()) {
            if (*start > collected.last())
                return;
            if (*start < from || excluded.excludes(*start))
                continue;
            seen.inSpan = true;
            seen.onWeek = seen.onWeek || collected.onWeek(*start, length);
            const bool past = *start > collected.horizon();
            collected.occurrence(*start, length, place, name);
            if (past)
                return;
        }
    };

    if (pass == Pass::Rules) {
        for (const icalrecurrencetype& rule : rules) {
            if (length == 1 && OffTheWeek(rule, collected.week())) {
                seen.offWeekRules = true;
                continue; // a rule of weekends for a week of workdays: nothing to walk for
            }
            RuleOccurrences occurrences(rule, dtstart, *startDay, from, collected);
            take([&] { return occurrences.next(); });
        }
        return;
    }
    bool dtstartTaken = false;
    take([&]() -> std::optional<DateValue> {
        return std::exchange(dtstartTaken, true) ? std::nullopt : startDay;
    });
    std::vector<DateValue> rdates;
    ForEachProperty(event, ICAL_RDATE_PROPERTY, [&](icalproperty* p) {
        seen.recurring = true;
        const icaldatetimeperiodtype rdate = ical.icalproperty_get_rdate(p);
        if (IsNullTime(rdate.time) && !rdate.period.start.is_date)
            return; // a period from a time of day: an appointment, not a holiday
        const std::optional<DateValue> day = DayOf(IsNullTime(rdate.time) ? rdate.period.start : rdate.time);
        if (day && *day >= from && *day <= collected.last())
            rdates.push_back(*day);
    });
    std::ranges::sort(rdates);
    auto rdate = rdates.begin();
    take([&]() -> std::optional<DateValue> {
        return rdate == rdates.end() ? std::nullopt : std::optional(*rdate++);
    });
}

// What was passed over, by why.
PassedOver Tally(const std::vector<EventSeen>& seen, DateValue lastDay) {
    PassedOver passed;
    for (const EventSeen& event : seen) {
        switch (event.kind) {
        case EventSeen::Kind::Moved:
            continue; // its series' own
        case EventSeen::Kind::Cancelled:
            ++passed.cancelled;
            continue;
        case EventSeen::Kind::Timed:
            ++passed.timed;
            continue;
        case EventSeen::Kind::AllDay:
            break;
        }
        if (event.involved)
            ++passed.involved;
        else if (event.inSpan && !event.onWeek)
            ++passed.offWeek;
        else if (event.inSpan)
            continue; // read
        else if (event.startDay > lastDay)
            ++passed.later;
        else if (!event.recurring)
            ++passed.over;
        else if (event.offWeekRules)
            ++passed.offWeek;
        else
            ++passed.outside;
    }
    return passed;
}

} // namespace

bool LoadCalendarLibrary() {
    return Ical().complete();
}

namespace {

CalendarDays Read(std::string_view text, DateValue firstDay, DateValue lastDay, WorkWeek week,
                  CalendarParse parse, RuleWalk walk, Collect what) {
    const Libical& ical = Ical();
    CalendarDays result;
    if (!ical.complete()) {
        result.status = CalendarDays::Status::NoLibrary;
        return result;
    }
    // A UTF-8 byte-order mark, as Windows tools write one, is no part of the first line.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    SelectedText usable;
    if (parse == CalendarParse::Selected)
        usable = SelectedCalendarText(text);
    else if (NestedTooDeep(text))
        usable.found = SelectedText::Found::TooDeep;
    else
        usable = {SelectedText::Found::Calendar, WholeCalendarText(text)};
    if (usable.found != SelectedText::Found::Calendar) {
        result.status = usable.found == SelectedText::Found::TooDeep ? CalendarDays::Status::Unreadable
                                                                     : CalendarDays::Status::NotICalendar;
        return result;
    }
    std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> root(
        ical.icalparser_parse_string(usable.text.c_str()), ical.icalcomponent_free);
    if (!root || !HasCalendar(root.get())) {
        result.status = CalendarDays::Status::NotICalendar;
        return result;
    }
    firstDay = std::max(WholeDay(firstDay), MinDateValue);
    lastDay = std::min(WholeDay(lastDay), MaxDateValue);
    if (firstDay > lastDay || week.none())
        return result;
    const MovedInstances moved = MovedFrom(root.get());
    // Read twice only where an event found too involved in its rules had given days of its own before:
    // read again without it, so that none of its days is taken.
    std::vector<bool> excluded;
    for (;;) {
        Collected collected(firstDay, lastDay, week, walk, what);
        std::vector<EventSeen> seen;
        bool again = false;
        for (const Pass pass : {Pass::Days, Pass::Rules}) {
            std::size_t place = 0;
            ForEachEvent(root.get(), [&](icalcomponent* event) {
                if (pass == Pass::Days)
                    seen.push_back({.involved = place < excluded.size() && excluded[place]});
                EventSeen& eventSeen = seen[place];
                if (!eventSeen.involved) {
                    const bool before = eventSeen.inSpan;
                    collected.beginEvent(EventWork);
                    ReadEvent(event, place, pass, moved, collected, eventSeen);
                    if (!collected.endEvent()) {
                        eventSeen.involved = true;
                        again = again || before;
                    }
                }
                ++place;
            });
        }
        if (collected.overspent())
            return {CalendarDays::Status::Unreadable, {}, {}, false, {}};
        if (again && excluded.empty()) {
            for (const EventSeen& eventSeen : seen)
                excluded.push_back(eventSeen.involved);
            continue;
        }
        result = collected.result();
        result.passed = Tally(seen, lastDay);
        result.passed.timed += usable.timed;
        return result;
    }
}

} // namespace

CalendarDays ReadCalendarDays(std::string_view text, DateValue firstDay, DateValue lastDay, WorkWeek week,
                              CalendarParse parse, RuleWalk walk) {
    return Read(text, firstDay, lastDay, week, parse, walk, Collect::Days);
}

CalendarDays ReadCalendarPeriods(std::string_view text, DateValue firstDay, DateValue lastDay,
                                 CalendarParse parse) {
    return Read(text, firstDay, lastDay, WorkWeek().set(), parse, RuleWalk::Own, Collect::Periods);
}
