/*
 * Builds the widgets from which the letters tasks are laid out, such as bubbles, pictures, slots
 * and memory cards, together with the animation controllers that move them. A widget begins as an
 * object placed in its parent, receives its engine components and then the task component, which
 * is returned so that a layout can keep a pointer to it. Each controller is built on first use and
 * shared by the widgets of its kind. Parameters start the state changes and clips report back
 * through named events, so both sets of names must match the code that sets or handles them. The
 * sprites of letters, word pictures and card faces are left unset here.
 */
#include "content/letters/tasks/TaskWidgets.h"

#include "content/Controls.h"
#include "content/Layout.h"
#include "content/letters/tasks/TaskSprites.h"

#include "core/Draggable.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "letters/tasks/AnimatedImage.h"
#include "letters/tasks/AnswerButton.h"
#include "letters/tasks/ImageButton.h"
#include "letters/tasks/LetterButton.h"
#include "letters/tasks/LetterSlot.h"
#include "letters/tasks/MemoryCardLook.h"
#include "letters/tasks/MemoryTaskCardLogic.h"

namespace content::tasks {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::ConditionMode;
using engine::ParameterType;

engine::PropertyTrack Track(AnimatedProperty property, std::vector<engine::Keyframe> keys) {
    return {property, std::move(keys)};
}

// Events and looping come last because most clips need neither. A length of 0 with no tracks makes
// a resting state that moves nothing, as in "PictureIdle".
AnimationClip Clip(std::string name, float length, std::vector<engine::PropertyTrack> tracks,
                   std::vector<engine::ClipEvent> events = {}, bool loop = false) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    clip.tracks = std::move(tracks);
    clip.events = std::move(events);
    return clip;
}

// The parameter becomes the transition's single condition, and the exit flag stays false, so the
// change need not wait for the clip to finish. With IfNot the same helper reacts to a bool that
// has been cleared.
engine::AnimatorTransition When(std::string from, std::string to, std::string parameter,
                                ConditionMode mode = ConditionMode::If) {
    return {std::move(from), std::move(to), {{std::move(parameter), mode, 0}}, false, false};
}

// With no condition in the list, the exit flag alone lets the state go once its clip has played.
// Use it for states whose clip has a real length.
engine::AnimatorTransition AtEnd(std::string from, std::string to) { return {std::move(from), std::move(to), {}, true, false}; }

const engine::Color kBubbleColour{1, 1, 1, 1};
const engine::Color kButtonColour{1.0f, 0.85f, 0.35f, 1};
constexpr float kCardRim = 24;  // the drawn button's rim, lower edge and shadow, at each side

}  // namespace

// Idle breathes between scale 1 and 1.04 and ends on its starting value, so the loop has no jump.
// Explode swells to 1.3 at 0.15 s, then shrinks and fades to nothing at 0.45 s, the moment its
// event fires. No transition leads out of Explode: a burst bubble stays invisible under this
// controller, and using it again needs a reset from outside.
std::shared_ptr<const AnimatorController> BubbleController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Bubble";
        c->parameters = {{"DestroyButton", ParameterType::Trigger, 0}};
        c->states = {
            {"Idle", Clip("BubbleIdle", 2.0f, {Track(AnimatedProperty::Scale, {{0, 1}, {1, 1.04f}, {2, 1}})}, {}, true), 1},
            {"Explode",
             Clip("BubbleExplode", 0.45f,
                  {Track(AnimatedProperty::Scale, {{0, 1}, {0.15f, 1.3f}, {0.45f, 0}}),
                   Track(AnimatedProperty::Alpha, {{0, 1}, {0.45f, 0}})},
                  {{0.45f, "ExplosionAnimationEvent"}}),
             1},
        };
        c->transitions = {When("Idle", "Explode", "DestroyButton")};
        return c;
    }();
    return controller;
}

// Pulse and Rotate both finish with "PulseAnimationEvent", so a handler learns that the movement
// is over but not which one it was. Both start from Idle only; neither can cut into the other.
// Each clip ends looking as it began (scale 1, or a full 360 degree turn), so the return to Idle
// does not show.
std::shared_ptr<const AnimatorController> PictureController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Picture";
        c->parameters = {{"PulseTrigger", ParameterType::Trigger, 0}, {"RotateTrigger", ParameterType::Trigger, 0}};
        c->states = {
            {"Idle", Clip("PictureIdle", 0, {}), 1},
            {"Pulse",
             Clip("PicturePulse", 0.8f, {Track(AnimatedProperty::Scale, {{0, 1}, {0.25f, 1.2f}, {0.5f, 0.95f}, {0.8f, 1}})},
                  {{0.8f, "PulseAnimationEvent"}}),
             1},
            {"Rotate", Clip("PictureRotate", 1.0f, {Track(AnimatedProperty::Rotation, {{0, 0}, {1.0f, 360}})},
                            {{1.0f, "PulseAnimationEvent"}}),
             1},
        };
        c->transitions = {When("Idle", "Pulse", "PulseTrigger"), When("Idle", "Rotate", "RotateTrigger"),
                          AtEnd("Pulse", "Idle"), AtEnd("Rotate", "Idle")};
        return c;
    }();
    return controller;
}

// One trigger gives a full turn with a swell to 1.15 halfway. The event sits at 0.8 s, the clip's
// very end, so if the length changes, the event's time and the last keys must change with it.
std::shared_ptr<const AnimatorController> ImageButtonController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "ImageButton";
        c->parameters = {{"RotateTrigger", ParameterType::Trigger, 0}};
        c->states = {
            {"Idle", Clip("ImageButtonIdle", 0, {}), 1},
            {"Rotate",
             Clip("ImageButtonRotate", 0.8f,
                  {Track(AnimatedProperty::Rotation, {{0, 0}, {0.8f, 360}}),
                   Track(AnimatedProperty::Scale, {{0, 1}, {0.4f, 1.15f}, {0.8f, 1}})},
                  {{0.8f, "RotateAnimationEvent"}}),
             1},
        };
        c->transitions = {When("Idle", "Rotate", "RotateTrigger"), AtEnd("Rotate", "Idle")};
        return c;
    }();
    return controller;
}

// Three bools, not triggers, drive the card, so it follows the state it is told to be in. The
// usual path is Waiting, Deal, FaceDown, Reveal, FaceUp, and from there either Hide and back to
// FaceDown, or Matched, which has no way out. "Lock" fires at the start of Matched and
// "MatchedDone" at its end.
std::shared_ptr<const AnimatorController> CardController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "MemoryCard";
        c->parameters = {{"started", ParameterType::Bool, 0},
                         {"revealed", ParameterType::Bool, 0},
                         {"matched", ParameterType::Bool, 0}};
        // Shared by both turns: the width shrinks to 0 at 0.2 s and grows back by 0.4 s. The
        // middle event falls exactly where the card is edge-on, so face and back can be swapped
        // unseen; at another time the swap would be visible.
        const auto turn = [](std::string name, const char* middle, const char* end) {
            return Clip(std::move(name), 0.4f, {Track(AnimatedProperty::ScaleX, {{0, 1}, {0.2f, 0}, {0.4f, 1}})},
                        {{0.2f, middle}, {0.4f, end}});
        };
        c->states = {
            {"Waiting", Clip("CardWaiting", 0, {}), 1},
            {"Deal", Clip("CardDeal", 0.35f, {Track(AnimatedProperty::Scale, {{0, 0.6f}, {0.2f, 1.08f}, {0.35f, 1}})}), 1},
            {"FaceDown", Clip("CardFaceDown", 0, {}), 1},
            {"Reveal", turn("CardReveal", "ShowFace", "RevealDone"), 1},
            {"FaceUp", Clip("CardFaceUp", 0, {}), 1},
            {"Hide", turn("CardHide", "ShowBack", "HideDone"), 1},
            {"Matched",
             Clip("CardMatched", 0.5f, {Track(AnimatedProperty::Scale, {{0, 1}, {0.25f, 1.12f}, {0.5f, 1}})},
                  {{0, "Lock"}, {0.5f, "MatchedDone"}}),
             1},
        };
        // A card can be revealed from Waiting or in the middle of Deal without first lying face
        // down. Reveal and Hide leave only at their end, so a turn is not reversed halfway: if
        // "revealed" is cleared 0.1 s into Reveal, the card still completes its 0.4 s, reaches
        // FaceUp and only then hides.
        c->transitions = {
            When("Waiting", "Reveal", "revealed"), When("Waiting", "Deal", "started"),
            When("Deal", "Reveal", "revealed"),    AtEnd("Deal", "FaceDown"),
            When("FaceDown", "Reveal", "revealed"), AtEnd("Reveal", "FaceUp"),
            When("FaceUp", "Matched", "matched"),  When("FaceUp", "Hide", "revealed", ConditionMode::IfNot),
            AtEnd("Hide", "FaceDown"),
        };
        return c;
    }();
    return controller;
}

engine::GameObject& Object(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                           engine::Vec2 size) {
    return Place(engine, parent, std::move(name), position, size);
}

// The root spans the 1920 by 1080 area in which the layouts give their positions. It carries the
// task's sound source from the start; the memory task's layout fetches that source from the root,
// so it has to be added here.
engine::GameObject& TaskRoot(engine::Engine& engine, engine::GameObject* parent, std::string name) {
    auto& root = engine.CreateObject(std::move(name), parent);
    root.transform().size = {1920, 1080};
    root.AddComponent<engine::AudioSource>().playOnAwake = false;
    return root;
}

// Labels take no touches, so a press on the text of a button reaches the button beneath it.
engine::Text& Label(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                    engine::Vec2 size, int fontSize) {
    auto& text = Object(engine, parent, std::move(name), position, size).AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.color = {0.15f, 0.15f, 0.3f, 1};
    text.raycastTarget = false;
    return text;
}

engine::Text& DescriptionLabel(engine::Engine& engine, engine::GameObject& root) {
    // Between the money (top left) and the pause button (top right) of every screen shape.
    auto& text = Label(engine, root, "TaskDescription", {0, 430}, {1160, 120}, 54);
    text.bold = true;
    return text;
}

// Call this after the task's other widgets: later siblings lie over earlier ones, so anything
// added to the root afterwards would sit above the blocker and still take touches. It is returned
// active.
engine::GameObject& TouchBlocker(engine::Engine& engine, engine::GameObject& root) {
    auto& blocker = Object(engine, root, "TouchBlocker", {0, 0}, {1920, 1080});
    blocker.AddComponent<engine::Image>().color = {1, 1, 1, 0};  // invisible, but it catches touches
    return blocker;
}

// The image, button, animator and sound source are added before the LetterButton, so they already
// exist on the object when that component arrives. No click listener is attached here.
letters::LetterButton& Bubble(engine::Engine& engine, engine::GameObject& parent, std::string name,
                              engine::Vec2 position, float diameter) {
    auto& object = Object(engine, parent, std::move(name), position, {diameter, diameter});
    object.AddComponent<engine::Image>().color = kBubbleColour;
    object.AddComponent<engine::Button>();
    object.AddComponent<engine::Animator>().SetController(BubbleController());
    object.AddComponent<engine::AudioSource>().playOnAwake = false;
    return object.AddComponent<letters::LetterButton>();
}

// The label's box loses 24 units on each side: a card of 400 by 200 leaves 352 by 152 for the
// word. Both sides of the size must therefore be greater than 48, or no room is left for text.
letters::AnswerButton& AnswerButtonWidget(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                          engine::Vec2 position, engine::Vec2 size) {
    auto& object = Object(engine, parent, std::move(name), position, size);
    AddControlImage(engine, object, ControlShape::Button, kButtonColour);
    object.AddComponent<engine::Button>();
    object.AddComponent<engine::AudioSource>().playOnAwake = false;
    auto& answer = object.AddComponent<letters::AnswerButton>();
    // The word keeps off the card's rim and thick lower edge: a long word shrinks or wraps inside.
    answer.label = &Label(engine, object, "Label", {0, 4}, {size.x - 2 * kCardRim, size.y - 2 * kCardRim}, 72);
    return answer;
}

// The box is square, and a picture of another shape is fitted inside it undistorted. It takes no
// touches; ImageButtonWidget is the variant that can be pressed.
letters::AnimatedImage& Picture(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                engine::Vec2 position, float size) {
    auto& object = Object(engine, parent, std::move(name), position, {size, size});
    auto& image = object.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    object.AddComponent<engine::Animator>().SetController(PictureController());
    return object.AddComponent<letters::AnimatedImage>();
}

// Unlike Picture, the image is not taken out of touch handling, because the button on the same
// object needs it to be hit.
letters::ImageButton& ImageButtonWidget(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                        engine::Vec2 position, float size) {
    auto& object = Object(engine, parent, std::move(name), position, {size, size});
    object.AddComponent<engine::Image>().preserveAspect = true;
    object.AddComponent<engine::Animator>().SetController(ImageButtonController());
    object.AddComponent<engine::Button>();
    object.AddComponent<engine::AudioSource>().playOnAwake = false;
    return object.AddComponent<letters::ImageButton>();
}

// Registers the atlas of the tile itself, so a layout need not do so first. A new slot shows only
// its tile, since both the answer picture and the label start inactive.
letters::LetterSlot& Slot(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                          float size) {
    auto& object = Object(engine, parent, std::move(name), position, {size, size});
    // A cream tile with a dark outline: an empty slot shows against the sky and the meadow.
    object.AddComponent<engine::Image>().sprite = RegisterTaskPartsAtlas(engine).GetSprite("LetterSlot");
    object.AddComponent<engine::AudioSource>().playOnAwake = false;
    auto& slot = object.AddComponent<letters::LetterSlot>();
    // The answer is a little smaller than the tile so that the outline stays visible around it: a
    // slot of 140 holds an answer of 126.
    auto& answer = Object(engine, object, "Answer", {0, 0}, {size * 0.9f, size * 0.9f}).AddComponent<engine::Image>();
    answer.raycastTarget = false;
    answer.gameObject().SetActive(false);
    slot.answerSprite = &answer;
    slot.label = &Label(engine, object, "Label", {0, 0}, {size, size}, 80);
    slot.label->color = {0.3f, 0.3f, 0.5f, 0.8f};
    slot.label->gameObject().SetActive(false);
    return slot;
}

// The ghost is the copy shown while dragging. It lives under a parent of its own, so its drawing
// order does not depend on where the bubble stands among its siblings, and it has the bubble's
// diameter so that the letter keeps its size when picked up.
letters::LetterButton& DraggableLetter(engine::Engine& engine, engine::GameObject& parent,
                                       engine::GameObject& ghostParent, std::string name, engine::Vec2 position,
                                       float diameter) {
    // The ghost's name has to be formed first, because the name is moved into the bubble further
    // down.
    auto& ghost = Object(engine, ghostParent, name + "Ghost", {0, 0}, {diameter, diameter});
    auto& ghostImage = ghost.AddComponent<engine::Image>();
    // The ghost travels with the finger; if it took touches, it would cover the slot beneath it.
    ghostImage.raycastTarget = false;
    ghost.SetActive(false);
    auto& letter = Bubble(engine, parent, std::move(name), position, diameter);
    auto& drag = letter.gameObject().AddComponent<core::Draggable>();
    drag.SetGhost(&ghostImage);
    return letter;
}

// The face and back are child objects, so the turning of the card's width carries both along.
// MemoryCardLook receives the back and the button, while presses go to the card logic.
letters::MemoryTaskCardLogic& Card(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                   engine::Vec2 position, engine::Vec2 size) {
    auto& object = Object(engine, parent, std::move(name), position, size);
    AddControlImage(engine, object, ControlShape::Button, {1, 1, 1, 1});
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<engine::Animator>().SetController(CardController());
    object.AddComponent<engine::AudioSource>().playOnAwake = false;
    auto& card = object.AddComponent<letters::MemoryTaskCardLogic>();
    auto& face = Object(engine, object, "Face", {0, 0}, {size.x * 0.9f, size.y * 0.9f}).AddComponent<engine::Image>();
    face.preserveAspect = true;
    face.raycastTarget = false;
    // Created after the face and at the card's full size, so it covers the face, which has nine
    // tenths of that size, for as long as it is active.
    auto& back = Object(engine, object, "Back", {0, 0}, size);
    auto& backImage = back.AddComponent<engine::Image>();
    backImage.sprite = RegisterCardBackAtlas(engine).GetSprite("CardBack");
    backImage.raycastTarget = false;
    auto& look = object.AddComponent<letters::MemoryCardLook>();
    look.back = &back;
    look.button = &button;
    // The listener holds a reference to the card, not a copy, so the card component must stay on
    // this object for as long as its button can be pressed.
    button.onClick.AddPersistentListener([&card] { card.CardPressed(); }, &card);
    return card;
}

}  // namespace content::tasks
