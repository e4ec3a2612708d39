/*
 * Builds the parts of the compare and arrange tasks: the marker, the cards, the draggable pieces
 * and the slots, each with its components already connected. Pictures that belong to the widget
 * itself are loaded here, while those that depend on the task's content are left for the layout to
 * set through the returned component. Effects and ghosts start hidden, and the overlays ignore the
 * pointer so that touches reach what lies under them. The controllers are built once on first use
 * and shared between the widgets.
 */
#include "content/numbers/tasks/PieceWidgets.h"

#include "content/Layout.h"
#include "content/numbers/TaskObjectAtlas.h"
#include "core/Draggable.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "numbers/tasks/ArrangeObject.h"
#include "numbers/tasks/ArrangeObjectSlot.h"
#include "numbers/tasks/CompareButton.h"
#include "numbers/tasks/WrongChoiceLight.h"

namespace content::numbertasks {
namespace {

using engine::AnimatedProperty;
using engine::AnimatorController;

// A controller of one clip, entered whenever its object is shown.
std::shared_ptr<const AnimatorController> OneClip(engine::AnimationClip clip) {
    auto controller = std::make_shared<AnimatorController>();
    // The name is copied here, before the next line moves the clip away.
    controller->name = clip.name;
    // Braced lists are evaluated from left to right, so the state's name is copied from the clip
    // before the clip itself is moved. Swapping these steps would leave the state without its
    // name.
    controller->states = {{clip.name, std::move(clip), 1}};
    return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> WrongChoiceController() {
    // The wobble is over at 0.45 s and the scale rests at 1 from 0.35 s, so the marker stands
    // still until it fades from 0.75 s. Alpha reaches 0 at the same moment as AnimationEnd.
    static const auto controller = OneClip({"WrongChoiceBlink",
                                            1.0f,
                                            false,
                                            {{AnimatedProperty::Scale, {{0, 0.5f}, {0.2f, 1.15f}, {0.35f, 1}, {1.0f, 1}}},
                                             {AnimatedProperty::Alpha, {{0, 0}, {0.15f, 1}, {0.75f, 1}, {1.0f, 0}}},
                                             {AnimatedProperty::Rotation, {{0, 0}, {0.1f, -8}, {0.3f, 8}, {0.45f, 0}}}},
                                            {{1.0f, "AnimationEnd"}}});
    return controller;
}

std::shared_ptr<const AnimatorController> SuccessEffectController() {
    // There is no end event, so nothing reports that the burst is over; the alpha of 0 at 0.6 s is
    // what makes it disappear, although its object is still active.
    static const auto controller = OneClip({"SuccessBurst",
                                            0.6f,
                                            false,
                                            {{AnimatedProperty::Scale, {{0, 0.3f}, {0.35f, 1.25f}, {0.6f, 1.4f}}},
                                             {AnimatedProperty::Alpha, {{0, 1}, {0.35f, 1}, {0.6f, 0}}},
                                             {AnimatedProperty::Rotation, {{0, 0}, {0.6f, 40}}}},
                                            {}});
    return controller;
}

std::shared_ptr<const AnimatorController> PulseController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "FilledPicture";
        c->parameters = {{"PulseTrigger", engine::ParameterType::Trigger, 0}};
        // Pulse starts and ends at scale 1, the resting look of Idle, so neither change of state
        // jumps. Unlike the success indicator, which reacts from any state, this one enters its
        // pulse from Idle.
        c->states = {{"Idle", {"FilledIdle", 0, false, {}, {}}, 1},
                     {"Pulse",
                      {"FilledPulse", 0.6f, false, {{AnimatedProperty::Scale, {{0, 1}, {0.2f, 1.2f}, {0.6f, 1}}}}, {}},
                      1}};
        c->transitions = {{"Idle", "Pulse", {{"PulseTrigger", engine::ConditionMode::If, 0}}, false, false},
                          {"Pulse", "Idle", {}, true, false}};
        return c;
    }();
    return controller;
}

const engine::Sprite* LoosePicture(engine::Engine& engine, const std::string& name) {
    return engine.resources().LoadSprite("NumberloopTasks/" + name);
}

const engine::Sprite* AtlasSprite(engine::Engine& engine, const std::string& name) {
    // Looks the atlas up first, so a missing atlas gives null here instead of a call through a
    // null pointer.
    const auto* atlas = engine.resources().Atlas(kTaskObjectAtlas);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

numbers::WrongChoiceLight& WrongChoiceMarker(engine::Engine& engine, engine::GameObject& parent, float size) {
    auto& object = Place(engine, parent, "WrongChoiceLight", {0, 0}, {size, size});
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = LoosePicture(engine, "WrongChoice");
    image.raycastTarget = false;
    object.AddComponent<engine::Animator>().SetController(WrongChoiceController());
    auto& marker = object.AddComponent<numbers::WrongChoiceLight>();
    object.SetActive(false);
    return marker;
}

// The card's own picture is not set here, and preserveAspect lets pictures of different shapes fit
// the square without being stretched. The caller gets the whole object and fetches the components
// it needs.
engine::GameObject& CompareCard(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                engine::Vec2 position, float size) {
    auto& card = Place(engine, parent, std::move(name), position, {size, size});
    card.AddComponent<engine::Image>().preserveAspect = true;
    card.AddComponent<engine::Button>();
    // Without this the player could sound as soon as the card appears.
    card.AddComponent<engine::AudioSource>().playOnAwake = false;
    card.AddComponent<numbers::CompareButton>();
    // The effect is 1.2 times the card's size: on a card of 250 it is 300 wide and reaches 25 past
    // each edge.
    auto& effect = Place(engine, card, "SuccessEffect", {0, 0}, {size * 1.2f, size * 1.2f});
    auto& sparkle = effect.AddComponent<engine::Image>();
    sparkle.sprite = LoosePicture(engine, "Sparkle");
    sparkle.raycastTarget = false;
    effect.AddComponent<engine::Animator>().SetController(SuccessEffectController());
    // Showing the object again is what plays the burst, so it has to start hidden.
    effect.SetActive(false);
    return card;
}

numbers::ArrangeObject& DraggablePiece(engine::Engine& engine, engine::GameObject& parent,
                                       engine::GameObject& ghostParent, std::string name, engine::Vec2 position,
                                       engine::Vec2 size) {
    // The ghost is made before the piece because its name is built from name, which is moved away
    // when the piece is placed.
    auto& ghost = Place(engine, ghostParent, name + "Ghost", {0, 0}, size);
    auto& ghostImage = ghost.AddComponent<engine::Image>();
    ghostImage.preserveAspect = true;
    // During a drag the ghost lies over the slots, so it must leave the pointer to them.
    ghostImage.raycastTarget = false;
    ghost.SetActive(false);
    auto& object = Place(engine, parent, std::move(name), position, size);
    auto& image = object.AddComponent<engine::Image>();
    image.preserveAspect = true;
    auto& drag = object.AddComponent<core::Draggable>();
    drag.SetGhost(&ghostImage);
    auto& piece = object.AddComponent<numbers::ArrangeObject>();
    // Gives the layout and the script access to the picture; neither it nor the ghost has a sprite
    // yet.
    piece.mainImage = &image;
    return piece;
}

numbers::ArrangeObjectSlot& PieceSlot(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                      engine::Vec2 position, engine::Vec2 size) {
    auto& object = Place(engine, parent, std::move(name), position, size);
    auto& frame = object.AddComponent<engine::Image>();
    frame.sprite = LoosePicture(engine, "SlotFrame");
    object.AddComponent<engine::AudioSource>().playOnAwake = false;
    auto& slot = object.AddComponent<numbers::ArrangeObjectSlot>();
    // The frame is the slot's own image, kept reachable so that a layout can tint it, as the
    // puzzles do.
    slot.slotImage = &frame;
    auto& answer = Place(engine, object, "Answer", {0, 0}, size);
    auto& picture = answer.AddComponent<engine::Image>();
    picture.preserveAspect = true;
    // The filled picture covers the whole slot, so it lets the pointer through to the frame behind
    // it.
    picture.raycastTarget = false;
    // Despite its name this field holds an Image; the sprite to show is set on that image.
    slot.answerSprite = &picture;
    slot.answerImageAnimator = &answer.AddComponent<engine::Animator>();
    slot.answerImageAnimator->SetController(PulseController());
    // The slot looks empty until this child is shown. Its animator and controller are attached
    // beforehand, so the pulse can be triggered as soon as it is active.
    answer.SetActive(false);
    return slot;
}

}  // namespace content::numbertasks
