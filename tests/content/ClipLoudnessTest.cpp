// Every voice clip of the built content is as loud as every other: none silent, none far from the
// one loudness tools/clips.sh brings them to. Loudness is measured here on its own, from the
// samples: the power of the clip's 50 ms blocks, gated like EBU R128 (blocks under -70 dBFS,
// then those 10 dB under the mean of the rest, left out), without its frequency weighting. The
// gate leaves a quiet rest out, so a clip is also held long enough: its 10 ms blocks within 20 dB
// of its loudest last as long as a short spoken sound (a 25 ms click passed for a loud "mmm").

#include "engine/audio/WavHeader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kTarget = -20;     // dBFS, the target of tools/clips.sh
constexpr double kTolerance = 1.5;  // dB either side
constexpr double kSilentBelow = -50;
constexpr double kShortestHeld = 0.075;  // seconds, as tools/clips.sh

fs::path BuiltContent() {
    const char* root = std::getenv("LEARNAPP_CONTENT");
    return root ? fs::path(root) : fs::path();
}

struct Level {
    double peak = -999;      // dBFS
    double loudness = -999;  // dBFS, gated
    double held = 0;         // seconds
};

double Decibels(double power) { return power > 0 ? 10 * std::log10(power) : -999; }

// The level of a 16-bit PCM WAV file; none when it is not one.
std::optional<Level> Measure(const fs::path& file, std::string& problem) {
    const auto header = engine::ReadWavHeader(file, problem);
    if (!header) return std::nullopt;
    if (header->encoding != 1 || header->bitsPerSample != 16 || header->channels != 1) {
        problem = "not 16-bit mono PCM";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(header->dataOffset));
    std::vector<std::int16_t> samples(header->dataBytes / 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));

    // The power of each block of `seconds`.
    const auto blockPowers = [&](double seconds) {
        const std::size_t block = static_cast<std::size_t>(header->sampleRate * seconds);
        std::vector<double> powers;
        double sum = 0;
        std::size_t inBlock = 0;
        for (const auto raw : samples) {
            const double sample = raw / 32768.0;
            sum += sample * sample;
            if (++inBlock == block) {
                powers.push_back(sum / static_cast<double>(inBlock));
                sum = 0;
                inBlock = 0;
            }
        }
        if (inBlock > 0) powers.push_back(sum / static_cast<double>(inBlock));
        return powers;
    };
    double peak = 0;
    for (const auto raw : samples) peak = std::max(peak, std::abs(raw / 32768.0));
    const auto powers = blockPowers(0.05);
    const auto small = blockPowers(0.01);
    const double loudest = small.empty() ? 0 : *std::max_element(small.begin(), small.end());
    const auto heldBlocks =
        loudest > 0 ? std::count_if(small.begin(), small.end(), [&](double power) { return power >= loudest * 0.01; }) : 0;

    double gate = 1e-7, mean = 0;
    for (int pass = 0; pass < 2; ++pass) {
        double total = 0;
        int count = 0;
        for (const double power : powers)
            if (power > gate) {
                total += power;
                ++count;
            }
        mean = count ? total / count : 0;
        gate = mean * 0.1;
    }
    return Level{Decibels(peak * peak), Decibels(mean), static_cast<double>(heldBlocks) * 0.01};
}

TEST(ClipLoudness, TheMeasureReadsAKnownToneAndSilence) {
    testing_support::TempDir dir;
    struct Case {
        const char* effect;
        double peak, loudness, held;
    } cases[] = {
        {"synth 1 sine 440 vol 0.1", -20.0, -23.0, 1.0},          // a sine's power is half its peak's square
        {"synth 1 sine 440 vol 0.1 pad 0 2", -20.0, -23.0, 1.0},  // silence after it does not count
        {"synth 1 sine 440 vol 0", -999, -999, 0},
        // A click: loud by the gate (the silence after it is left out), held for its 40 ms only.
        {"synth 0.04 sine 440 vol 0.1 pad 0 0.5", -20.0, -24.0, 0.04},
    };
    for (const auto& c : cases) {
        const auto file = dir / "tone.wav";
        const std::string command = "sox -D -n -r 22050 -c 1 -b 16 '" + file.string() + "' " + c.effect;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::string problem;
        const auto level = Measure(file, problem);
        ASSERT_TRUE(level) << problem;
        EXPECT_NEAR(level->peak, c.peak, 0.1) << c.effect;
        EXPECT_NEAR(level->loudness, c.loudness, 0.1) << c.effect;
        EXPECT_NEAR(level->held, c.held, 0.011) << c.effect;
    }
}

struct VoiceFolders {
    const char* language;
    int leastClips;  // both games' voice folders together
};

class ClipLoudness : public ::testing::TestWithParam<VoiceFolders> {};

TEST_P(ClipLoudness, NoVoiceClipIsSilentOffTheTargetOrAClick) {
    ASSERT_FALSE(BuiltContent().empty()) << "LEARNAPP_CONTENT is not set";
    const std::string language = GetParam().language;
    int clips = 0;
    double quietest = 0, loudest = -999;
    for (const char* game : {"Letterloop", "Numberloop"}) {
        const auto folder = BuiltContent() / "Audio" / game / language;
        ASSERT_TRUE(fs::is_directory(folder)) << folder.string();
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".wav") continue;
            ++clips;
            std::string problem;
            const auto level = Measure(entry.path(), problem);
            if (!level) {
                ADD_FAILURE() << entry.path().string() << ": " << problem;
                continue;
            }
            quietest = std::min(quietest, level->loudness);
            loudest = std::max(loudest, level->loudness);
            EXPECT_GE(level->loudness, kSilentBelow) << entry.path().string() << " is silent";
            EXPECT_NEAR(level->loudness, kTarget, kTolerance)
                << entry.path().string() << " is " << level->loudness << " dBFS loud (peak " << level->peak << ")";
            EXPECT_LE(level->peak, 0.0) << entry.path().string() << " clips";
            EXPECT_GE(level->held, kShortestHeld)
                << entry.path().string() << " holds its sound for " << level->held << " s only: a click";
        }
    }
    EXPECT_GE(clips, GetParam().leastClips) << language << ": fewer voice clips than the scripts hold";
    RecordProperty("quietest", std::to_string(quietest));
    RecordProperty("loudest", std::to_string(loudest));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ClipLoudness,
                         ::testing::Values(VoiceFolders{"EN", 150}, VoiceFolders{"FI", 200}, VoiceFolders{"RU", 200},
                                           VoiceFolders{"JA", 150}),
                         [](const auto& param) { return std::string(param.param.language); });

}  // namespace
