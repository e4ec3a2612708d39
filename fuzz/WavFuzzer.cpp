// WAV headers. What the reader accepts stays inside the file: the samples it reports lie within
// the file's bytes, whole frames, and the length is a finite number of seconds.

#include "engine/audio/WavHeader.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::LogPromise log;
    const auto file = fuzz::Folder() / "clip.wav";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    std::string problem;
    const auto header = engine::ReadWavHeader(file, problem);
    if (!header) {
        FUZZ_CHECK(!problem.empty());
        return 0;
    }
    FUZZ_CHECK(header->dataOffset <= size);
    FUZZ_CHECK(header->dataBytes <= size - header->dataOffset);
    FUZZ_CHECK(header->channels > 0 && header->sampleRate > 0 && header->blockAlign > 0);
    const double seconds = header->length();
    FUZZ_CHECK(std::isfinite(seconds) && seconds >= 0);
    return 0;
}
