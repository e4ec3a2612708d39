/*
 * Moves progress between the driver's fields and the file, and decides what happens when the file
 * is missing, refused or damaged. Load starts from the driver's own values, lets the file
 * overwrite them and applies the result. Save, Rewrite and Reset go through Write, which does
 * nothing while the stores are not writable or after Load has cleared writable_. Load should
 * therefore run before the first save, or a file it would have protected could be replaced.
 */
#include "letters/ProgressStore.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "letters/GameManager.h"
#include "letters/ProgressFile.h"

#include <algorithm>
#include <limits>
#include <system_error>

namespace letters {

std::filesystem::path ProgressStore::Path(const engine::Engine& engine) const {
    // The engine's folder, made and checked once (its lock says what is wrong with it).
    if (dataFolder_.empty())
        dataFolder_ = engine.config().dataDir.empty() ? engine::DataFolder({}) : engine.config().dataDir;
    return dataFolder_ / kProgressFileName;
}

ProgressValues ProgressStore::Values(const GameManager& driver, float playtime) const {
    ProgressValues values;
    values.counters = CountersInFileOrder(driver);
    values.phonicMode = driver.phonicMode_;
    // Truncated toward zero; a play time beyond the file's 32-bit range stays at its end
    // instead of wrapping around.
    values.additionalPlaytime = static_cast<int>(std::clamp(static_cast<double>(playtime),
                                                            static_cast<double>(std::numeric_limits<int>::min()),
                                                            static_cast<double>(std::numeric_limits<int>::max())));
    return values;
}

void ProgressStore::Apply(GameManager& driver, const ProgressValues& values) {
    SetCounters(driver, values.counters);
    driver.phonicMode_ = values.phonicMode;
    driver.AdditionalPlaytime = static_cast<float>(values.additionalPlaytime);
}

bool ProgressStore::Write(GameManager& driver, float playtime) {
    // False here means that nothing was tried; false from WriteProgress means that the write
    // failed.
    if (!driver.engine().storesWritable() || !writable_) return false;
    return WriteProgress(Path(driver.engine()), Values(driver, playtime));
}

void ProgressStore::Load(GameManager& driver) {
    const auto file = Path(driver.engine());
    // Prefilled from the driver, so an attribute the file lacks keeps the driver's present value
    // instead of becoming 0.
    auto values = Values(driver, driver.AdditionalPlaytime);
    const auto outcome = ReadProgress(file, values);
    switch (outcome.result) {
        case ProgressRead::Missing:
            Rewrite(driver);
            return;
        case ProgressRead::Loaded:
            Apply(driver, values);
            return;
        case ProgressRead::Refused:
            // Nothing sets this back to true, so the later saves through this store write nothing.
            writable_ = false;
            engine::LogError("GameManager: {} is not read ({}); it is left alone and progress is not saved this run",
                             file.string(), outcome.error);
            return;
        case ProgressRead::Failed: {
            Apply(driver, values);  // what was read before the failure
            if (!driver.engine().storesWritable()) {
                engine::LogError("GameManager: {} could not be loaded ({}); it is left as it is", file.string(),
                                 outcome.error);
                return;
            }
            // Nothing the child earned is lost for good: the damaged file goes aside before the
            // rebuild, and without a copy there is no rebuild.
            const auto copy = engine::SetAside(file, outcome.text);
            if (!copy) {
                writable_ = false;
                engine::LogError("GameManager: {} could not be loaded ({}); no copy could be kept, so it is left as it "
                                 "is and progress is not saved this run",
                                 file.string(), outcome.error);
                return;
            }
            // Comes after Apply, so the new file holds the values read before the damage, together
            // with the driver's own for the rest.
            const bool rewritten = Write(driver, driver.AdditionalPlaytime);
            engine::LogError("GameManager: {} could not be loaded ({}); it is kept as {} and {}", file.string(),
                             outcome.error, copy->filename().string(),
                             rewritten ? "was rewritten from the values read before the damage"
                                       : "could not be rewritten (the next save tries again)");
            return;
        }
    }
}

void ProgressStore::Save(GameManager& driver, bool closingGame) {
    const double now = driver.engine().time();
    // The sum goes to the file only and AdditionalPlaytime stays as it is, so a second closing
    // save does not count this run twice. With 100 seconds from earlier runs, a start at 5 and now
    // at 65, closing writes 160 and any other save writes 100.
    Write(driver, closingGame ? static_cast<float>(driver.AdditionalPlaytime + (now - driver.TimeAtStart))
                              : driver.AdditionalPlaytime);
}

void ProgressStore::Rewrite(GameManager& driver) { Write(driver, driver.AdditionalPlaytime); }

void ProgressStore::Reset(GameManager& driver) {
    // Play time is counted from TimeAtStart, so it has to move along with the zeroed
    // AdditionalPlaytime, or the time already played in this run would come back at the closing
    // save.
    driver.TimeAtStart = static_cast<float>(driver.engine().time());
    // Clears what the table lists; the phonic mode is not in it and survives a reset.
    for (const auto& counter : kProgressCounters) driver.*counter.field = 0;
    driver.AdditionalPlaytime = 0;
    // With an error code, exists answers false on a failure instead of throwing.
    std::error_code ignored;
    if (std::filesystem::exists(Path(driver.engine()), ignored)) Save(driver, false);
    else Rewrite(driver);
}

}  // namespace letters
