#pragma once
// Whole-file reads and writes for the stored files (preferences, progress). A write goes to a
// temporary file of its own beside the target (a unique name, created exclusively, never through
// a symbolic link), is flushed to the disk and then renamed over the target, and the folder is
// flushed: a crash, a full disk or a second writer leaves either the old file or a new whole one.
// Store files are only read or replaced when they are regular files: a link, a pipe or a device
// in their place is refused, never followed or waited on.
//
//   auto read = ReadStoreFile(file, kStoreFileLimit);    // Read, Missing or Refused (why)
//   WriteFileAtomically(file, text);                     // false: logged, old file left as it was
//   auto copy = SetAside(file, text);                    // "<file>.bad.N", never over an older copy

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Store files are small; anything larger is not one of ours.
inline constexpr std::size_t kStoreFileLimit = 1 << 20;
// Set-aside copies kept per file; older ones are removed as new ones come.
inline constexpr int kSetAsideCopiesKept = 5;

struct StoreFileRead {
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    std::string text;     // the contents when Read
    std::string problem;  // why it was refused
};

// Reads a regular file of at most `limit` bytes without following a link or blocking on a pipe.
// Nothing is logged: the caller says what it does about a refusal.
StoreFileRead ReadStoreFile(const std::filesystem::path& file, std::size_t limit);

// Replaces the file with the contents, creating its folder if needed. On failure logs one line,
// removes the temporary file, leaves the old file as it was and returns false.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Keeps the text as the next numbered copy "<file>.bad.N" (N one above the highest there), never
// replacing an earlier copy; only the newest kSetAsideCopiesKept stay. The copy's path, or none
// when it could not be written (logged).
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view text);

// The same for a file the user names (a script, the settings): a link is followed.
StoreFileRead ReadNamedFile(const std::filesystem::path& file, std::size_t limit);

// The whole file of one the user or the content names (a table, a script, the settings): links
// are followed, but only a regular file of at most `limit` bytes is read, without blocking.
// None when it does not exist (silently: a first start has no files) or cannot be read (logged).
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t limit = kStoreFileLimit * 16);

}  // namespace engine
