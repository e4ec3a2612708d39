#pragma once
// The app's persistent data folder: the configured one (--data-dir, a test's temporary folder),
// or else the desktop's XDG data folder, $XDG_DATA_HOME/learnapp or ~/.local/share/learnapp
// (with neither set, "learnapp-<uid>" in the temporary folder).
//
// The stores write there only while this run holds the folder (DataFolderLock, made by the
// engine): the folder must be a real folder (no link) owned by the user and writable by no one
// else, and no other instance may be using it (an advisory lock on "<folder>/.lock"). Otherwise
// one line says why and the run goes on without saving, never writing over another's files.

#include <filesystem>
#include <string>

namespace engine {

// Resolves the folder and creates it (only the user may enter a folder made here) if it does not
// exist yet. A failure is not logged here: the path is returned all the same, and the lock
// reports it in its one line.
std::filesystem::path DataFolder(const std::filesystem::path& configured);

class DataFolderLock {
public:
    // Checks the folder and takes its lock; one line when the stores may not write. Temporary
    // files that an earlier run was killed before renaming are removed once the lock is held.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // The stores may write in the folder.
    bool held() const { return fd_ >= 0; }
    // Why not, when not.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    std::string problem_;
};

}  // namespace engine
