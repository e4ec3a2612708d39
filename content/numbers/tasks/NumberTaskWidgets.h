#pragma once
// Building blocks of the number tasks' layouts that the letters tasks' widgets
// (content/letters/tasks/TaskWidgets.h) do not have: the wrong-choice marker, the pop effect of
// a balloon or button, the success indicator, and the clock with its two-digit counter of the
// timed games. Pictures come from the task-object atlas (content/numbers/TaskObjectAtlas.h).

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace numbers {
class WrongChoiceLight;
}

namespace content::numbertasks {

// One pass of the marker's pulse, ending in AnimationEnd; it starts whenever the marker shows.
std::shared_ptr<const engine::AnimatorController> MarkerController();
// A burst that grows and fades, ending in AnimationEnd; it starts whenever the effect shows.
std::shared_ptr<const engine::AnimatorController> PopController();
// Triggers "Success" (a hop) and "Failure" (a shake) from a resting state.
std::shared_ptr<const engine::AnimatorController> SuccessIndicatorController();

// The picture of the atlas sprite, or null when the engine has no task-object atlas.
const engine::Sprite* TaskPicture(engine::Engine& engine, std::string_view sprite);

// The wrong-choice marker, hidden; add it after the choices so it is drawn over them.
numbers::WrongChoiceLight& WrongChoiceMarker(engine::Engine& engine, engine::GameObject& parent);
// A hidden pop effect as the first child of `owner` (add it before the owner's other children).
engine::GameObject& PopEffect(engine::Engine& engine, engine::GameObject& owner, float size);
engine::Animator& SuccessIndicator(engine::Engine& engine, engine::GameObject& parent, engine::Vec2 position);

struct Clock {
    engine::GameObject* hand = nullptr;
    engine::Text* tens = nullptr;
    engine::Text* ones = nullptr;
};
// The clock face with its hand (turned about the face's centre) and the counter under it: the
// tens and ones digits, each kCounterDigit large, next to each other on one plate.
inline constexpr engine::Vec2 kCounterDigit{60, 100};
Clock ClockWithCounter(engine::Engine& engine, engine::GameObject& parent, engine::Vec2 position);

}  // namespace content::numbertasks
