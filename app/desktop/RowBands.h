#pragma once
// A picture's rows as a few bands, each all clear, all opaque or mixed, found once when the
// picture is read. A copy of the picture skips its clear rows and copies its opaque ones without
// blending, which SDL's software renderer does several times faster, and what those cover is
// not drawn at all (DrawList): the game's hills and meadow are opaque but for their top edge.

#include <SDL.h>

#include <array>
#include <cstdint>

namespace app::desktop {

struct RowBands {
    enum class Kind : std::uint8_t { Clear, Opaque, Mixed };
    struct Band {
        int first = 0;  // rows [first, end) of the picture
        int end = 0;
        Kind kind = Kind::Mixed;
    };
    static constexpr int kMaxBands = 8;
    static constexpr int kLeastRows = 8;  // a thinner clear or opaque band is not worth a copy of its own

    std::array<Band, kMaxBands> bands{};
    int count = 0;  // none: not looked at (no alpha to read), drawn as one
};

// The bands of a 32-bit surface with alpha; none for other formats.
RowBands FindRowBands(SDL_Surface& surface);

}  // namespace app::desktop
