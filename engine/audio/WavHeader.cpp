/*
 * Reads the leading chunks of a RIFF WAVE file to learn its sample format and where its samples
 * lie, without loading the samples. ReadWavHeader walks the chunks until it has met both the
 * format and the data, in either order, and only then judges the values. A failure gives no header
 * and leaves a short phrase in `problem`; length() turns a header into seconds.
 */
#include "engine/audio/WavHeader.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace engine {
namespace {

constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kExtensible = 0xFFFE;
// Streaming writers, not knowing the length yet, put a huge data size in (espeak-ng's standard
// output 0x7FFFF000, others 0x7FFFFFFF or 0xFFFFFFFF); no clip of ours comes near it.
constexpr std::uint64_t kUntilTheEnd = 0x7FFFF000;

// Built by shifts, so the host's byte order does not matter: 44 AC 00 00 gives 0xAC44, 44100.
std::uint32_t Little32(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

std::uint16_t Little16(const unsigned char* bytes) { return std::uint16_t(bytes[0] | bytes[1] << 8); }

bool Read(std::ifstream& in, unsigned char* into, std::size_t count) {
    in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in.gcount()) == count;
}

// The tag's fifth char is the terminator and is not compared; shorter names need padding, as in
// "fmt ".
bool Is(const unsigned char* bytes, const char (&tag)[5]) {
    return std::equal(bytes, bytes + 4, reinterpret_cast<const unsigned char*>(tag));
}

}  // namespace

double WavHeader::length() const {
    if (blockAlign <= 0 || sampleRate <= 0) return 0;
    // The integer division drops an incomplete last frame: 88203 bytes at 4 per frame are 22050
    // frames, 0.5 s at 44100 Hz.
    return static_cast<double>(dataBytes / static_cast<std::uint64_t>(blockAlign)) / sampleRate;
}

std::optional<WavHeader> ReadWavHeader(const std::filesystem::path& file, std::string& problem) {
    // Must start empty: the final check takes any text in it as failure.
    problem.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be opened";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);

    std::array<unsigned char, 12> riff{};
    if (!Read(in, riff.data(), riff.size()) || !Is(&riff[0], "RIFF") || !Is(&riff[8], "WAVE")) {
        problem = "is not a RIFF WAVE file";
        return std::nullopt;
    }

    WavHeader header;
    bool haveFormat = false, haveData = false;
    std::array<unsigned char, 8> chunk{};
    while (!(haveFormat && haveData) && Read(in, chunk.data(), chunk.size())) {
        // Held in 64 bits so that adding a huge size to the offset below cannot wrap around.
        const std::uint64_t size = Little32(&chunk[4]);
        const auto start = static_cast<std::uint64_t>(in.tellg());
        if (Is(&chunk[0], "fmt ")) {
            std::array<unsigned char, 16> format{};
            // Longer format chunks are fine: the seek below skips what follows these 16 bytes.
            if (size < format.size() || !Read(in, format.data(), format.size())) {
                problem = "has a cut-off format chunk";
                return std::nullopt;
            }
            header.encoding = Little16(&format[0]);
            header.channels = Little16(&format[2]);
            // Clearing the top bit keeps the int from going negative.
            header.sampleRate = static_cast<int>(Little32(&format[4]) & 0x7FFFFFFF);
            header.blockAlign = Little16(&format[12]);
            header.bitsPerSample = Little16(&format[14]);
            haveFormat = true;
        } else if (Is(&chunk[0], "data")) {
            header.dataOffset = start;
            header.dataBytes = std::min(size, fileSize - start);
            // With 600 bytes left, a declared 1000 gives dataBytes 600 but stays 1000 here, so a
            // cut-off file can be told apart.
            header.declaredDataBytes = size >= kUntilTheEnd ? header.dataBytes : size;
            haveData = true;
        }
        // Chunks are padded to an even size.
        const std::uint64_t next = start + size + (size & 1);
        // Not an error in itself: a data chunk running past the end has already been recorded.
        if (next > fileSize) break;
        in.seekg(static_cast<std::streamoff>(next));
    }

    // Some writers leave the frame size out; it follows from the other fields.
    if (haveFormat && header.blockAlign == 0) header.blockAlign = header.channels * ((header.bitsPerSample + 7) / 8);

    if (!haveFormat) problem = "has no format chunk";
    else if (!haveData) problem = "has no data chunk";
    else if (header.encoding != kPcm && header.encoding != kFloat && header.encoding != kExtensible)
        problem = "uses an unsupported encoding (" + std::to_string(header.encoding) + ")";
    else if (header.channels == 0 || header.sampleRate == 0 || header.blockAlign == 0)
        problem = "has an empty format (no channels, sample rate or sample size)";
    if (!problem.empty()) return std::nullopt;
    return header;
}

}  // namespace engine
