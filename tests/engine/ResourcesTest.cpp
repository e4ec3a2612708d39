// Clips, atlases and pictures from real files in a temporary content folder.

#include "engine/io/Resources.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

using engine::Resources;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

// WAV numbers are stored low byte first: 22050 is hex 5622 and is written as 22 56.
void Put16(std::string& out, std::uint32_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8 & 0xFF);
}
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
// PNG numbers are stored high byte first, the reverse of the WAV helpers: 300 becomes 00 00 01 2C.
void PutBig32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char(v >> shift & 0xFF);
}

// The defaults describe a sound clip of half a second, 11025 frames at 22050 per second. A test
// names only the fields in which its clip differs.
struct WavLayout {
    int encoding = 1;
    int channels = 1;
    int sampleRate = 22050;
    int bits = 16;
    std::uint32_t frames = 11025;
    // Writes a frame size of 0 in the header, so a reader that divides by that field must work it
    // out from channels and bits instead.
    bool blockAlignLeftOut = false;
    std::string chunkBeforeFormat = "";  // a chunk of this tag and an odd size, to be skipped
    std::int64_t declaredData = -1;  // the data chunk's stated size; -1: the real one
};

std::string Wav(const WavLayout& layout) {
    // Bytes in one frame over all channels: two channels of 8 bits give 2 * 8 / 8 = 2.
    const int blockAlign = layout.channels * layout.bits / 8;
    std::string body = "WAVE";
    if (!layout.chunkBeforeFormat.empty()) {
        body += layout.chunkBeforeFormat;
        // The stated size leaves out the padding byte. A reader that skips 3 bytes instead of 4
        // lands on the padding and misses the format chunk.
        Put32(body, 3);
        body += "abc";
        body += '\0';  // padding to an even size
    }
    body += "fmt ";
    Put32(body, 16);
    Put16(body, layout.encoding);
    Put16(body, layout.channels);
    Put32(body, layout.sampleRate);
    Put32(body, layout.sampleRate * blockAlign);
    Put16(body, layout.blockAlignLeftOut ? 0 : blockAlign);
    Put16(body, layout.bits);
    const std::uint32_t bytes = layout.frames * blockAlign;
    body += "data";
    // Only the stated size changes; the samples written below keep their real number, so the
    // header can promise more than the file holds.
    Put32(body, layout.declaredData < 0 ? bytes : std::uint32_t(layout.declaredData));
    body += std::string(bytes, '\x01');
    std::string file = "RIFF";
    // Counts everything after this field. With the defaults that is 4 for WAVE, 24 for the format
    // chunk, 8 for the data header and 22050 of samples, 22086 in all.
    Put32(file, std::uint32_t(body.size()));
    return file + body;
}

// The start of a PNG file: signature and header chunk, which is all the size needs.
std::string Png(std::uint32_t width, std::uint32_t height) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    PutBig32(out, 13);
    out += "IHDR";
    PutBig32(out, width);
    PutBig32(out, height);
    // The length must be given, since these bytes contain zeros and a string built from the
    // pointer alone would end at the first one.
    out += std::string("\x08\x06\x00\x00\x00", 5);
    PutBig32(out, 0);  // CRC, not checked
    return out;
}

class ResourcesTest : public testing::Test {
protected:
    void Write(const std::string& relative, const std::string& bytes) {
        const auto path = content / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Must stay declared before resources, which is built from its path. Members are destroyed in
    // reverse order, so the folder also outlives the resources.
    TempDir content;
    Resources resources{content.path()};
};

TEST_F(ResourcesTest, AClipsLengthComesFromItsHeader) {
    struct Case {
        const char* label;
        WavLayout layout;
        double length;
    };
    // Length is frames divided by sample rate, for example 4410 / 44100 = 0.1. In the two streamed
    // cases the stated size is far beyond the file, so the length has to come from the bytes
    // present: 22050 bytes at 2 per frame are 11025 frames, or 0.5 seconds.
    const std::vector<Case> cases = {
        {"mono 16-bit", {}, 0.5},
        {"stereo 8-bit", {.channels = 2, .sampleRate = 8000, .bits = 8, .frames = 8000}, 1.0},
        {"float stereo", {.encoding = 3, .channels = 2, .sampleRate = 44100, .bits = 32, .frames = 4410}, 0.1},
        {"extensible", {.encoding = 0xFFFE, .sampleRate = 16000, .frames = 4000}, 0.25},
        {"a chunk before fmt", {.chunkBeforeFormat = "LIST"}, 0.5},
        {"no frame size", {.blockAlignLeftOut = true}, 0.5},
        {"streamed, size unknown", {.declaredData = 0xFFFFFFFF}, 0.5},
        {"streamed by espeak-ng", {.declaredData = 0x7FFFF000}, 0.5},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto name = "clip" + std::to_string(i);
        Write("Audio/Test/" + name + ".wav", Wav(cases[i].layout));
        LogCapture log;
        const auto* clip = resources.LoadClip("Audio/Test/" + name);
        ASSERT_NE(clip, nullptr) << cases[i].label;
        EXPECT_EQ(clip->name, name) << cases[i].label;
        EXPECT_NEAR(clip->length, cases[i].length, 1e-9) << cases[i].label;
        EXPECT_EQ(clip->file, content / ("Audio/Test/" + name + ".wav")) << cases[i].label;
        // An oversized length from a streaming writer is accepted without a line, unlike a clip
        // that breaks off before an ordinary stated size.
        EXPECT_TRUE(log.lines().empty()) << cases[i].label;
    }
}

TEST_F(ResourcesTest, AClipIsLoadedOnceAndItsPointerStays) {
    Write("Audio/Letterloop/SFX/pop.wav", Wav({}));
    const auto* first = resources.LoadClip("Audio/Letterloop/SFX/pop");
    ASSERT_NE(first, nullptr);
    // Twenty more clips make the cache grow after the first pointer was handed out. Storage that
    // moves its entries when it grows would leave that pointer dangling.
    for (int i = 0; i < 20; ++i) Write("Audio/Letterloop/SFX/other" + std::to_string(i) + ".wav", Wav({}));
    const auto all = resources.LoadAllClips("Audio/Letterloop/SFX");
    EXPECT_EQ(all.size(), 21u);
    // Clips come sorted by name, so pop follows other0 to other19 and is last.
    EXPECT_EQ(all.back(), first) << "the folder's clips are the cached ones";
    std::filesystem::remove(content / "Audio/Letterloop/SFX/pop.wav");
    EXPECT_EQ(resources.LoadClip("Audio/Letterloop/SFX/pop"), first) << "served from the cache";
    // A leading slash and the .wav ending are dropped from the path before the cache is searched.
    // With the file gone, a path treated as a different clip could not be loaded.
    EXPECT_EQ(resources.LoadClip("/Audio/Letterloop/SFX/pop.wav"), first);
    EXPECT_EQ(resources.LoadAllClips("Audio/Letterloop/SFX/").front(), resources.LoadClip("Audio/Letterloop/SFX/other0"));
}

TEST_F(ResourcesTest, LoadAllClipsLeavesOutDamagedFilesWithALineEach) {
    const auto good = Wav({});
    Write("Audio/Game/EN/a_EN.wav", good);
    Write("Audio/Game/EN/b_EN.wav", Wav({.sampleRate = 8000, .frames = 16000}));
    // The header made by Wav is 44 bytes long. Keeping 30 ends inside the format chunk, 6 ends
    // before the WAVE tag, and 36 keeps the whole format chunk but no data chunk.
    Write("Audio/Game/EN/cut_in_header_EN.wav", good.substr(0, 30));
    Write("Audio/Game/EN/too_short_EN.wav", good.substr(0, 6));
    Write("Audio/Game/EN/text_EN.wav", "this is not a sound");
    Write("Audio/Game/EN/no_data_EN.wav", good.substr(0, 44 - 8));
    Write("Audio/Game/EN/mp3_EN.wav", Wav({.encoding = 85}));
    Write("Audio/Game/EN/notes.txt", "ignored: not a clip");
    // Half of the 22094 bytes is 11047, which leaves 11003 bytes of samples after the header, or
    // about 0.25 seconds. The header still promises 22050, and that difference is what gets
    // logged.
    Write("Audio/Game/EN/cut_in_samples_EN.wav", good.substr(0, good.size() / 2));
    // A folder with a clip's ending is passed over silently: it is neither in the names nor in the
    // count of lines below.
    std::filesystem::create_directories(content / "Audio/Game/EN/folder.wav");

    LogCapture log;
    const auto clips = resources.LoadAllClips("Audio/Game/EN");
    std::vector<std::string> names;
    for (const auto* clip : clips) names.push_back(clip->name);
    EXPECT_EQ(names, (std::vector<std::string>{"a_EN", "b_EN", "cut_in_samples_EN"}));
    EXPECT_DOUBLE_EQ(clips[1]->length, 2.0);
    EXPECT_LT(clips[2]->length, 0.5) << "a clip broken off in its samples plays what is there";

    for (const char* skipped : {"cut_in_header_EN", "too_short_EN", "text_EN", "no_data_EN", "mp3_EN"})
        EXPECT_EQ(log.Count(std::string(skipped) + ".wav"), 1u) << skipped;
    EXPECT_EQ(log.Count("it is skipped"), 5u);
    EXPECT_EQ(log.Count("cut_in_samples_EN.wav is cut off"), 1u);
    // Five skipped files and one cut-off clip make six, so the text file and the folder added no
    // line.
    EXPECT_EQ(log.lines().size(), 6u);
    EXPECT_EQ(resources.LoadClip("Audio/Game/EN/text_EN"), nullptr);
}

// The clips the content pipeline made with espeak-ng and sox.
TEST(BuiltContent, EveryBuiltClipReadsWithoutALine) {
    const auto audio = testing_support::ContentRoot() / "Audio";
    if (!std::filesystem::is_directory(audio)) GTEST_SKIP() << "no built content at " << audio;
    Resources resources(testing_support::ContentRoot());
    std::size_t files = 0, clips = 0;
    LogCapture log;
    // The iterator does not yield the Audio folder itself, so the two counts match only when each
    // clip lies in a subfolder. They also rely on LoadAllClips staying within one folder, or
    // nested clips would be counted twice.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(audio)) {
        if (!entry.is_directory()) {
            files += entry.path().extension() == ".wav";
            continue;
        }
        const auto folder = std::filesystem::relative(entry.path(), testing_support::ContentRoot()).string();
        for (const auto* clip : resources.LoadAllClips(folder)) {
            EXPECT_GT(clip->length, 0) << clip->file;
            EXPECT_LT(clip->length, 600) << clip->file;
            ++clips;
        }
    }
    EXPECT_EQ(clips, files);
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(ResourcesTest, AMissingFolderOrClipIsOneLineAndNothing) {
    LogCapture log;
    EXPECT_TRUE(resources.LoadAllClips("Audio/Nowhere").empty());
    EXPECT_EQ(log.Count("Sound folder Audio/Nowhere not found"), 1u);
    EXPECT_EQ(resources.LoadClip("Audio/Nowhere/pop"), nullptr);
    EXPECT_EQ(log.Count("Sound clip Audio/Nowhere/pop not found"), 1u);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(ResourcesTest, AnAtlasFindsItsSpritesAndTheirPictureFiles) {
    // Only A gets a picture. B is registered without one and must still be found, with the size
    // given at registration.
    Write("pictures/Letters/A.png", Png(300, 300));
    const auto& atlas = resources.RegisterAtlas("Letters", {"A", "B"}, {200, 200});
    EXPECT_EQ(resources.Atlas("Letters"), &atlas);
    ASSERT_EQ(atlas.size(), 2u);

    const auto* a = resources.LoadSprite("Letters/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, atlas.GetSprite("A"));
    EXPECT_EQ(a->atlas, "Letters");
    EXPECT_EQ(a->picture, content / "pictures/Letters/A.png");
    const auto* b = atlas.GetSprite("B");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->picture.empty()) << "no picture file: drawn as its placeholder";
    EXPECT_EQ(b->size.x, 200);

    // The reference and the pointer to B taken earlier are used again below, so extending an atlas
    // must not rebuild it or move its sprites.
    resources.RegisterAtlas("Letters", {"C"}, {100, 100});
    EXPECT_EQ(atlas.size(), 3u) << "registering again extends the atlas";
    EXPECT_EQ(atlas.GetSprite("B"), b) << "and keeps the sprites it had where they were";

    LogCapture log;
    EXPECT_EQ(atlas.GetSprite("Z"), nullptr);
    EXPECT_EQ(log.Count("Sprite atlas Letters has no sprite Z"), 1u);
}

TEST_F(ResourcesTest, AnUnknownAtlasIsLoggedOnce) {
    LogCapture log;
    // The failed search is remembered: three requests give null each time but log a single line.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(resources.Atlas("TaskObjects"), nullptr);
    EXPECT_EQ(log.Count("Sprite atlas TaskObjects not found"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(ResourcesTest, ALoosePictureIsSizedFromItsFile) {
    Write("pictures/Backgrounds/sky.png", Png(640, 480));
    Write("pictures/Backgrounds/broken.png", "GIF89a, not a PNG at all");
    const auto* sky = resources.LoadSprite("Backgrounds/sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->name, "sky");
    EXPECT_EQ(sky->size.x, 640);
    EXPECT_EQ(sky->size.y, 480);
    EXPECT_EQ(resources.LoadSprite("Backgrounds/sky"), sky);

    LogCapture log;
    // A file that exists but cannot be read and a file that is absent both give null; only the log
    // line tells them apart.
    EXPECT_EQ(resources.LoadSprite("Backgrounds/broken"), nullptr);
    EXPECT_EQ(resources.LoadSprite("Backgrounds/missing"), nullptr);
    EXPECT_EQ(log.Count("broken.png is not a readable PNG file"), 1u);
    EXPECT_EQ(log.Count("Sprite Backgrounds/missing not found"), 1u);
}

}  // namespace
