// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarFile: libical parses the text and expands the recurrences; it is loaded when a calendar file is
// first read (it brings ICU and GLib along, which the start has no use for).
#include "desktop/CalendarFile.h"

#include "core/FRU_Date.h"
#include "desktop/LoadedLibrary.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <libical/ical.h>
#include <optional>

using namespace std::chrono;

namespace {

struct Libical {
    LoadedLibrary library{"libical.so.3"};
    decltype(icalparser_parse_string)* parse =
        library.function<decltype(icalparser_parse_string)>("icalparser_parse_string");
    decltype(icalcomponent_isa)* isa = library.function<decltype(icalcomponent_isa)>("icalcomponent_isa");
    decltype(icalcomponent_get_first_component)* first =
        library.function<decltype(icalcomponent_get_first_component)>("icalcomponent_get_first_component");
    decltype(icalcomponent_get_next_component)* next =
        library.function<decltype(icalcomponent_get_next_component)>("icalcomponent_get_next_component");
    decltype(icalcomponent_get_dtstart)* dtstart =
        library.function<decltype(icalcomponent_get_dtstart)>("icalcomponent_get_dtstart");
    decltype(icalcomponent_get_dtend)* dtend =
        library.function<decltype(icalcomponent_get_dtend)>("icalcomponent_get_dtend");
    decltype(icalcomponent_get_summary)* summary =
        library.function<decltype(icalcomponent_get_summary)>("icalcomponent_get_summary");
    decltype(icalcomponent_get_first_property)* firstProperty =
        library.function<decltype(icalcomponent_get_first_property)>("icalcomponent_get_first_property");
    decltype(icalproperty_get_rrule)* rrule =
        library.function<decltype(icalproperty_get_rrule)>("icalproperty_get_rrule");
    decltype(icalcomponent_foreach_recurrence)* eachRecurrence =
        library.function<decltype(icalcomponent_foreach_recurrence)>("icalcomponent_foreach_recurrence");
    decltype(icalcomponent_free)* free = library.function<decltype(icalcomponent_free)>("icalcomponent_free");

    bool complete() const {
        return parse && isa && first && next && dtstart && dtend && summary && firstProperty && rrule &&
               eachRecurrence && free;
    }
};

icaltimetype DateOf(DateValue value) {
    const year_month_day day(ToSysDays(WholeDay(value)));
    icaltimetype time = ICALTIMETYPE_INITIALIZER;
    time.year = static_cast<int>(day.year());
    time.month = static_cast<int>(static_cast<unsigned>(day.month()));
    time.day = static_cast<int>(static_cast<unsigned>(day.day()));
    time.is_date = 1;
    return time;
}

std::optional<DateValue> DayOf(const icaltimetype& time) {
    const year_month_day day = year(time.year) / month(static_cast<unsigned>(time.month)) /
                               std::chrono::day(static_cast<unsigned>(time.day));
    if (!day.ok())
        return std::nullopt;
    return ToDateValue(day);
}

struct Collecting {
    std::vector<FeiertagEntry>* days;
    std::string name;
    int length; // days of each occurrence
    DateValue first, last;
};

// One occurrence: its first day, from the span's start (UTC midnight of a date), and the days after it
// that the event lasts.
void Occurrence(icalcomponent*, icaltime_span* span, void* data) {
    auto& collecting = *static_cast<Collecting*>(data);
    const DateValue start = ToDateValue(floor<days>(system_clock::from_time_t(span->start)));
    for (int i = 0; i < collecting.length; ++i) {
        const DateValue day = start + i;
        if (day >= collecting.first && day <= collecting.last)
            collecting.days->push_back({collecting.name, day});
    }
}

} // namespace

CalendarDays ReadCalendarDays(const QByteArray& text, DateValue firstDay, DateValue lastDay) {
    static const Libical ical;
    CalendarDays result;
    if (!ical.complete()) {
        result.status = CalendarDays::Status::NoLibrary;
        return result;
    }
    icalcomponent* calendar = ical.parse(text.constData());
    if (!calendar || ical.isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
        if (calendar)
            ical.free(calendar);
        result.status = CalendarDays::Status::NotICalendar;
        return result;
    }
    if (firstDay <= lastDay) {
        for (icalcomponent* event = ical.first(calendar, ICAL_VEVENT_COMPONENT); event;
             event = ical.next(calendar, ICAL_VEVENT_COMPONENT)) {
            const icaltimetype start = ical.dtstart(event);
            if (!start.is_date)
                continue; // a time of day: an appointment, not a holiday
            if (icalproperty* rule = ical.firstProperty(event, ICAL_RRULE_PROPERTY);
                rule && ical.rrule(rule).freq < ICAL_DAILY_RECURRENCE)
                continue;
            // DTEND (or DTSTART plus DURATION) is the day after an all-day event; without either, one day.
            const std::optional<DateValue> startDay = DayOf(start), endDay = DayOf(ical.dtend(event));
            if (!startDay)
                continue;
            const int length =
                endDay && *endDay > *startDay ? static_cast<int>(std::min(*endDay - *startDay, 366.0)) : 1;
            const char* summary = ical.summary(event);
            Collecting collecting{&result.days, summary ? summary : "", length, firstDay, lastDay};
            ical.eachRecurrence(event, DateOf(firstDay), DateOf(lastDay + 1), Occurrence, &collecting);
        }
    }
    ical.free(calendar);
    return result;
}
