// Downloaded pictures (PNG, JPEG). A picture is decoded whole or refused with a reason; what
// decodes is within the side and pixel-count bounds (an 8192 x 8192 PNG of a few kilobytes
// would cost a quarter of a gigabyte) and its pixels fill exactly width x height x 4 bytes.

#include "engine/io/PictureDecoder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto pixels = engine::DecodePicture(fuzz::Text(data, size), error);
    if (!pixels) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(pixels->width > 0 && pixels->height > 0);
    FUZZ_CHECK(pixels->width <= engine::kLargestPictureSide && pixels->height <= engine::kLargestPictureSide);
    FUZZ_CHECK(static_cast<long long>(pixels->width) * pixels->height <= engine::kMostPicturePixels);
    FUZZ_CHECK(pixels->rgba.size() == static_cast<std::size_t>(pixels->width) * pixels->height * 4);
    return 0;
}
