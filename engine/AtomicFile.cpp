/*
 * Replaces a file's contents as a whole and reads a file as a whole. A write goes to a temporary
 * file that is flushed, closed and only then renamed over the target, so a failure on the way
 * leaves the old contents in place.
 */
#include "engine/AtomicFile.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

std::string ErrorText(int error) { return std::strerror(error); }

// One write may take only part of the data: if 6 of 10 bytes are taken, the next round offers the
// remaining 4. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; the new contents are already in place when this fails.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        LogError("Could not write {}: cannot create its folder: {}", file.string(), folderError.message());
        return false;
    }

    // The temporary file lies beside the target because a rename cannot cross file systems.
    // Leftovers under that name are truncated on opening.
    auto temporary = file;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogError("Could not write {}: cannot create {}: {}", file.string(), temporary.string(), ErrorText(errno));
        return false;
    }

    const char* failedStep = nullptr;
    int error = 0;
    // Keeps the first failure only and saves errno at once, since the clean-up calls that follow
    // may change it.
    auto fail = [&](const char* step) {
        if (failedStep) return;
        failedStep = step;
        error = errno;
    };
    // Flushed before the rename, or a power cut could leave the file's name on contents that never
    // reached the disk.
    if (!WriteAll(fd, contents)) fail("write");
    else if (::fsync(fd) != 0) fail("flush");
    // Runs after a failed write as well, so the descriptor is always released.
    if (::close(fd) != 0) fail("close");
    if (!failedStep && std::rename(temporary.c_str(), file.c_str()) != 0) fail("rename");

    if (failedStep) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        LogError("Could not write {}: {} failed: {}; the file is left as it was", file.string(), failedStep,
                 ErrorText(error));
        return false;
    }
    SyncFolder(folder);
    return true;
}

// A missing file gives nullopt without a log line, other failures give it with one, and an empty
// file gives an empty string. When a read fails midway, the part already read is dropped.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) LogError("Could not read {}: {}", file.string(), ErrorText(errno));
        return std::nullopt;
    }
    std::string contents;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            LogError("Could not read {}: {}", file.string(), ErrorText(errno));
            ::close(fd);
            return std::nullopt;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return contents;
}

}  // namespace engine
