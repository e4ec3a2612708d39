#pragma once
// Building blocks of the number tasks' layouts (1920 x 1080 canvas, origin at the task's
// centre): the wrong-choice marker, compare cards, draggable pieces with their ghosts and the
// slots they go into, and the animator controllers of these. The task root, description label
// and touch blocker are the letters tasks' (content/letters/tasks/TaskWidgets.h).
// Task content stays within x -600 ... 720 and y -260 ... 380: clear of the train and the
// character at the bottom left, the repeat button at the left edge, and whole on a 4:3 screen.

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

#include <memory>
#include <string>

namespace numbers {
class ArrangeObject;
class ArrangeObjectSlot;
class WrongChoiceLight;
}  // namespace numbers

namespace engine {
struct Sprite;
}

namespace content::numbertasks {

// The marker's blink (1 s), ending in AnimationEnd.
std::shared_ptr<const engine::AnimatorController> WrongChoiceController();
// A card's burst of sparkles (0.6 s), played when the effect is shown.
std::shared_ptr<const engine::AnimatorController> SuccessEffectController();
// "PulseTrigger" -> a pulse of the filled picture (0.6 s).
std::shared_ptr<const engine::AnimatorController> PulseController();

// A loose picture of the number tasks (pictures/NumberloopTasks/<name>.png).
const engine::Sprite* LoosePicture(engine::Engine& engine, const std::string& name);
// A sprite of the task-object atlas, for layouts that show one before the task sets anything.
const engine::Sprite* AtlasSprite(engine::Engine& engine, const std::string& name);

// The wrong-choice marker, hidden; the task's layout points it at its task.
numbers::WrongChoiceLight& WrongChoiceMarker(engine::Engine& engine, engine::GameObject& parent, float size);
// A tappable card with a player and, as its first child, the hidden success effect.
engine::GameObject& CompareCard(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                engine::Vec2 position, float size);
// A draggable piece and its ghost (named <name>Ghost, under ghostParent so it is drawn over the
// task; the drag component is pointed at it directly).
numbers::ArrangeObject& DraggablePiece(engine::Engine& engine, engine::GameObject& parent,
                                       engine::GameObject& ghostParent, std::string name, engine::Vec2 position,
                                       engine::Vec2 size);
// A slot: its own image is the empty look (the frame picture), its child "Answer" the filled
// picture with a pulse, its player the snap of a fitting piece.
numbers::ArrangeObjectSlot& PieceSlot(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                      engine::Vec2 position, engine::Vec2 size);

}  // namespace content::numbertasks
