/*
 * Converts between the local clock, a fixed ten-character text and a calendar day. Parse accepts
 * what Format writes for four-digit years, and PlusDays does its arithmetic on a serial day count.
 */
#include "services/rating/CalendarDate.h"

#include <cctype>
#include <ctime>
#include <fmt/format.h>

namespace services {

CalendarDate CalendarDate::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and January.
    return {std::chrono::year{local.tm_year + 1900} / std::chrono::month{unsigned(local.tm_mon + 1)} /
            std::chrono::day{unsigned(local.tm_mday)}};
}

std::optional<CalendarDate> CalendarDate::Parse(std::string_view text) {
    // The length is tested first, which keeps the fixed indices here and in number within the
    // text.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t length) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto month = number(0, 2), day = number(3, 2), year = number(6, 4);
    if (!month || !day || !year) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year} / std::chrono::month{unsigned(*month)} /
                                           std::chrono::day{unsigned(*day)}};
    // Digits in the right places are not enough: "02/30/2024" gets this far and is refused here.
    if (!date.ok()) return std::nullopt;
    return CalendarDate{date};
}

std::string CalendarDate::Format() const {
    return fmt::format("{:02}/{:02}/{:04}", unsigned(day.month()), unsigned(day.day()), int(day.year()));
}

CalendarDate CalendarDate::PlusDays(int days) const {
    // Going through sys_days carries over month ends: 01/30/2024 plus 3 days is 02/02/2024.
    return {std::chrono::year_month_day{std::chrono::sys_days{day} + std::chrono::days{days}}};
}

}  // namespace services
