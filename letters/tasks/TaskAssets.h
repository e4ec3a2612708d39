#pragma once
// What the letters tasks and their widgets ask of the round driver by name: voice clips of the
// current language, sound effects, letter and word pictures, and texts of the "Letterloop"
// section. Each lookup reports a missing name through the service that owns it (one log line)
// and gives null or the key itself; no driver means nothing to find.

#include <string>
#include <string_view>

namespace engine {
struct AudioClip;
struct Sprite;
}  // namespace engine

namespace letters {

class GameManager;

namespace assets {

// The letters driver, created from its template when none is alive.
GameManager* Driver();
bool PhonicMode();

const engine::AudioClip* Voice(std::string_view clipName);
const engine::AudioClip* Sfx(std::string_view sfxName);
// The letter picture of the alphabet atlas.
const engine::Sprite* LetterSprite(std::string_view spriteName);
// The word picture of the word-picture atlas.
const engine::Sprite* WordPicture(std::string_view spriteName);
// The text of the key in section "Letterloop".
std::string Text(std::string_view key);

// The sprite name of a letter's file name: in lower case in Russian, in upper case otherwise
// ("ae" shows "AE", "g1" shows "g1").
std::string LetterSpriteName(std::string_view filename);
// A letter's voice clip name: the file name, with "ph_" before it in phonic mode.
std::string LetterClipName(std::string_view filename, bool phonicMode);

}  // namespace assets
}  // namespace letters
