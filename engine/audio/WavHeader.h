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
    std::uint64_t dataBytes = 0;          // the sample bytes in the file
    std::uint64_t declaredDataBytes = 0;  // what the data chunk says it holds

    double length() const;  // seconds
    // The file ends before the samples its data chunk announces (a copy broken off).
    bool cutOff() const { return declaredDataBytes > dataBytes; }
};

// Walks the file's chunks (in any order, unknown ones skipped) for "fmt " and "data". A data
// size that runs past the end of the file counts what is there: a streamed recording (a size of
// 0x7FFFF000 or more, "until the end") is read to the end, a cut-off one reports cutOff(). A file cut
// off inside its headers, or damaged or not WAVE at all, gives none and says why in problem.
std::optional<WavHeader> ReadWavHeader(const std::filesystem::path& file, std::string& problem);

}  // namespace engine
