/*
 * Turns the bytes of a PNG or JPEG picture into rows of RGBA pixels, four bytes each.
 * DecodePicture picks the decoder from the opening bytes. Both decoders read the header first,
 * pass its size through SideOk and only then allocate the pixels, so a header announcing a huge
 * picture costs no memory for them. Refusals and decoding faults come back as a null pointer with
 * a sentence in error.
 */
#include "engine/io/PictureDecoder.h"

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace engine {
namespace {

bool SideOk(long width, long height, std::string& error) {
    if (width <= 0 || height <= 0 || width > kLargestPictureSide || height > kLargestPictureSide) {
        error = fmt::format("The picture is {} x {} pixels; at most {} a side are read", width, height, kLargestPictureSide);
        return false;
    }
    // Two sides that each pass may still make too large an area. The cast comes before the
    // multiplication so that the product is computed in long long.
    if (static_cast<long long>(width) * height > kMostPicturePixels) {
        error = fmt::format("The picture is {} x {} pixels; at most {} pixels in all are read", width, height,
                            kMostPicturePixels);
        return false;
    }
    return true;
}

std::shared_ptr<const Pixels> DecodePng(std::string_view bytes, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = fmt::format("The PNG picture cannot be read: {}", image.message);
        return nullptr;
    }
    // Giving up between the two libpng calls means freeing the read state here.
    if (!SideOk(image.width, image.height, error)) {
        png_image_free(&image);
        return nullptr;
    }
    // Set before the resize, because PNG_IMAGE_SIZE depends on the format: 10 x 5 pixels in RGBA
    // take 200 bytes.
    image.format = PNG_FORMAT_RGBA;
    auto pixels = std::make_shared<Pixels>();
    pixels->width = static_cast<int>(image.width);
    pixels->height = static_cast<int>(image.height);
    pixels->rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels->rgba.data(), 0, nullptr)) {
        error = fmt::format("The PNG picture cannot be read: {}", image.message);
        png_image_free(&image);
        return nullptr;
    }
    return pixels;
}

// libjpeg reports a fatal fault through error_exit, which must not return: it jumps back.
struct JpegErrors {
    // Must stay the first member: OnJpegError casts libjpeg's pointer to it back to the whole
    // struct.
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    // Formatted before the jump, while the decoder still holds the details of the fault.
    info->err->format_message(info, errors->message);
    std::longjmp(errors->back, 1);
}

// Only plain data lives across the jump: the decoder state and a buffer owned outside.
bool DecodeJpegInto(std::string_view bytes, Pixels& pixels, std::string& error) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.output_message = [](j_common_ptr) {};  // warnings stay quiet
    // Returns 0 when first set, and 1 when OnJpegError jumps back. It has to be in place before
    // the first decoder call that can fail; as info starts zeroed, destroying it works even if
    // creation failed.
    if (setjmp(errors.back)) {
        error = fmt::format("The JPEG picture cannot be read: {}", errors.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!SideOk(static_cast<long>(info.image_width), static_cast<long>(info.image_height), error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Goes between the header, which sets a default colour space, and the start, which fixes the
    // output.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    pixels.width = static_cast<int>(info.output_width);
    pixels.height = static_cast<int>(info.output_height);
    pixels.rgba.resize(std::size_t(pixels.width) * std::size_t(pixels.height) * 4);
    while (info.output_scanline < info.output_height) {
        // Rows are packed: at width 100, scanline 2 starts at byte 800. The read advances
        // output_scanline, which is what ends the loop.
        JSAMPROW row = pixels.rgba.data() + std::size_t(info.output_scanline) * std::size_t(pixels.width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::shared_ptr<const Pixels> DecodePicture(std::string_view bytes, std::string& error) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return DecodePng(bytes, error);
    if (bytes.starts_with("\xFF\xD8\xFF")) {
        auto pixels = std::make_shared<Pixels>();
        // On failure the partly filled pixels go with the local pointer.
        if (!DecodeJpegInto(bytes, *pixels, error)) return nullptr;
        return pixels;
    }
    error = "The answer is not a PNG or JPEG picture";
    return nullptr;
}

}  // namespace engine
