#pragma once
// What the harnesses share: the input as text, a private temporary folder, and the log's own
// promise checked on every line a parser writes (one line, no raw control character, bounded).

#include "engine/io/Log.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

// A property that does not hold ends the run with the input kept by libFuzzer.
#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (false)

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// One folder per process, emptied for every input.
inline const std::filesystem::path& Folder() {
    static const auto folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("learnapp-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) std::filesystem::remove_all(entry, ignored);
    return folder;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Listens for the harness's life: every log line is one escaped line of bounded length.
class LogPromise {
public:
    explicit LogPromise(std::size_t longest = 4096)
        : subscription_(engine::Log::Listen([longest](engine::LogKind, std::string_view line) {
              FUZZ_CHECK(line.size() <= longest);
              for (const unsigned char c : line) FUZZ_CHECK(c >= 0x20 && c != 0x7f);
          })) {
        engine::Log::SetEcho(false);
    }

private:
    engine::Log::Subscription subscription_;
};

}  // namespace fuzz
