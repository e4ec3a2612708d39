/*
 * Builds and reads address text byte by byte, without regard to locale. EncodeForm escapes names
 * and values through PercentEncode, so the & and = it adds itself stay the only separators.
 */
#include "engine/net/UrlEncoding.h"

namespace engine {

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, or a byte above 127 could give a negative index into kHex; 0xE9 becomes %E9.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::string EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even an empty pair adds =, so the body is empty only before the first one.
        if (!body.empty()) body += '&';
        body += PercentEncode(name);
        body += '=';
        body += PercentEncode(value);
    }
    return body;
}

std::string SchemeOf(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (const char c : url.substr(0, colon)) {
        const bool legal = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
                           c == '-' || c == '.';
        // A colon further on in a path marks no scheme: /a:b stops at the slash.
        if (!legal) return {};
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return scheme;
}

}  // namespace engine
