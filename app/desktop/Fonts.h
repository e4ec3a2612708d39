#pragma once
// The typefaces the window draws with: DejaVu Sans (regular and bold) and a Japanese face
// (IPA Gothic), from <content>/fonts/ or, failing that, the system's font folders. One font
// object per face; its size is set for each use (texts are cached as textures, so that is rare).

#include "app/desktop/SdlHandles.h"

#include <filesystem>
#include <map>
#include <string_view>

namespace app::desktop {

enum class Face { Regular, Bold, Japanese };

class Fonts {
public:
    explicit Fonts(std::filesystem::path contentRoot);

    // The face at that pixel size; a face without a file falls back to the regular one, and
    // null (logged once) means no font could be opened at all.
    TTF_Font* Get(Face face, int pixelSize);

    // Japanese text needs the Japanese face, which DejaVu lacks the glyphs for; while the
    // language is Japanese, so does every text but one in another script beyond ASCII.
    static Face FaceFor(std::string_view text, bool bold, std::string_view language);

private:
    TTF_Font* Open(Face face);

    std::filesystem::path contentRoot_;
    std::map<Face, FontPtr> fonts_;
    std::map<Face, bool> tried_;
    std::map<TTF_Font*, int> sizes_;
};

}  // namespace app::desktop
