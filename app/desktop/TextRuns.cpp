#include "app/desktop/TextRuns.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace app::desktop {
namespace {

// Marks a line may not begin with: closing brackets and punctuation, small kana, the long-vowel mark.
bool NoLineStart(char32_t code) {
    static constexpr std::u32string_view kMarks =
        U"、。，．・：；？！ー」』）］｝〉》】〕ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!),.:;?]}%";
    return kMarks.find(code) != std::u32string_view::npos;
}

// Marks a line may not end with: opening brackets.
bool NoLineEnd(char32_t code) {
    static constexpr std::u32string_view kMarks = U"「『（［｛〈《【〔([{";
    return kMarks.find(code) != std::u32string_view::npos;
}

class Runs {
public:
    Runs(Fonts& fonts, const TextKey& key) : fonts_(fonts), key_(key), characters_(DecodeUtf8(key.text)) {}

    std::size_t size() const { return characters_.size(); }
    char32_t code(std::size_t i) const { return characters_[i].code; }

    // A line may break before character i (0 < i).
    bool CanBreakBefore(std::size_t i) const {
        const char32_t before = code(i - 1);
        const char32_t at = code(i);
        if (at == U' ') return false;
        if (before == U' ') return true;
        if (NoLineStart(at) || NoLineEnd(before)) return false;
        return Fonts::IsJapanese(before) || Fonts::IsJapanese(at);
    }

    // Characters [from, to) without the spaces at their end.
    std::size_t Trimmed(std::size_t from, std::size_t to) const {
        while (to > from && code(to - 1) == U' ') --to;
        return to;
    }

    // Calls draw(face, font, bytes, x) for each run of one face of characters [from, to), x its
    // left edge in pixels; returns the width of them all.
    template <typename Draw>
    int Walk(std::size_t from, std::size_t to, Draw&& draw) const {
        int x = 0;
        for (std::size_t begin = from; begin < to;) {
            const Face face = FaceOf(begin);
            std::size_t end = begin + 1;
            while (end < to && FaceOf(end) == face) ++end;
            const auto& first = characters_[begin];
            const auto& last = characters_[end - 1];
            const std::string bytes(key_.text.substr(first.offset, last.offset + last.length - first.offset));
            if (TTF_Font* font = fonts_.Get(face, key_.pixelSize)) {
                int w = 0, h = 0;
                if (TTF_SizeUTF8(font, bytes.c_str(), &w, &h) == 0) {
                    draw(font, bytes, x);
                    x += w;
                }
            }
            begin = end;
        }
        return x;
    }

    int Width(std::size_t from, std::size_t to) const {
        return Walk(from, Trimmed(from, to), [](TTF_Font*, const std::string&, int) {});
    }

    // Every face the text is drawn in.
    std::vector<TTF_Font*> UsedFonts() const {
        std::vector<TTF_Font*> fonts;
        for (std::size_t i = 0; i < size(); ++i)
            if (TTF_Font* font = fonts_.Get(FaceOf(i), key_.pixelSize);
                font && std::find(fonts.begin(), fonts.end(), font) == fonts.end())
                fonts.push_back(font);
        return fonts;
    }

private:
    Face FaceOf(std::size_t i) const { return Fonts::RunFace(code(i), key_.face); }

    app::desktop::Fonts& fonts_;
    const TextKey& key_;
    std::vector<Character> characters_;
};

using Line = std::pair<std::size_t, std::size_t>;  // characters [first, second)

std::vector<Line> BreakLines(const Runs& runs, int wrapWidth) {
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t lastBreak = 0;  // none: a break at the line's start would be no break
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs.code(i) == U'\n') {
            lines.emplace_back(start, i);
            start = i + 1;
            lastBreak = 0;
            continue;
        }
        if (i > start && runs.CanBreakBefore(i)) lastBreak = i;
        if (wrapWidth > 0 && lastBreak > start && runs.Width(start, i + 1) > wrapWidth) {
            lines.emplace_back(start, lastBreak);
            start = lastBreak;
            lastBreak = 0;
        }
    }
    lines.emplace_back(start, runs.size());
    return lines;
}

}  // namespace

SurfacePtr RenderTextRuns(Fonts& fonts, const TextKey& key) {
    const Runs runs(fonts, key);
    const auto used = runs.UsedFonts();
    if (used.empty()) return {};
    int ascent = 0, descent = 0, lineSkip = 0;
    for (TTF_Font* font : used) {
        ascent = std::max(ascent, TTF_FontAscent(font));
        descent = std::max(descent, -TTF_FontDescent(font));
        lineSkip = std::max(lineSkip, TTF_FontLineSkip(font));
    }
    // IPA Gothic's own line skip is one em, which sets wrapped Japanese lines glyph to glyph:
    // they get the leading DejaVu's lines have, a fifth of an em.
    if (key.face == Face::Japanese || key.face == Face::JapaneseBold)
        lineSkip = std::max(lineSkip, ascent + descent + key.pixelSize / 5);
    const auto lines = BreakLines(runs, key.wrapWidth);
    std::vector<int> widths;
    for (const auto& [from, to] : lines) widths.push_back(runs.Width(from, to));
    const int width = std::max(1, *std::max_element(widths.begin(), widths.end()));
    const int height = int(lines.size() - 1) * lineSkip + ascent + descent;
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!surface) return {};
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    for (std::size_t l = 0; l < lines.size(); ++l) {
        int left = 0;
        if (key.align == LineAlign::Center) left = (width - widths[l]) / 2;
        if (key.align == LineAlign::Right) left = width - widths[l];
        const int top = int(l) * lineSkip;
        const auto [from, to] = lines[l];
        runs.Walk(from, runs.Trimmed(from, to), [&](TTF_Font* font, const std::string& bytes, int x) {
            SurfacePtr run{TTF_RenderUTF8_Blended(font, bytes.c_str(), SDL_Color{255, 255, 255, 255})};
            if (!run) return;  // a run of spaces draws nothing
            // Copied, not blended: runs never overlap, and blending onto the clear surface
            // would darken the glyphs' soft edges.
            SDL_SetSurfaceBlendMode(run.get(), SDL_BLENDMODE_NONE);
            SDL_Rect place{left + x, top + ascent - TTF_FontAscent(font), run->w, run->h};
            SDL_BlitSurface(run.get(), nullptr, surface.get(), &place);
        });
    }
    return surface;
}

}  // namespace app::desktop
