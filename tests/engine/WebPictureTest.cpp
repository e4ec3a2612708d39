/*
 * Makes PNG and JPEG pictures in memory, serves them from a loopback server and checks what the
 * engine's web client turns them into: a sprite with the right size and pixels, or a failure with
 * a reason. The PictureServer fixture ties this together through its map of files, which the
 * server's handler looks up by name at each request, so a test fills the map before it calls
 * Fetch. Fetch then steps frames until the callback has delivered the result. The decoder tests at
 * the end leave out the network and call DecodePicture directly to probe its size limits.
 */
#include "engine/io/PictureDecoder.h"
#include "engine/net/Web.h"

#include "tests/support/BlackPng.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using engine::WebRequest;
using engine::WebResult;
using testing_support::LoopbackServer;
using testing_support::StepUntil;
using testing_support::TestWorld;

namespace {

// A width x height picture whose pixel (x, y) is (10x, 20y, 77, 200).
std::vector<std::uint8_t> Gradient(int width, int height) {
    // The casts wrap, so x = 26 gives 260 - 256 = 4. The sizes compared pixel by pixel stay below
    // that, and an alpha other than 255 shows whether transparency survives the trip.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba.insert(rgba.end(), {std::uint8_t(10 * x), std::uint8_t(20 * y), 77, 200});
    return rgba;
}

std::string Png(int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    const auto rgba = Gradient(width, height);
    png_alloc_size_t size = 0;
    // Called without a buffer, libpng only works out the size needed; the second call writes the
    // picture. The row stride of 0 stands for tightly packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
    // The second call stores the number of bytes it really wrote, so the string is trimmed to
    // match.
    bytes.resize(size);
    return bytes;
}

std::string Jpeg(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and replaces it as the picture grows. The
    // pointer and size are final only after jpeg_finish_compress, and the caller has to free the
    // memory.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that has to be set before this call, and
    // the quality after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(std::size_t(width) * 3);
    // Every row is this one colour, so lossy compression has hardly anything to distort and the
    // test can compare with a small tolerance.
    for (int x = 0; x < width; ++x) row[3 * x] = 200, row[3 * x + 1] = 40, row[3 * x + 2] = 90;
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}


class PictureServer : public ::testing::Test {
protected:
    void SetUp() override {
        server.http.Get(R"(/(\w+)\.(\w+))", [this](const httplib::Request& request, httplib::Response& r) {
            const auto found = files.find(request.matches[1].str() + "." + request.matches[2].str());
            if (found == files.end()) {
                r.status = 404;
                return;
            }
            r.set_content(found->second, "application/octet-stream");  // the bytes tell the kind, not the type
        });
        server.Start();
    }

    // An empty result means that no answer came while frames were stepped, which is why the tests
    // assert on it before they look inside.
    std::optional<WebResult> Fetch(const std::string& name) {
        std::optional<WebResult> got;
        world->web().Send(WebRequest::GetPicture(server.Url("/" + name)), [&](const WebResult& r) { got = r; });
        StepUntil([&] { world.Frame(); }, [&] { return got.has_value(); });
        return got;
    }

    std::map<std::string, std::string> files;
    LoopbackServer server;
    // Members are destroyed in reverse order: the engine ends first, then the server, and the map
    // its handler reads goes last.
    TestWorld world;
};

TEST_F(PictureServer, APngArrivesAsASpriteOfItsSizeWithItsPixels) {
    files["ad.png"] = Png(5, 3);
    const auto result = Fetch("ad.png");
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->ok()) << result->error;
    ASSERT_TRUE(result->sprite);
    EXPECT_EQ(result->sprite->size.x, 5);
    EXPECT_EQ(result->sprite->size.y, 3);
    EXPECT_EQ(result->sprite->name, server.Url("/ad.png"));
    ASSERT_TRUE(result->sprite->pixels);
    EXPECT_EQ(result->sprite->pixels->rgba, Gradient(5, 3));
}

TEST_F(PictureServer, AJpegArrivesAsASpriteOfItsSize) {
    files["ad.jpg"] = Jpeg(16, 9);
    const auto result = Fetch("ad.jpg");
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->ok()) << result->error;
    ASSERT_TRUE(result->sprite);
    const auto& pixels = *result->sprite->pixels;
    EXPECT_EQ(pixels.width, 16);
    EXPECT_EQ(pixels.height, 9);
    ASSERT_EQ(pixels.rgba.size(), 16u * 9u * 4u);
    EXPECT_NEAR(pixels.rgba[0], 200, 4);
    EXPECT_NEAR(pixels.rgba[1], 40, 4);
    EXPECT_NEAR(pixels.rgba[2], 90, 4);
    // JPEG carries no alpha, so the decoder has to fill in full opacity.
    EXPECT_EQ(pixels.rgba[3], 255);
}

TEST_F(PictureServer, AnAnswerThatIsNoReadablePictureFails) {
    const auto png = Png(4, 4);
    const auto jpeg = Jpeg(8, 8);
    files["text.png"] = "<html>not a picture</html>";
    files["cut.png"] = png.substr(0, png.size() / 2);
    files["cut.jpg"] = jpeg.substr(0, 40);
    files["empty.png"] = "";
    for (const auto& [name, bytes] : files) {
        const auto result = Fetch(name);
        ASSERT_TRUE(result) << name;
        EXPECT_FALSE(result->ok()) << name;
        EXPECT_FALSE(result->sprite) << name;
        // The download itself succeeded, so the status stays 200 and only the error text tells
        // that the bytes were no picture.
        EXPECT_EQ(result->status, 200) << name;
        EXPECT_NE(result->error.find("picture"), std::string::npos) << name << ": " << result->error;
    }
}

// What a picture costs is its pixels: a small file of many pixels is refused before decoding.
TEST(PictureDecoder, RefusesMorePixelsInAllThanItReads) {
    struct Case {
        int width, height;
        bool read;
    };
    // The largest total read here is 8192 x 2048 = 16777216 pixels. 4097 x 4096 = 16781312 is
    // already refused although both of its sides are shorter than 8192, so it is the product that
    // counts.
    const Case cases[] = {{8192, 8192, false}, {8192, 2049, false}, {4097, 4096, false}, {8192, 2048, true}, {8192, 16, true}};
    for (const auto& c : cases) {
        const auto bytes = testing_support::BlackPng(c.width, c.height);
        ASSERT_LT(bytes.size(), 300u << 10) << c.width << "x" << c.height;
        std::string error;
        const auto pixels = engine::DecodePicture(bytes, error);
        EXPECT_EQ(pixels != nullptr, c.read) << c.width << "x" << c.height << ": " << error;
        if (!c.read) {
            EXPECT_NE(error.find("pixels in all"), std::string::npos) << error;
        }
        if (pixels) {
            EXPECT_EQ(pixels->rgba.size(), std::size_t(c.width) * std::size_t(c.height) * 4);
        }
    }
}

TEST(PictureDecoder, RefusesPicturesWiderThanItReads) {
    std::string error;
    // One row high, this picture has few pixels in all, so only its width can be the reason for
    // the refusal.
    EXPECT_FALSE(engine::DecodePicture(Png(engine::kLargestPictureSide + 1, 1), error));
    EXPECT_NE(error.find("at most"), std::string::npos) << error;
    EXPECT_TRUE(engine::DecodePicture(Png(engine::kLargestPictureSide, 1), error));
}

}  // namespace
