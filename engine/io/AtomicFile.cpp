/*
 * Reads whole files under a size limit, and replaces them or keeps numbered copies without
 * exposing a half-written one. Both kinds of write go through WriteTemporary, which leaves a
 * flushed temporary beside the target; its caller then renames it into place, or unlinks it when
 * the rename fails. The flush has to come before the rename, and the folder is synced last because
 * the rename is a change to the folder. Reads share ReadRegularFile, which reports its outcome in
 * a status and leaves logging to its callers.
 */
#include "engine/io/AtomicFile.h"

#include "engine/io/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <algorithm>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

std::string ErrorText(int error) { return std::strerror(error); }

// Loops because write may take fewer bytes than asked: of 10000 bytes it may take 4096, and the
// next round offers the other 5904. Empty contents succeed without a call. On false, errno is
// still the one write set, which WriteTemporary reads.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            // A signal arrived before any byte was taken, so the same bytes are offered again.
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

// A bare name such as "a.json" has an empty parent path, which cannot be opened, so the current
// folder stands in for it.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// "<file>.<pid>.<random>.tmp": two writers (two instances, two threads) never share one.
std::filesystem::path TemporaryName(const std::filesystem::path& file) {
    // Each thread seeds a generator of its own on first use, so no lock is needed around it.
    static thread_local std::mt19937_64 names{std::random_device{}()};
    auto temporary = file;
    temporary += "." + std::to_string(::getpid()) + "." + std::to_string(names()) + ".tmp";
    return temporary;
}

// What stands at the path, without following a link: "" for a regular file or nothing.
std::string NotARegularFile(const std::filesystem::path& file) {
    struct stat status {};
    // Every lstat failure counts as nothing there, not only a missing file; the open of the
    // temporary in the same folder then meets the trouble and reports it.
    if (::lstat(file.c_str(), &status) != 0) return {};
    if (S_ISREG(status.st_mode)) return {};
    if (S_ISLNK(status.st_mode)) return "it is a symbolic link";
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    return "it is not a regular file";
}

// Writes the contents to a new temporary file beside `file` and flushes it; its name, or none
// with the failed step and error.
std::optional<std::filesystem::path> WriteTemporary(const std::filesystem::path& file, std::string_view contents,
                                                    std::string& failure) {
    const auto temporary = TemporaryName(file);
    // O_EXCL makes the open fail if the name exists in any form, a dangling link included. The
    // rename later puts this very file in the target's place, so the target ends up with these
    // owner-only permissions whatever the old one had.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        failure = "cannot create " + temporary.filename().string() + ": " + ErrorText(errno);
        return std::nullopt;
    }
    const char* failedStep = nullptr;
    int error = 0;
    if (!WriteAll(fd, contents)) failedStep = "write";
    else if (::fsync(fd) != 0) failedStep = "flush";
    // Saved at once, since close and unlink below may overwrite errno.
    if (failedStep) error = errno;
    // The descriptor is closed on every path, but a close error is reported only when no earlier
    // step failed, so the message names the first cause.
    if (::close(fd) != 0 && !failedStep) {
        failedStep = "close";
        error = errno;
    }
    if (failedStep) {
        ::unlink(temporary.c_str());
        failure = std::string(failedStep) + " failed: " + ErrorText(error);
        return std::nullopt;
    }
    return temporary;
}

// The numbers N of the "<name>.bad.N" copies beside the file.
std::vector<long> SetAsideNumbers(const std::filesystem::path& file) {
    std::vector<long> numbers;
    const std::string prefix = file.filename().string() + ".bad.";
    std::error_code error;
    // The error-code overloads do not throw: a folder that cannot be opened gives no numbers, and
    // a fault midway ends the walk with those found so far.
    for (std::filesystem::directory_iterator it(FolderOf(file), error), end; !error && it != end; it.increment(error)) {
        const auto name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const auto digits = name.substr(prefix.size());
        // Nine digits at most (999999999) fit any long, so stol cannot throw and adding one cannot
        // overflow. Names such as "a.json.bad.12x" are passed over.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        numbers.push_back(std::stol(digits));
    }
    return numbers;
}

}  // namespace

namespace {

StoreFileRead ReadRegularFile(const std::filesystem::path& file, std::size_t limit, bool followLinks) {
    StoreFileRead result;
    // Non-blocking, so a pipe in the file's place cannot hold the start.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        const int error = errno;
        // The result starts as Missing with no problem text, which is the answer for a file that
        // is not there.
        if (error == ENOENT) return result;
        result.status = StoreFileRead::Status::Refused;
        result.problem = error == ELOOP ? "it is a symbolic link" : ErrorText(error);
        return result;
    }
    struct stat status {};
    // Refused until the checks below pass, so each failing branch only has to say why.
    result.status = StoreFileRead::Status::Refused;
    // Asks about the open descriptor rather than the path, so the file checked is the one read
    // even if the path is replaced in between.
    if (::fstat(fd, &status) != 0) {
        result.problem = ErrorText(errno);
    } else if (!S_ISREG(status.st_mode)) {
        result.problem = S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file";
    } else if (static_cast<unsigned long long>(status.st_size) > limit) {
        result.problem = fmt::format("it holds {} bytes, more than the {} a store file may", status.st_size, limit);
    } else {
        result.status = StoreFileRead::Status::Read;
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got == 0) break;
            if (got < 0) {
                if (errno == EINTR) continue;
                result.status = StoreFileRead::Status::Refused;
                result.problem = ErrorText(errno);
                break;
            }
            // The size is tested after each block, so the text never outgrows the limit by more
            // than one buffer of 16384 bytes. A file of exactly the limit is accepted.
            result.text.append(buffer, static_cast<std::size_t>(got));
            if (result.text.size() > limit) {  // it grew while being read
                result.status = StoreFileRead::Status::Refused;
                result.problem = fmt::format("it holds more than the {} bytes a store file may", limit);
                break;
            }
        }
    }
    ::close(fd);
    // A read that broke off leaves part of the contents here; dropping it keeps text empty unless
    // the status is Read.
    if (result.status != StoreFileRead::Status::Read) result.text.clear();
    return result;
}

}  // namespace

StoreFileRead ReadStoreFile(const std::filesystem::path& file, std::size_t limit) {
    return ReadRegularFile(file, limit, /*followLinks=*/false);
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    const auto folder = FolderOf(file);
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        LogError("Could not write {}: cannot create its folder: {}", file.string(), folderError.message());
        return false;
    }
    // Has to come before the rename, which would replace a link or a pipe without complaint.
    if (const auto what = NotARegularFile(file); !what.empty()) {
        LogError("Could not write {}: {}, which is left alone", file.string(), what);
        return false;
    }
    std::string failure;
    const auto temporary = WriteTemporary(file, contents, failure);
    // Three outcomes: a failed rename fills failure here, a good one returns true, and with no
    // temporary WriteTemporary has already filled failure. Being in the same folder, the temporary
    // can be swapped in as one step.
    if (temporary && std::rename(temporary->c_str(), file.c_str()) != 0) {
        failure = "rename failed: " + ErrorText(errno);
        ::unlink(temporary->c_str());
    } else if (temporary) {
        SyncFolder(folder);
        return true;
    }
    LogError("Could not write {}: {}; the file is left as it was", file.string(), failure);
    return false;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view text) {
    auto numbers = SetAsideNumbers(file);
    long next = 1;
    // One above the highest, without filling gaps: copies 3 and 7 give 8, and none give 1. A
    // higher number therefore means a newer copy, which the pruning below relies on.
    for (const long n : numbers) next = std::max(next, n + 1);
    std::string failure;
    const auto temporary = WriteTemporary(file, text, failure);
    std::optional<std::filesystem::path> copy;
    if (temporary) {
        // A name taken meanwhile (another instance) is never replaced: the next number is tried.
        for (int attempt = 0; attempt < 100 && !copy; ++attempt, ++next) {
            auto candidate = file;
            candidate += ".bad." + std::to_string(next);
            // RENAME_NOREPLACE makes the test for a free name and the rename one step. A refused
            // rename leaves the temporary where it was, ready for the next number.
            if (::renameat2(AT_FDCWD, temporary->c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
                copy = candidate;
                numbers.push_back(next);
            } else if (errno != EEXIST) {
                failure = "rename failed: " + ErrorText(errno);
                break;
            }
        }
        if (!copy) ::unlink(temporary->c_str());
        // Still empty only when all 100 tries met a taken name, as any other error was recorded in
        // the loop.
        if (!copy && failure.empty()) failure = "no free copy name";
    }
    if (!copy) {
        LogError("Could not keep a copy of {}: {}", file.string(), failure);
        return std::nullopt;
    }
    // A folder walk gives names in no set order, so they are sorted to bring the oldest to the
    // front.
    std::sort(numbers.begin(), numbers.end());
    // With copies 1 to 6 and five kept, i = 0 removes number 1 (0 + 5 < 6) and i = 1 stops. Adding
    // on the left avoids an unsigned subtraction that would wrap when there are fewer than five.
    for (std::size_t i = 0; i + kSetAsideCopiesKept < numbers.size(); ++i) {
        auto old = file;
        old += ".bad." + std::to_string(numbers[i]);
        ::unlink(old.c_str());
    }
    // One sync after the pruning covers both the new name and the removals.
    SyncFolder(FolderOf(file));
    return copy;
}

StoreFileRead ReadNamedFile(const std::filesystem::path& file, std::size_t limit) {
    return ReadRegularFile(file, limit, /*followLinks=*/true);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t limit) {
    auto read = ReadNamedFile(file, limit);
    switch (read.status) {
        // The move is spelled out because returning a member of a local would otherwise copy the
        // text.
        case StoreFileRead::Status::Read: return std::move(read.text);
        case StoreFileRead::Status::Missing: return std::nullopt;
        case StoreFileRead::Status::Refused: break;
    }
    LogError("Could not read {}: {}", file.string(), read.problem);
    return std::nullopt;
}

}  // namespace engine
