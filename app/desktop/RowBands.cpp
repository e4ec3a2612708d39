/*
 * Sorts a picture's rows by their alpha and joins neighbouring rows of one kind into bands that
 * cover it from top to bottom without gaps. The pixels are read under a surface lock. The count is
 * set only at the end, so a surface that cannot be read gives a count of zero.
 */
#include "app/desktop/RowBands.h"

#include <algorithm>

namespace app::desktop {
namespace {

using Kind = RowBands::Kind;

Kind RowKind(const Uint8* row, int width, Uint32 alphaMask) {
    bool clear = true, opaque = true;
    // One half-clear pixel rules out both kinds and ends the scan.
    for (int x = 0; x < width && (clear || opaque); ++x) {
        Uint32 pixel = 0;
        SDL_memcpy(&pixel, row + 4 * x, 4);
        const Uint32 alpha = pixel & alphaMask;
        clear = clear && alpha == 0;
        opaque = opaque && alpha == alphaMask;
    }
    return clear ? Kind::Clear : opaque ? Kind::Opaque : Kind::Mixed;
}

}  // namespace

RowBands FindRowBands(SDL_Surface& surface) {
    RowBands result;
    const SDL_PixelFormat& format = *surface.format;
    if (format.BytesPerPixel != 4 || format.Amask == 0 || SDL_HasColorKey(&surface) || surface.h <= 0) return result;
    if (SDL_LockSurface(&surface) != 0) return result;
    // Runs of rows of one kind, a thin clear or opaque run counted as mixed; past the last band
    // that fits, the rest is mixed.
    std::array<RowBands::Band, RowBands::kMaxBands>& bands = result.bands;
    int count = 0;
    int y = 0;
    while (y < surface.h) {
        const auto rowAt = [&](int row) { return static_cast<const Uint8*>(surface.pixels) + row * surface.pitch; };
        const Kind kind = RowKind(rowAt(y), surface.w, format.Amask);
        int end = y + 1;
        while (end < surface.h && RowKind(rowAt(end), surface.w, format.Amask) == kind) ++end;
        // Five clear rows above five mixed ones count as mixed, and the next turn extends that
        // band to [0, 10).
        const Kind counted = kind != Kind::Mixed && end - y < RowBands::kLeastRows ? Kind::Mixed : kind;
        if (count > 0 && bands[std::size_t(count - 1)].kind == counted) {
            bands[std::size_t(count - 1)].end = end;
        } else if (count == RowBands::kMaxBands - 1 && end < surface.h) {
            // Seven bands are stored and rows remain below this run: the eighth slot takes
            // everything from y down, so the array cannot overflow.
            bands[std::size_t(count++)] = {y, surface.h, Kind::Mixed};
            break;
        } else {
            bands[std::size_t(count++)] = {y, end, counted};
        }
        y = end;
    }
    SDL_UnlockSurface(&surface);
    result.count = count;
    return result;
}

}  // namespace app::desktop
