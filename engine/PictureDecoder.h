#pragma once
// Reads a PNG or JPEG picture from memory into RGBA pixels (libpng, libjpeg), for downloaded
// pictures. The kind is told by the first bytes, not by a name or a header of the answer.

#include "engine/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Pictures wider or taller than this are refused rather than decoded.
inline constexpr int kLargestPictureSide = 8192;

// The pixels, or null with the reason in `error`.
std::shared_ptr<const Pixels> DecodePicture(std::string_view bytes, std::string& error);

}  // namespace engine
