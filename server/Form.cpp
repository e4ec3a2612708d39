/*
 * Decodes and checks client text, and reports bad input through nullopt, nullptr or false instead
 * of exceptions of its own. DecodeForm splits and unescapes but does not look at the encoding, so
 * a caller that needs UTF-8 must run IsValidUtf8 on the decoded values.
 */
#include "server/Form.h"

#include <charconv>

namespace server {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Two digits must follow the percent sign: "%41" gives 4 * 16 + 1 = 65, "A", while
            // "%4" ends too early.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

// Splits before unescaping, so an escaped "&" or "=" (%26, %3D) stays part of its name or value.
// Empty pairs, as in "a=1&&b=2", are skipped; a name without "=" gets an empty value. One broken
// escape rejects the whole form.
std::optional<FormFields> DecodeForm(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        const auto end = text.find('&');
        const auto pair = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        auto name = Unescape(pair.substr(0, equals));
        auto value = Unescape(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

const std::string* FindField(const FormFields& fields, std::string_view name) {
    for (const auto& [key, value] : fields)
        if (key == name) return &value;
    return nullptr;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length;
        char32_t codePoint;
        if (c < 0x80) { ++i; continue; }
        // The lead byte gives the length and the top bits; each following byte adds six: C3 A9
        // gives 3 * 64 + 41 = 0xE9.
        if ((c & 0xE0) == 0xC0) { length = 2; codePoint = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { length = 3; codePoint = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { length = 4; codePoint = c & 0x07; }
        else return false;
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are not UTF-8.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    // The longest int64, "-9223372036854775808", has 20 characters.
    if (text.empty() || text.size() > 20) return std::nullopt;
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [pointer, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" is caught only by comparing
    // the pointer with the end.
    if (error != std::errc() || pointer != end) return std::nullopt;
    return value;
}

}  // namespace server
