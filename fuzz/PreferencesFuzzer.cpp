// The preferences file on disk. A file that loads is written back so that it loads to the same
// file again (every value exactly as read); a damaged one is set aside byte for byte and never
// saved over without its copy; the nesting bound holds before anything recurses.

#include "engine/io/Preferences.h"
#include "fuzz/FuzzSupport.h"

#include "engine/io/AtomicFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::LogPromise log;
    const auto text = fuzz::Text(data, size);
    const auto& folder = fuzz::Folder();
    const auto file = folder / "prefs.json";
    fuzz::WriteFile(file, text);

    engine::Preferences prefs(file);
    const auto copy = folder / "prefs.json.bad.1";
    const bool damaged = std::filesystem::exists(copy);
    if (damaged) FUZZ_CHECK(engine::ReadFile(copy) == text);

    prefs.SetString("fuzz.marker", "x");  // so that the save writes
    FUZZ_CHECK(prefs.Save());
    const auto first = engine::ReadFile(file);
    FUZZ_CHECK(first.has_value());
    engine::Preferences reloaded(file);
    FUZZ_CHECK(!std::filesystem::exists(folder / "prefs.json.bad.2") && (damaged || !std::filesystem::exists(copy)));
    FUZZ_CHECK(reloaded.GetString("fuzz.marker") == "x");
    reloaded.SetString("fuzz.marker", "y");
    reloaded.SetString("fuzz.marker", "x");
    FUZZ_CHECK(reloaded.Save());
    FUZZ_CHECK(engine::ReadFile(file) == first);
    return 0;
}
