#include "engine/text/Utf8Text.h"

#include <utf8proc.h>

namespace engine::utf8 {
namespace {

template <typename Map>
std::string MapCodePoints(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, left, &codePoint);
        if (length <= 0) {  // keep a malformed byte as it is
            out.push_back(static_cast<char>(*bytes));
            ++bytes;
            --left;
            continue;
        }
        utf8proc_uint8_t encoded[4];
        const utf8proc_ssize_t written = utf8proc_encode_char(map(codePoint), encoded);
        out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
        bytes += length;
        left -= length;
    }
    return out;
}

}  // namespace

std::string ToLower(std::string_view text) { return MapCodePoints(text, utf8proc_tolower); }

std::string ToUpper(std::string_view text) { return MapCodePoints(text, utf8proc_toupper); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Lower case of the upper case folds the pairs that map one way only (such as the Greek
    // final sigma) the way a case-blind comparison expects.
    auto fold = [](utf8proc_int32_t c) { return utf8proc_tolower(utf8proc_toupper(c)); };
    return MapCodePoints(a, fold) == MapCodePoints(b, fold);
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    std::size_t offset = 0;
    while (left > 0) {
        utf8proc_int32_t codePoint = 0;
        utf8proc_ssize_t length = utf8proc_iterate(bytes + offset, left, &codePoint);
        if (length <= 0) length = 1;
        characters.emplace_back(text.substr(offset, static_cast<std::size_t>(length)));
        offset += static_cast<std::size_t>(length);
        left -= length;
    }
    return characters;
}

std::string FirstCharacter(std::string_view text) {
    if (text.empty()) return {};
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_int32_t codePoint = 0;
    utf8proc_ssize_t length = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    if (length <= 0) length = 1;
    return std::string(text.substr(0, static_cast<std::size_t>(length)));
}

}  // namespace engine::utf8
