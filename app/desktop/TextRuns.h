#pragma once
// A Japanese text (TextKey.face Japanese or JapaneseBold) drawn in runs: each character in the
// face Fonts::RunFace gives it (kana and kanji in IPA Gothic, Latin letters and digits in
// DejaVu), all on one baseline. Lines wrap at the key's width where Japanese lets a line break
// (between two kana or kanji, never before a closing mark or small kana nor after an opening
// mark; at the spaces between Latin words, which the break swallows) and at newlines, and each
// line is aligned as the key says. What it returns is what is measured and what is drawn: the
// best fit (TextFit.h) sizes the same surface the window shows.

#include "app/desktop/TextCache.h"

namespace app::desktop {

// Null when nothing could be drawn (no font at all).
SurfacePtr RenderTextRuns(Fonts& fonts, const TextKey& key);

}  // namespace app::desktop
