#pragma once
// A fingerprint of everything a frame draws: each drawn graphic's place in the window, picture,
// fill, colour and text, in drawing order, and the window's size. Two frames with the same
// fingerprint show the same pixels, so the second presents nothing (64-bit FNV-1a; a collision
// would cost one frame that is not drawn until the next change).

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <string_view>

namespace app::desktop {

class DrawnState {
public:
    void Add(std::string_view bytes) {
        Add(bytes.size());
        for (const char c : bytes) Byte(static_cast<unsigned char>(c));
    }
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char b : bytes) Byte(b);
    }
    std::uint64_t value() const { return hash_; }

private:
    void Byte(unsigned char b) { hash_ = (hash_ ^ b) * 0x100000001b3ull; }
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace app::desktop
