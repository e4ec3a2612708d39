#pragma once
// The letters driver's progress in the data folder (the file's format is ProgressFile.h): what
// is read at start-up, written on pause, focus loss and quit, reset from the progress tracker,
// and what a damaged or foreign file gets. GameManager's LoadData, SaveData, ResetData and
// RestartSave hand over to it:
//
//   Load        the file's counters (kProgressCounters), phonic mode and play time into the
//               driver; missing: written from the driver's values; damaged: set aside as
//               "<file>.bad.N", then rewritten from what was read before the damage; a link, a
//               pipe or an uncopyable damage: left alone, nothing written this run
//   Save        the driver's values; the play time of earlier runs, plus this run's when closing
//   Reset       every counter of the table and the play time to 0, TimeAtStart now, then written
//
// A write is atomic; a failed one is logged by the writer and leaves the old file, the values
// stay in the driver and the next save tries again. A run that does not hold the data folder
// writes nothing.

#include <filesystem>

namespace engine {
class Engine;
}

namespace letters {

class GameManager;
struct ProgressValues;

class ProgressStore {
public:
    // The data folder's progress file, the folder made and checked once.
    std::filesystem::path Path(const engine::Engine& engine) const;

    void Load(GameManager& driver);
    void Save(GameManager& driver, bool closingGame);
    // Writes the driver's values as they are, with the play time of earlier runs.
    void Rewrite(GameManager& driver);
    void Reset(GameManager& driver);

private:
    ProgressValues Values(const GameManager& driver, float playtime) const;
    static void Apply(GameManager& driver, const ProgressValues& values);
    bool Write(GameManager& driver, float playtime);

    mutable std::filesystem::path dataFolder_;  // resolved once, at the first load or save
    bool writable_ = true;  // false once a non-file or an uncopied damaged file stands there
};

}  // namespace letters
