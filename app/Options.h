#pragma once
// The app's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string build = "letters";
    bool headless = false;
    std::optional<long> frames;  // stop after this many frames
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;
    std::string language = "EN";
    int width = 1920;
    int height = 1080;
};

// Parses argv; on a bad option returns nothing and fills the error text.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error);
std::string Usage();

}  // namespace app
