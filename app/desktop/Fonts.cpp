#include "app/desktop/Fonts.h"

#include "engine/io/Log.h"

#include <fontconfig/fontconfig.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace app::desktop {
namespace {

// The font stays open while the app runs: close-on-exec, so the apps the launcher starts do
// not inherit its descriptor. Null (TTF_OpenFontRW then fails with SDL's error) when it
// cannot be opened.
SDL_RWops* OpenCloseOnExec(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SDL_SetError("cannot open %s", file.c_str());
        return nullptr;
    }
    FILE* stream = ::fdopen(fd, "rb");
    if (!stream) {
        ::close(fd);
        SDL_SetError("cannot open %s", file.c_str());
        return nullptr;
    }
    return SDL_RWFromFP(stream, SDL_TRUE);
}

// The file fontconfig has for the pattern ("DejaVu Sans:bold"), when its family is the one
// asked for (fontconfig answers every pattern with something; a stand-in would not do).
// A configuration of its own, gone after the lookup: fontconfig's default one lives for the process.
std::filesystem::path FontconfigFile(const char* pattern, std::string_view family) {
    std::filesystem::path file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return file;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!wanted) {
        FcConfigDestroy(config);
        return file;
    }
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    if (FcPattern* found = FcFontMatch(config, wanted, &result)) {
        FcChar8* foundFamily = nullptr;
        FcChar8* path = nullptr;
        if (FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
            FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch &&
            family == reinterpret_cast<const char*>(foundFamily))
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(found);
    }
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
    return file;
}

// The content's own copy (a build folder has one); else the system's through fontconfig, then
// the Debian packages' places.
std::vector<std::filesystem::path> Candidates(const std::filesystem::path& content, Face face) {
    struct Sources {
        const char* own;
        const char* pattern;
        const char* family;
        std::vector<std::filesystem::path> places;
    };
    const bool japanese = face == Face::Japanese || face == Face::JapaneseBold;
    const Sources sources =
        japanese ? Sources{"ipag.ttf", "IPAGothic", "IPAGothic",
                           {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                            "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
                            "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"}}
        : face == Face::Bold
            ? Sources{"DejaVuSans-Bold.ttf", "DejaVu Sans:style=Bold", "DejaVu Sans",
                      {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}}
            : Sources{"DejaVuSans.ttf", "DejaVu Sans:style=Book", "DejaVu Sans",
                      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}};
    std::error_code error;
    if (const auto own = content / "fonts" / sources.own; std::filesystem::is_regular_file(own, error)) return {own};
    std::vector<std::filesystem::path> candidates{FontconfigFile(sources.pattern, sources.family)};
    candidates.insert(candidates.end(), sources.places.begin(), sources.places.end());
    return candidates;
}

std::string_view FaceName(Face face) {
    switch (face) {
        case Face::Regular: return "regular";
        case Face::Bold: return "bold";
        case Face::Japanese: return "Japanese";
        case Face::JapaneseBold: return "bold Japanese";
    }
    return "?";
}

}  // namespace

Character DecodeAt(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    // The lead byte's high bits give the length; 0 marks a byte that cannot begin a character,
    // such as a continuation byte.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Keeps the lead byte's payload bits; each continuation byte then adds six. E3 81 82 goes 0x3,
    // 0xC1, 0x3042.
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
    // A sequence cut off by the end of the text is rejected here, before the loop could read past
    // it.
    bool whole = length > 0 && offset + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[offset + k]);
        whole = (next >> 6) == 0x2;
        code = code << 6 | (next & 0x3Fu);
    }
    // Using up just one byte lets decoding resume at the very next one, and guarantees that loops
    // stepping by length move on.
    if (!whole) return {U'\uFFFD', offset, 1};
    return {code, offset, length};
}

std::vector<Character> DecodeUtf8(std::string_view text) {
    std::vector<Character> characters;
    // The step runs after the push, so back() is the character just decoded.
    for (std::size_t i = 0; i < text.size(); i += characters.back().length) characters.push_back(DecodeAt(text, i));
    return characters;
}

Fonts::Fonts(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

bool Fonts::IsJapanese(char32_t code) {
    // CJK punctuation, kana and kanji; full- and half-width forms; the rare kanji beyond.
    return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

// The first Japanese character settles it for the whole text, so the scan stops there.
Face Fonts::FaceFor(std::string_view text, bool bold) {
    // Read in place: every label asks, every drawn frame.
    for (std::size_t i = 0; i < text.size();) {
        const auto character = DecodeAt(text, i);
        if (IsJapanese(character.code)) return bold ? Face::JapaneseBold : Face::Japanese;
        i += character.length;
    }
    return bold ? Face::Bold : Face::Regular;
}

// Only a text in a Japanese face is split: in a bold one, a kana stays JapaneseBold while the
// letter A gets Bold.
Face Fonts::RunFace(char32_t code, Face textFace) {
    const bool japaneseText = textFace == Face::Japanese || textFace == Face::JapaneseBold;
    if (!japaneseText || IsJapanese(code)) return textFace;
    return textFace == Face::JapaneseBold ? Face::Bold : Face::Regular;
}

TTF_Font* Fonts::Open(Face face) {
    if (const auto it = fonts_.find(face); it != fonts_.end()) return it->second.get();
    if (tried_[face]) return nullptr;
    tried_[face] = true;
    for (const auto& file : Candidates(contentRoot_, face)) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        if (FontPtr font{TTF_OpenFontRW(OpenCloseOnExec(file), 1, 32)}) {
            // IPA Gothic has no bold of its own: its outlines are emboldened.
            if (face == Face::JapaneseBold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
            return (fonts_[face] = std::move(font)).get();
        }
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

// Falls back step by step: bold Japanese to bold, then anything to regular. Two faces can
// therefore end up with the same font object, which is why sizes are remembered by font and not by
// face.
TTF_Font* Fonts::Get(Face face, int pixelSize) {
    TTF_Font* font = Open(face);
    if (!font && face == Face::JapaneseBold) font = Open(Face::Bold);
    if (!font && face != Face::Regular) font = Open(Face::Regular);
    if (!font) return nullptr;
    // Setting a size flushes the face's glyph cache, so only a change does.
    const int size = std::clamp(pixelSize, 4, 512);
    // A font seen for the first time has size 0 here, below the minimum of 4, so its size is
    // always set.
    if (int& current = sizes_[font]; current != size) {
        TTF_SetFontSize(font, size);
        current = size;
    }
    return font;
}

}  // namespace app::desktop
