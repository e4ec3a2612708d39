#pragma once
// The fields of an application/x-www-form-urlencoded body, decoded, in their order: what a
// loopback server in a test makes of a form the app posted.

#include "engine/net/WebRequest.h"

#include <string>
#include <string_view>

namespace testing_support {

inline std::string FormDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') out.push_back(' ');
        else if (text[i] == '%' && i + 2 < text.size()) {
            out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else out.push_back(text[i]);
    }
    return out;
}

inline engine::FormFields FormFieldsOf(std::string_view body) {
    engine::FormFields fields;
    while (!body.empty()) {
        const auto amp = body.find('&');
        const auto pair = body.substr(0, amp);
        const auto eq = pair.find('=');
        fields.emplace_back(FormDecode(pair.substr(0, eq)),
                            eq == std::string_view::npos ? "" : FormDecode(pair.substr(eq + 1)));
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
    }
    return fields;
}

}  // namespace testing_support
