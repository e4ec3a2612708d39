/*
 * Turns the progress values into a small XML document and back. Reading goes from the store file's
 * bytes through an XML parse and a check of the top-level shape to the single attributes, and
 * stops at the first value that does not parse. Writing builds the whole document in memory and
 * hands it to the atomic writer in one piece. Both directions walk the same counter table, so
 * position i in the value array means the same counter everywhere.
 */
#include "letters/ProgressFile.h"

#include "engine/io/AtomicFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>
#include <fmt/format.h>

namespace letters {
namespace {

constexpr const char* kRoot = "Letterloop";
constexpr const char* kPhonicMode = "PhonicMode";
constexpr const char* kPlaytime = "AdditionalPlaytime";

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// pugixml may hand over a document in several chunks, so each call appends instead of replacing.
struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

// Quotes at most the first 40 bytes, so that a damaged file with a huge value cannot flood the
// log.
std::string BadValue(const char* attribute, std::string_view value) {
    constexpr std::size_t shown = 40;
    const bool cut = value.size() > shown;
    return fmt::format("attribute {} holds \"{}{}\", which is not a value", attribute, value.substr(0, shown), cut ? "..." : "");
}

}  // namespace

std::array<int, kProgressCounters.size()> CountersInFileOrder(const ProgressCounters& counters) {
    std::array<int, kProgressCounters.size()> values{};
    // Goes through the member pointers of the table, so a counter added there is carried along
    // without a change here.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = counters.*kProgressCounters[i].field;
    return values;
}

void SetCounters(ProgressCounters& counters, const std::array<int, kProgressCounters.size()>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) counters.*kProgressCounters[i].field = values[i];
}

// std::from_chars takes a minus but no plus, so a plus is removed first, and a second sign after
// it is refused: " +12 " gives 12, "+-5" fails. The end check refuses "12a", and 2147483648 fails
// as out of range. The value is assigned only on success, which lets callers keep their old
// number.
bool ParseProgressInteger(std::string_view text, int& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
    }
    if (text.empty()) return false;
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

// Compares whole words, so "TRUE " passes and "1" or "tru" does not; on false the value is left as
// it was.
bool ParseProgressBool(std::string_view text, bool& value) {
    text = Trim(text);
    auto equals = [&](std::string_view word) {
        return std::ranges::equal(text, word, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    if (equals("true")) value = true;
    else if (equals("false")) value = false;
    else return false;
    return true;
}

namespace {

// Well-formed as the file's format asks: the declaration, comments and processing instructions
// around exactly one element, nothing else at the top, and no attribute of the root twice (the
// reader would otherwise take one of two values silently).
std::string NotTheFilesShape(const pugi::xml_document& document) {
    int elements = 0;
    for (const auto node : document.children()) {
        switch (node.type()) {
            case pugi::node_element: ++elements; break;
            case pugi::node_declaration:
                if (node != document.first_child()) return "an XML declaration after the start";
                break;
            case pugi::node_comment:
            case pugi::node_pi: break;
            // Character data lands here. White space between the top-level nodes does not, since
            // pugixml drops text made of blanks alone by default.
            default: return "text outside the root element";
        }
    }
    if (elements != 1) return fmt::format("{} top-level elements", elements);
    std::vector<std::string_view> names;
    for (const auto attribute : document.document_element().attributes()) names.emplace_back(attribute.name());
    // Sorting puts equal names side by side, which is all adjacent_find can see.
    std::sort(names.begin(), names.end());
    if (const auto twice = std::adjacent_find(names.begin(), names.end()); twice != names.end())
        return fmt::format("attribute {} given twice", *twice);
    return {};
}

}  // namespace

ProgressReadOutcome ParseProgress(std::string_view text, ProgressValues& values) {
    // Each failure carries the whole input, because the caller keeps a copy of the damaged file
    // from it.
    auto failed = [&](std::string why) { return ProgressReadOutcome{ProgressRead::Failed, std::move(why), std::string(text)}; };
    pugi::xml_document document;
    // The fragment flag makes pugixml accept documents with no root, several roots or loose text,
    // so NotTheFilesShape has to judge these: an empty text parses and is then refused for "0
    // top-level elements". The declaration, comment and instruction flags keep those nodes in the
    // tree for the same check.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_fragment |
                                                                           pugi::parse_comments | pugi::parse_pi,
                                             pugi::encoding_utf8);
    if (!parsed) return failed(fmt::format("not well-formed XML ({} at offset {})", parsed.description(), parsed.offset));
    if (auto shape = NotTheFilesShape(document); !shape.empty()) return failed("not well-formed XML (" + shape + ")");
    const auto root = document.child(kRoot);
    if (!root) return failed("no \"Letterloop\" root element");

    for (std::size_t i = 0; i < kProgressCounterAttributes.size(); ++i) {
        // A string_view does not promise a closing zero, which pugixml's lookup by name needs.
        const std::string name(kProgressCounterAttributes[i]);
        const auto attribute = root.attribute(name.c_str());
        if (!attribute) continue;
        // Values go straight into the caller's struct. If SpellingScore, the seventh counter, is
        // bad, the six before it are already replaced and everything after it keeps what the
        // caller put in.
        if (!ParseProgressInteger(attribute.value(), values.counters[i])) return failed(BadValue(attribute.name(), attribute.value()));
    }
    // Read before the phonic mode, although written after it: a bad play time therefore leaves the
    // phonic mode untouched.
    if (const auto playtime = root.attribute(kPlaytime))
        if (!ParseProgressInteger(playtime.value(), values.additionalPlaytime)) return failed(BadValue(kPlaytime, playtime.value()));
    if (const auto phonic = root.attribute(kPhonicMode))
        if (!ParseProgressBool(phonic.value(), values.phonicMode)) return failed(BadValue(kPhonicMode, phonic.value()));
    return {ProgressRead::Loaded, {}, {}};
}

ProgressReadOutcome ReadProgress(const std::filesystem::path& file, ProgressValues& values) {
    const auto read = engine::ReadStoreFile(file, engine::kStoreFileLimit);
    // Only a file that was read reaches the parser; for a missing or refused one the values stay
    // as the caller set them.
    switch (read.status) {
        case engine::StoreFileRead::Status::Missing: return {ProgressRead::Missing, {}, {}};
        case engine::StoreFileRead::Status::Refused: return {ProgressRead::Refused, read.problem, {}};
        case engine::StoreFileRead::Status::Read: break;
    }
    return ParseProgress(read.text, values);
}

std::string ProgressDocument(const ProgressValues& values) {
    pugi::xml_document document;
    // The declaration has to be the first node, since the reader refuses one that comes later.
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto root = document.append_child(kRoot);
    for (std::size_t i = 0; i < kProgressCounterAttributes.size(); ++i)
        root.append_attribute(std::string(kProgressCounterAttributes[i]).c_str()) = std::to_string(values.counters[i]).c_str();
    root.append_attribute(kPhonicMode) = values.phonicMode ? "True" : "False";
    root.append_attribute(kPlaytime) = std::to_string(values.additionalPlaytime).c_str();
    StringWriter writer;
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return writer.text;
}

bool WriteProgress(const std::filesystem::path& file, const ProgressValues& values) {
    return engine::WriteFileAtomically(file, ProgressDocument(values));
}

}  // namespace letters
