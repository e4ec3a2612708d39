#include "app/desktop/Fonts.h"

#include "engine/Log.h"

#include <algorithm>
#include <vector>

namespace app::desktop {
namespace {

std::vector<std::filesystem::path> Candidates(const std::filesystem::path& content, Face face) {
    const std::filesystem::path fonts = content / "fonts";
    switch (face) {
        case Face::Regular:
            return {fonts / "DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
        case Face::Bold:
            return {fonts / "DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
        case Face::Japanese:
            return {fonts / "ipag.ttf", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
                    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"};
    }
    return {};
}

std::string_view FaceName(Face face) {
    switch (face) {
        case Face::Regular: return "regular";
        case Face::Bold: return "bold";
        case Face::Japanese: return "Japanese";
    }
    return "?";
}

struct Scripts {
    bool japanese = false;  // kana, CJK ideographs, full-width forms
    bool other = false;     // any other letter beyond ASCII (Cyrillic, accented Latin, ...)
};

// Decodes the UTF-8 lead byte sequences far enough to tell Japanese from other scripts.
Scripts ScriptsOf(std::string_view text) {
    Scripts scripts;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (length == 3 && i + 2 < text.size()) {
            const unsigned code = (c & 0x0Fu) << 12 | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6 |
                                  (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            if ((code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF)) scripts.japanese = true;
            else scripts.other = true;
        } else if (length > 1) {
            scripts.other = true;
        }
        i += std::size_t(length);
    }
    return scripts;
}

}  // namespace

Fonts::Fonts(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

Face Fonts::FaceFor(std::string_view text, bool bold, std::string_view language) {
    // The Japanese face draws other scripts (the menu's "Русский") at full width, so a text in
    // another script keeps DejaVu even while the language is Japanese.
    const auto scripts = ScriptsOf(text);
    if (scripts.japanese || (language == "JA" && !scripts.other)) return Face::Japanese;
    return bold ? Face::Bold : Face::Regular;
}

TTF_Font* Fonts::Open(Face face) {
    if (const auto it = fonts_.find(face); it != fonts_.end()) return it->second.get();
    if (tried_[face]) return nullptr;
    tried_[face] = true;
    for (const auto& file : Candidates(contentRoot_, face)) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        if (FontPtr font{TTF_OpenFont(file.c_str(), 32)}) return (fonts_[face] = std::move(font)).get();
        engine::LogWarning("Could not open the font {}: {}", file.string(), TTF_GetError());
    }
    if (face != Face::Regular) {
        engine::LogWarning("No {} font found; texts use the regular one", FaceName(face));
        return nullptr;
    }
    engine::LogError("No font found (looked for DejaVuSans.ttf in {}); texts are not drawn",
                     (contentRoot_ / "fonts").string());
    return nullptr;
}

TTF_Font* Fonts::Get(Face face, int pixelSize) {
    TTF_Font* font = Open(face);
    if (!font && face != Face::Regular) font = Open(Face::Regular);
    if (!font) return nullptr;
    // Setting a size flushes the face's glyph cache, so only a change does.
    const int size = std::clamp(pixelSize, 4, 512);
    if (int& current = sizes_[font]; current != size) {
        TTF_SetFontSize(font, size);
        current = size;
    }
    return font;
}

}  // namespace app::desktop
