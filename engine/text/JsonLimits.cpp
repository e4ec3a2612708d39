#include "engine/text/JsonLimits.h"

#include "engine/text/Utf8.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <fmt/format.h>
#include <vector>

namespace engine {
namespace {

bool NumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// The text with every number outside the range of a double written as null; none when the
// text has no such number (the common case, which copies nothing).
std::optional<std::string> WithoutHugeNumbers(std::string_view text) {
    std::optional<std::string> changed;
    std::size_t copied = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) continue;
        std::size_t end = i;
        while (end < text.size() && NumberCharacter(text[end])) ++end;
        const std::string number(text.substr(i, end - i));
        if (std::isinf(std::strtod(number.c_str(), nullptr))) {
            if (!changed) changed.emplace();
            changed->append(text.substr(copied, i - copied)).append("null");
            copied = end;
        }
        i = end - 1;
    }
    if (changed) changed->append(text.substr(copied));
    return changed;
}

}  // namespace

bool JsonDepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

nlohmann::json ParseOutsideJson(std::string_view text, std::string* problem) {
    if (!JsonDepthWithin(text, kMaxJsonDepth)) {
        if (problem) *problem = fmt::format("nested deeper than {} levels", kMaxJsonDepth);
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    const auto withoutHuge = WithoutHugeNumbers(text);
    auto json = nlohmann::json::parse(withoutHuge ? std::string_view(*withoutHuge) : text, nullptr, false);
    if (json.is_discarded() && problem) *problem = "not valid JSON";
    return json;
}

std::string JsonValueText(const nlohmann::json& value) {
    if (value.is_string()) return ValidUtf8(value.get_ref<const std::string&>());
    struct Open {
        const nlohmann::json* container;
        nlohmann::json::const_iterator next;
    };
    std::vector<Open> open;
    std::string text;
    const auto write = [&](const nlohmann::json& v) {
        if (!v.is_structured()) {
            text += DumpJson(v);
            return;
        }
        text += v.is_object() ? '{' : '[';
        open.push_back(Open{&v, v.cbegin()});
    };
    write(value);
    while (!open.empty()) {
        auto& top = open.back();
        const bool object = top.container->is_object();
        if (top.next == top.container->cend()) {
            text += object ? '}' : ']';
            open.pop_back();
            continue;
        }
        if (top.next != top.container->cbegin()) text += ',';
        const auto item = top.next++;
        if (object) text += DumpJson(nlohmann::json(item.key())) + ':';
        write(*item);  // may grow `open`: `top` is not used after this
    }
    return text;
}

}  // namespace engine
