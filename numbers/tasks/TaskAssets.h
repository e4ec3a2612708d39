#pragma once
// What the number tasks ask of the round driver by name: voice clips of the current language,
// sound effects, pictures of the task-object atlas and texts of the "Numberloop" section. A
// missing name is reported by the service that owns it (one log line) and gives null or the
// key itself; no driver means nothing to find.

#include <string>
#include <string_view>

namespace engine {
struct AudioClip;
struct Sprite;
}  // namespace engine

namespace numbers::assets {

const engine::AudioClip* Voice(std::string_view clipName);
const engine::AudioClip* Sfx(std::string_view sfxName);
// The picture of the task-object atlas.
const engine::Sprite* TaskSprite(std::string_view spriteName);
// The text of the key in section "Numberloop".
std::string Text(std::string_view key);
// Sends one statistics event of a task ("Finished" with "success" or "failure").
void PostFinished(std::string_view category, bool success);

}  // namespace numbers::assets
