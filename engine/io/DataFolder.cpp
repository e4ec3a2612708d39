#include "engine/io/DataFolder.h"

#include "engine/io/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// An environment variable holding an absolute path; relative values are ignored, as the XDG
// base-directory rules ask.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || std::string_view(value).empty()) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path DesktopDataFolder() {
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / "learnapp";
    if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / "learnapp";
    // A shared folder: the name is the user's own, and the lock refuses one that someone else
    // made first.
    const auto fallback = std::filesystem::temp_directory_path() / ("learnapp-" + std::to_string(::geteuid()));
    LogWarning("Neither XDG_DATA_HOME nor HOME is set; app data goes to {}", fallback.string());
    return fallback;
}

// Why the stores may not write in the folder; empty when they may.
std::string UnsafeFolder(const std::filesystem::path& folder) {
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) return std::string("it cannot be opened: ") + std::strerror(errno);
    if (S_ISLNK(status.st_mode)) return "it is a symbolic link";
    if (!S_ISDIR(status.st_mode)) return "it is not a folder";
    if (status.st_uid != ::geteuid()) return "it belongs to another user";
    if (status.st_mode & (S_IWGRP | S_IWOTH)) return "other users may write in it";
    return {};
}

void RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto& path = it->path();
        if (path.extension() == ".tmp" && it->is_regular_file(error) && !it->is_symlink(error))
            std::filesystem::remove(path, error);
    }
}

}  // namespace

std::filesystem::path DataFolder(const std::filesystem::path& configured) {
    const auto folder = configured.empty() ? DesktopDataFolder() : configured;
    std::error_code error;
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), error);
    if (!error) ::mkdir(folder.c_str(), 0700);
    // A failure is the lock's to report (the folder cannot be opened), once.
    return folder;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    problem_ = UnsafeFolder(folder);
    if (problem_.empty()) {
        const auto lockFile = folder / ".lock";
        const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            problem_ = std::string("its lock file cannot be opened: ") + std::strerror(errno);
        } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            problem_ = errno == EWOULDBLOCK ? "another instance of the app is using it"
                                            : std::string("it cannot be locked: ") + std::strerror(errno);
            ::close(fd);
        } else {
            fd_ = fd;
        }
    }
    if (!held()) {
        LogError("Data folder {}: {}; this run does not save", folder.string(), problem_);
        return;
    }
    RemoveLeftoverTemporaries(folder);
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
