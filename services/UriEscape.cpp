/*
 * Percent-encodes byte by byte, high four bits first: a space (0x20) becomes "%20", and a
 * character of two UTF-8 bytes becomes two such groups.
 */
#include "services/UriEscape.h"

#include <cctype>

namespace services {

std::string EscapeUriData(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // A negative char would be invalid for isalnum and would index before kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

}  // namespace services
