// Localisation tables. Whatever the parser keeps, written back as a PO file with escapes,
// parses to the same table without a problem line.

#include "engine/text/PoFile.h"
#include "fuzz/FuzzSupport.h"

#include <fmt/format.h>

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as below 0x20 and pass through
    // unescaped.
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') out += '\\', out += static_cast<char>(c);
        else if (c == '\n') out += "\\n";
        else if (c < 0x20 || c == 0x7f) out += fmt::format("\\{:03o}", c);
        else out += static_cast<char>(c);
    }
    return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the listener is registered once and not again for every input.
    static fuzz::LogPromise log;
    const auto table = engine::ParsePo(fuzz::Text(data, size), "fuzz.po");
    std::string written;
    for (const auto& [section, texts] : table)
        for (const auto& [key, text] : texts) {
            if (!section.empty()) written += "msgctxt " + Quoted(section) + "\n";
            written += "msgid " + Quoted(key) + "\nmsgstr " + Quoted(text) + "\n\n";
        }
    int problems = 0;
    // Listens only after the first parse: problem lines about the raw input do not count, those
    // about the rewritten table do.
    const auto counting = engine::Log::Listen([&problems](engine::LogKind, std::string_view) { ++problems; });
    FUZZ_CHECK(engine::ParsePo(written, "again.po") == table);
    FUZZ_CHECK(problems == 0);
    return 0;
}
