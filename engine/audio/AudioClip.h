#pragma once
// A sound clip: its name, its length and where its samples are. Loading a folder reads names and
// lengths only; the samples are read by the sound device when the clip first plays.

#include <filesystem>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    double length = 0;  // seconds
    std::filesystem::path file;
};

}  // namespace engine
