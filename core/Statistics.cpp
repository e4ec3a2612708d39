/*
 * Makes the strings and numbers of a statistics post: the hashed device id, the address, the form
 * fields, the date value and the event id. Nothing is sent or remembered here; each function works
 * from its arguments, apart from the clock and the system's random source. IsEventId and
 * EventIdMilliseconds read back the layout that NewEventId writes, so the three must change
 * together.
 */
#include "core/Statistics.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <array>
#include <cctype>
#include <ctime>
#include <random>

namespace core {
namespace {

constexpr char kHex[] = "0123456789abcdef";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for a negative char, which bytes beyond ASCII
    // can be.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// One getrandom call may deliver fewer bytes than asked for, hence the loop. On an error, an
// interrupted call included, the loop ends and random_device fills only the bytes still open.
void FillRandom(std::uint8_t* bytes, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const auto got = getrandom(bytes + filled, size - filled, 0);
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled == size) return;
    std::random_device entropy;
    for (std::size_t i = filled; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(entropy());
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::string GetDeviceIDSHA1(std::string_view deviceID) {
    // The parents' page finds the child by this id, so the salt is part of the format.
    const std::string salted = "VUMT" + std::string(deviceID);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest returns 1 on success; on failure the id is empty. A SHA-1 digest has 20 bytes, so
    // the result otherwise has 40 characters.
    if (EVP_Digest(salted.data(), salted.size(), digest, &length, EVP_sha1(), nullptr) != 1) return {};
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0F]);
    }
    return hex;
}

// The query is started here with its own question mark, so base must not bring a query or a
// fragment; StatisticsBaseProblem tests for that.
std::string StatisticsAddress(std::string_view base, std::string_view deviceId, std::string_view language,
                              std::string_view game) {
    std::string lower(language);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::string(base) + "?id=" + std::string(deviceId) + "&setLng=" + lower + "&game_id=" + std::string(game);
}

// Both divisions truncate, so the part below a second is lost. For 3661500 ms, seconds is 3661 and
// the result 3661000 + 3661 = 3664661.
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
    // Measured from the same whole second that the local time was broken down from, so the parts
    // add up to one moment.
    const auto fraction = std::chrono::duration_cast<std::chrono::milliseconds>(now - wholeSeconds);
    return std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) + std::chrono::seconds(local.tm_sec) +
           fraction;
}

engine::FormFields StatisticsForm(std::string_view category, std::string_view label, std::string_view eventName,
                                int measure, int level, long long date) {
    // These two categories carry no label, event name or level; what the caller passes for them is
    // dropped.
    if (EqualsIgnoringCase(category, "GameLaunched") || EqualsIgnoringCase(category, "TotalTime"))
        return {{"task", std::string(category)}, {"date", std::to_string(date)}, {"measure", std::to_string(measure)}};
    // The names shift by one here: label is posted as "action" and eventName as "label".
    return {{"task", std::string(category)},       {"action", std::string(label)},      {"label", std::string(eventName)},
            {"date", std::to_string(date)},        {"measure", std::to_string(measure)}, {"level", std::to_string(level)}};
}

std::string NewEventId(std::chrono::system_clock::time_point now) {
    const auto milliseconds = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
    std::array<std::uint8_t, 16> bytes{};
    // Stores the low 48 bits of the time, highest byte first: i = 0 shifts by 40, i = 5 by 0. Ids
    // from different milliseconds therefore sort by time, even as text.
    for (int i = 0; i < 6; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(milliseconds >> (40 - 8 * i));
    FillRandom(bytes.data() + 6, 10);
    bytes[6] = static_cast<std::uint8_t>(0x70 | (bytes[6] & 0x0F));  // version 7
    bytes[8] = static_cast<std::uint8_t>(0x80 | (bytes[8] & 0x3F));  // variant 10
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The dashes before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, where
        // IsEventId expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}

// Stricter than a general UUID test: upper-case hex digits are refused, and so are other versions
// and variants.
bool IsEventId(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash != (text[i] == '-')) return false;
        if (!dash && !IsHex(text[i])) return false;
    }
    // Position 14 holds the version digit. Position 19 starts with the variant bits 10, which
    // leaves only 8, 9, a and b.
    return text[14] == '7' && (text[19] == '8' || text[19] == '9' || text[19] == 'a' || text[19] == 'b');
}

// The first 13 characters are 12 hex digits and one dash, which is the whole 48-bit time. Digits
// are not checked, so the text should have passed IsEventId.
std::uint64_t EventIdMilliseconds(std::string_view eventId) {
    std::uint64_t milliseconds = 0;
    for (std::size_t i = 0; i < 13 && i < eventId.size(); ++i) {
        if (eventId[i] == '-') continue;
        const char c = eventId[i];
        milliseconds = milliseconds * 16 + static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return milliseconds;
}

std::string StatisticsBaseProblem(std::string_view base) {
    if (base.find('#') != std::string_view::npos) return "it has a fragment (#)";
    if (base.find('?') != std::string_view::npos) return "it has a query (?)";
    return {};
}

}  // namespace core
