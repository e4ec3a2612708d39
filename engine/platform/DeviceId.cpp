/*
 * An install's id is read from its folder, checked for shape and replaced when absent or damaged.
 * KeptDeviceId ties the steps together and writes only when the caller allows it; otherwise a new
 * id lives for this run alone.
 */
#include "engine/platform/DeviceId.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Log.h"

#include <sys/random.h>

#include <array>
#include <cstdint>
#include <random>

namespace engine {
namespace {

constexpr std::size_t kIdBytes = 16;

}  // namespace

std::string NewDeviceId() {
    std::array<std::uint8_t, kIdBytes> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const auto got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled < bytes.size()) {
        // If getrandom fails part way, all 16 bytes are drawn anew, not just the missing ones.
        std::random_device entropy;
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(entropy());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(kIdBytes * 2);
    for (const auto byte : bytes) {
        // The high half comes first: byte 0xA7 becomes "a7", so 16 bytes give 32 digits.
        id.push_back(kHex[byte >> 4]);
        id.push_back(kHex[byte & 0x0F]);
    }
    return id;
}

bool IsDeviceId(std::string_view text) {
    if (text.size() != kIdBytes * 2) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string KeptDeviceId(const std::filesystem::path& folder, bool writable) {
    const auto file = folder / kDeviceIdFile;
    const auto read = ReadStoreFile(file, 256);
    if (read.status == StoreFileRead::Status::Refused) {
        LogError("The device id {} is not read ({}); this run has an id of its own", file.string(), read.problem);
        return NewDeviceId();
    }
    if (read.status == StoreFileRead::Status::Read) {
        std::string_view kept = read.text;
        // The file is written with one newline after the id, so 33 characters come down to the 32
        // that IsDeviceId demands.
        if (!kept.empty() && kept.back() == '\n') kept.remove_suffix(1);
        if (IsDeviceId(kept)) return std::string(kept);
        if (!writable) return NewDeviceId();
        const auto copy = SetAside(file, read.text);
        LogError("The device id {} is damaged; {}; a new id is made", file.string(),
                 copy ? "it is kept as " + copy->string() : std::string("no copy of it could be kept"));
        // Without a copy the damaged file is not overwritten, and the new id is not stored.
        if (!copy) return NewDeviceId();
    }
    auto id = NewDeviceId();
    if (writable) WriteFileAtomically(file, id + "\n");
    return id;
}

}  // namespace engine
