// The settings file (JSON object or key=value lines). What loads is kept as read: written out
// as key=value lines it loads to the same settings; nothing nests past the bound.

#include "engine/io/Settings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::LogPromise log;
    const auto& folder = fuzz::Folder();
    const auto file = folder / "settings.txt";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    const auto settings = engine::Settings::Load(file);
    std::string lines;
    for (const auto& [key, value] : settings.values()) {
        // Only settings a line can hold take part in the round trip.
        const auto plain = [](const std::string& s) {
            return s.find_first_of("\n\r=#") == std::string::npos && !s.empty() && !s.starts_with("\xEF\xBB\xBF") &&
                   s.front() != ' ' && s.front() != '\t' && s.back() != ' ' && s.back() != '\t' && s.front() != '{';
        };
        if (!plain(key) || (value.find_first_of("\n\r") != std::string::npos) ||
            (!value.empty() && (value.front() == ' ' || value.front() == '\t' || value.back() == ' ' || value.back() == '\t')))
            return 0;
        lines += key + "=" + value + "\n";
    }
    fuzz::WriteFile(file, lines);
    const auto again = engine::Settings::Load(file);
    FUZZ_CHECK(again.values() == settings.values());
    return 0;
}
