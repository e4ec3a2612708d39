#pragma once
// Whole-file reads and writes for the stored files (preferences, progress). A write goes to a
// temporary file beside the target ("<name>.tmp"), is flushed to the disk and then renamed over
// the target, so a crash or a full disk leaves either the old file or the new one, never a mix.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file with the contents, creating its folder if needed. On failure logs one line,
// removes the temporary file, leaves the old file as it was and returns false.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// The whole file. None when it does not exist (silently: a first start has no files) or cannot
// be read (logged).
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
