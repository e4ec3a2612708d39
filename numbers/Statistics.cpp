/*
 * Builds the parts of a statistics post: the hashed device id, the address, the time value and the
 * form fields. The functions share no state; the time of day from LocalTimeOfDay is meant to pass
 * through DateValue before it enters the form.
 */
#include "numbers/Statistics.h"

#include <openssl/evp.h>

#include <cctype>
#include <ctime>

namespace numbers {
namespace {

// The casts to unsigned char are needed because tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

std::string GetDeviceIDSHA1(std::string_view deviceID) {
    // The parents' page finds the child by this id, so the salt is part of the format.
    const std::string salted = "VUMT" + std::string(deviceID);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // If hashing fails the id is an empty string, so callers can tell it from a real one, which
    // has 40 digits.
    if (EVP_Digest(salted.data(), salted.size(), digest, &length, EVP_sha1(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so that byte 0xA7 becomes "a7" and a leading zero is kept.
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0F]);
    }
    return hex;
}

std::string StatisticsAddress(std::string_view base, std::string_view deviceId, std::string_view language) {
    std::string lower(language);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::string(base) + "?id=" + std::string(deviceId) + "&setLng=" + lower + "&game_id=math";
}

// For 3,661,500 ms the whole seconds are 3661, and the result is 3,661,000 + 3661 = 3,664,661. The
// half second is dropped by the integer division.
long long DateValue(std::chrono::milliseconds sinceLocalMidnight) {
    const long long milliseconds = sinceLocalMidnight.count();
    const long long seconds = milliseconds / 1000;
    return seconds * 1000 + milliseconds / 1000;
}

std::chrono::milliseconds LocalTimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto wholeSeconds = std::chrono::system_clock::from_time_t(seconds);
    // std::tm holds whole seconds only, so the milliseconds come from the difference to the same
    // instant as a time_t. At 10:15:30.250 the sum is 36,930,250 ms.
    const auto fraction = std::chrono::duration_cast<std::chrono::milliseconds>(now - wholeSeconds);
    return std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) + std::chrono::seconds(local.tm_sec) +
           fraction;
}

engine::FormFields StatisticsForm(std::string_view category, std::string_view label, std::string_view eventName,
                                int measure, int level, long long date) {
    // The category is sent in the spelling it came in, although it is matched in any letter case.
    // Label, event name and level are dropped here.
    if (EqualsIgnoringCase(category, "GameLaunched") || EqualsIgnoringCase(category, "TotalTime"))
        return {{"task", std::string(category)}, {"date", std::to_string(date)}, {"measure", std::to_string(measure)}};
    // The names shift by one: the label goes out as "action" and the event name as "label".
    return {{"task", std::string(category)},       {"action", std::string(label)},      {"label", std::string(eventName)},
            {"date", std::to_string(date)},        {"measure", std::to_string(measure)}, {"level", std::to_string(level)}};
}

}  // namespace numbers
