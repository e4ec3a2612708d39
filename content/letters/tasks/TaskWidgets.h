#pragma once
// Building blocks of the letters task layouts (1920 x 1080 canvas, origin at the task's
// centre): the task root with its player and description, the touch blocker, letter bubbles,
// answer buttons, pictures, slots, ghosts and memory cards, and the animator controllers whose
// clip events call the widgets' end-of-animation operations.
// The game screen keeps its train and character at the bottom left (left of x = -620 below
// y = -75, left of x = -160 below y = -260) and its repeat button at the left edge (left of
// x = -730, above y = 160): task content stays clear of them.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace letters {
class AnimatedImage;
class AnswerButton;
class ImageButton;
class LetterButton;
class LetterSlot;
class MemoryTaskCardLogic;
}  // namespace letters

namespace content::tasks {

// "DestroyButton" -> burst, ending in ExplosionAnimationEvent.
std::shared_ptr<const engine::AnimatorController> BubbleController();
// "PulseTrigger" -> pulse, "RotateTrigger" -> turn; both end in PulseAnimationEvent.
std::shared_ptr<const engine::AnimatorController> PictureController();
// "RotateTrigger" -> turn, ending in RotateAnimationEvent.
std::shared_ptr<const engine::AnimatorController> ImageButtonController();
// Bools "started", "revealed", "matched": deal, turn up (RevealDone), turn back (HideDone),
// matched (MatchedDone).
std::shared_ptr<const engine::AnimatorController> CardController();

engine::GameObject& Object(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                           engine::Vec2 size);
// The task's root: full canvas size, its own player (not playing on creation).
engine::GameObject& TaskRoot(engine::Engine& engine, engine::GameObject* parent, std::string name);
engine::Text& Label(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                    engine::Vec2 size, int fontSize);
engine::Text& DescriptionLabel(engine::Engine& engine, engine::GameObject& root);
// Add it last: it lies over everything of the task and swallows touches while shown.
engine::GameObject& TouchBlocker(engine::Engine& engine, engine::GameObject& root);

letters::LetterButton& Bubble(engine::Engine& engine, engine::GameObject& parent, std::string name,
                              engine::Vec2 position, float diameter);
letters::AnswerButton& AnswerButtonWidget(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                          engine::Vec2 position, engine::Vec2 size);
letters::AnimatedImage& Picture(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                engine::Vec2 position, float size);
letters::ImageButton& ImageButtonWidget(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                        engine::Vec2 position, float size);
letters::LetterSlot& Slot(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                          float size);
// A draggable letter bubble and its ghost (named <name>Ghost, under ghostParent so it is
// drawn over the task; the drag component is pointed at it directly).
letters::LetterButton& DraggableLetter(engine::Engine& engine, engine::GameObject& parent,
                                       engine::GameObject& ghostParent, std::string name, engine::Vec2 position,
                                       float diameter);
letters::MemoryTaskCardLogic& Card(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                   engine::Vec2 position, engine::Vec2 size);

}  // namespace content::tasks
