#pragma once
// A day of the calendar, as the rate prompt stores it ("MM/dd/yyyy").

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace services {

struct CalendarDate {
    std::chrono::year_month_day day;

    // The device's local date (the time of day dropped).
    static CalendarDate Today();
    // "MM/dd/yyyy" exactly (two-digit month and day, four-digit year); none for anything else
    // or a day the calendar does not have.
    static std::optional<CalendarDate> Parse(std::string_view text);
    std::string Format() const;
    CalendarDate PlusDays(int days) const;

    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

}  // namespace services
