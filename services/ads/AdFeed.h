#pragma once
// The cross-promotion feed the splash downloads (dynamic[B]_<lang>.ads): a JSON object of four
// store lists of records. It comes from a server, so it is read as outside JSON (the common
// depth bound) and every field is checked for its kind before it is used.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// One record of the feed; the four store lists share its shape.
struct AdRecord {
    std::string id;
    std::string img;
    bool feature = false;
    std::uint32_t crc = 0;
};

struct AdFeed {
    std::vector<AdRecord> iphone, ipad, play, amazon;
};

// The feed, or none with the reason (not JSON, nested too deep, not an object, a list or field
// of a wrong kind, a crc beyond 32 bits).
std::optional<AdFeed> ParseAdFeed(std::string_view text, std::string& error);

}  // namespace services
