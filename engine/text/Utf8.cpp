#include "engine/text/Utf8.h"

#include <utf8proc.h>

namespace engine {

std::size_t Utf8SequenceAt(std::string_view text, std::size_t i, char32_t& codePoint) {
    if (i >= text.size()) return 0;
    utf8proc_int32_t value = -1;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i),
                                         static_cast<utf8proc_ssize_t>(text.size() - i), &value);
    if (length <= 0 || value < 0) return 0;
    codePoint = static_cast<char32_t>(value);
    return static_cast<std::size_t>(length);
}

bool IsUtf8(std::string_view text) {
    char32_t ignored = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const auto length = Utf8SequenceAt(text, i, ignored);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string ValidUtf8(std::string_view text) {
    if (IsUtf8(text)) return std::string(text);
    std::string valid;
    valid.reserve(text.size() + 8);
    char32_t ignored = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            valid += text[i++];
        } else if (const auto length = Utf8SequenceAt(text, i, ignored); length > 0) {
            valid.append(text.substr(i, length));
            i += length;
        } else {
            valid += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return valid;
}

}  // namespace engine
