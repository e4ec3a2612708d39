#pragma once
// Reads a PNG or JPEG picture from memory into RGBA pixels (libpng, libjpeg), for downloaded
// pictures. The kind is told by the first bytes, not by a name or a header of the answer.

#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Pictures wider or taller than this, or of more pixels than this in all, are refused before
// they are decoded: a few hundred compressed bytes can describe a picture whose pixels fill
// gigabytes. 4096 x 4096 is 64 MiB of RGBA.
inline constexpr int kLargestPictureSide = 8192;
inline constexpr long long kMostPicturePixels = 4096LL * 4096LL;

// The pixels, or null with the reason in `error`.
std::shared_ptr<const Pixels> DecodePicture(std::string_view bytes, std::string& error);

}  // namespace engine
