#pragma once
// The header of a RIFF WAVE file: enough to know a clip's length without reading its samples,
// and where the samples are for the sound device.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct WavHeader {
    int encoding = 0;  // 1 integer PCM, 3 IEEE float, 0xFFFE extensible
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;  // bytes per frame (one sample of every channel)
    std::uint64_t dataOffset = 0;
    std::uint64_t dataBytes = 0;

    double length() const;  // seconds
};

// Walks the file's chunks (in any order, unknown ones skipped) for "fmt " and "data". A data
// size that runs past the end of the file (a streamed or cut-off recording) counts what is
// there. On a damaged or non-WAVE file returns none and says why in problem.
std::optional<WavHeader> ReadWavHeader(const std::filesystem::path& file, std::string& problem);

}  // namespace engine
