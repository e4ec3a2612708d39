#pragma once
// A fingerprint of everything a frame draws: each drawn graphic's place in the window, picture,
// fill, colour and text, in drawing order, and the window's size. Two frames with the same
// fingerprint show the same pixels, so the second presents nothing (a 64-bit hash; a collision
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
        Bytes(bytes.data(), bytes.size());
    }
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof(T));
    }
    std::uint64_t value() const { return hash_; }

private:
    // Eight bytes a step (a frame hashes every drawn graphic's state and primitives twice).
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= 8; bytes += 8, size -= 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes, 8);
            Word(word);
        }
        if (size == 0) return;
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes, size);
        Word(tail ^ (std::uint64_t(size) << 56));
    }
    void Word(std::uint64_t word) {
        hash_ = (hash_ ^ word) * 0x9e3779b97f4a7c15ull;
        hash_ ^= hash_ >> 29;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace app::desktop
