#pragma once
// The app's command line. ParseOptions only reads the words; App acts on them. Every option
// with a value takes it as the next word or after '=' (--seed 7, --seed=7).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string build = "letters";
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;  // the desktop front end's window
    std::string renderer = "auto";  // the window's renderer: auto, hardware or software
    bool frameStats = false;        // a line of frame statistics when the window closes
    std::optional<long> frames;  // stop after this many frames (after the script, if there is one)
    std::optional<std::uint64_t> seed;  // none: a fresh seed from the clock and the system's entropy
    std::filesystem::path dataDir;
    std::string language = "EN";
    bool languageGiven = false;  // --lang was given; else the program takes the system's
    int width = 1920;   // the screen size the layouts see
    int height = 1080;
    std::filesystem::path script;
    bool dumpTree = false;
    std::filesystem::path screenshot;
    std::filesystem::path tour;  // walk every screen of the build, a screenshot of each into this folder
    std::filesystem::path logFile;
    std::filesystem::path settingsFile;
    std::string deviceId;  // empty: the id kept in the data folder
    bool autoplay = false;
    double mistakes = 0;  // share of wrong answers the autoplayer gives, 0..1
    int games = 1;        // games the autoplayer plays in the run
};

// Frames a headless run lasts when nothing says how long and nothing drives the app (no
// --frames, --script or --autoplay): without input it could never end otherwise.
inline constexpr long kIdleHeadlessFrames = 600;

// The program's exit codes, as --help lists them.
inline constexpr int kExitFailed = 1;  // a script step failed, the game got stuck, no window could open
inline constexpr int kExitUsage = 2;   // a command-line error

// Parses the words after the program name. On a bad option returns nothing and fills the error
// text: one line naming the option and what to write instead (the caller prints it and exits
// with kExitUsage).
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error);
// Empty when the options' build is one of `builds` (the content's); else the one line to print.
std::string UnknownBuild(const Options& options, const std::vector<std::string>& builds);
// Empty when the options' language is one of `languages` (the content's; an empty list takes
// any code); else what to tell the user, with the list.
std::string UnknownLanguage(const Options& options, const std::vector<std::string>& languages);
// --help: the builds of the content's table, every option, the exit codes.
std::string Usage();
// --version: "learnapp VERSION".
std::string VersionLine();

}  // namespace app
