#pragma once
// The typefaces the window draws with: DejaVu Sans (regular and bold) and a Japanese face
// (IPA Gothic, emboldened for bold labels), from <content>/fonts/ (a build folder's) or, failing
// that, the system's: through fontconfig, then Debian's font folders. One font object per face; its size is set for each use (texts are cached as
// textures, so that is rare). A Japanese text is drawn in runs (TextRuns.h): its kana and kanji
// in the Japanese face, its Latin letters and digits in DejaVu, proportional and of the weight
// every other language shows them in (IPA Gothic's own are thin and fixed-width).

#include "app/desktop/SdlHandles.h"

#include <filesystem>
#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

namespace app::desktop {

enum class Face { Regular, Bold, Japanese, JapaneseBold };

// One character of a UTF-8 text: its code point and where its bytes lie. A broken sequence
// reads as U+FFFD, one byte long.
struct Character {
    char32_t code;
    std::size_t offset;
    std::size_t length;
};
// The character whose bytes begin at offset (below text.size()).
Character DecodeAt(std::string_view text, std::size_t offset);
std::vector<Character> DecodeUtf8(std::string_view text);

class Fonts {
public:
    explicit Fonts(std::filesystem::path contentRoot);

    // The face at that pixel size; a face without a file falls back to the regular one (bold
    // Japanese to bold), and null (logged once) means no font could be opened at all.
    TTF_Font* Get(Face face, int pixelSize);

    // A text with Japanese characters (kana, kanji, full-width forms), which DejaVu lacks the
    // glyphs for, takes a Japanese face; any other text, in every language, DejaVu.
    static Face FaceFor(std::string_view text, bool bold);
    // The face that draws one character of a text of that face: in a Japanese text every
    // character below the Japanese blocks (Latin, digits, Cyrillic, punctuation, spaces) is
    // drawn in DejaVu of the same weight.
    static Face RunFace(char32_t code, Face textFace);
    static bool IsJapanese(char32_t code);

private:
    TTF_Font* Open(Face face);

    std::filesystem::path contentRoot_;
    std::map<Face, FontPtr> fonts_;
    std::map<Face, bool> tried_;
    std::map<TTF_Font*, int> sizes_;
};

}  // namespace app::desktop
