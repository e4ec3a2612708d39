/*
 * Builds the small groups of scene objects that a number task's layout puts on screen, and the
 * animator controllers that move them. A builder places child objects, gives them images that
 * ignore the pointer, and returns the object, component or pointers that the layout hands on to
 * its task. Each controller is made on its first call, and the same const instance is shared
 * afterwards. The marker and the pop effect come back hidden and play once shown, while the
 * success indicator stays visible and waits for a trigger.
 */
#include "content/numbers/tasks/NumberTaskWidgets.h"

#include "content/Controls.h"
#include "content/Layout.h"
#include "content/numbers/TaskObjectAtlas.h"
#include "engine/io/Resources.h"
#include "numbers/tasks/BalloonExplosion.h"
#include "numbers/tasks/WrongChoiceLight.h"

#include <string>

namespace content::numbertasks {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::ParameterType;

// Sets the members by name, so whatever else a clip holds keeps its default. Events may be left
// out, as the indicator's clips do because nothing waits for their end.
AnimationClip Clip(std::string name, float length, std::vector<engine::PropertyTrack> tracks,
                   std::vector<engine::ClipEvent> events = {}) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.tracks = std::move(tracks);
    clip.events = std::move(events);
    return clip;
}

// These are the names the builders below pass to TaskPicture, so a renamed picture has to change
// in both places.
const TaskObjectSprites widgetPictures({"wrongchoice", "pop", "success", "clock", "clockhand"}, {200, 200});

}  // namespace

std::shared_ptr<const AnimatorController> MarkerController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "WrongChoiceLight";
        // The last alpha key, the clip's length and the event all sit at 1.0 s, so the marker has
        // already faded to nothing when AnimationEnd fires. Move the three together, or the marker
        // is cut off while still visible.
        c->states = {{"Blink",
                      Clip("WrongChoiceBlink", 1.0f,
                           {{AnimatedProperty::Scale, {{0, 0.6f}, {0.2f, 1.15f}, {0.45f, 0.95f}, {0.7f, 1.1f}, {1.0f, 1}}},
                            {AnimatedProperty::Alpha, {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1.0f, 0}}}},
                           {{1.0f, "AnimationEnd"}}),
                      1}};
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> PopController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Pop";
        // The picture keeps growing while it fades: an effect built 240 wide ends at 240 * 1.6 =
        // 384. Length, last keys and event share 0.45 s and have to change together.
        c->states = {{"Pop",
                      Clip("BalloonPop", 0.45f,
                           {{AnimatedProperty::Scale, {{0, 0.5f}, {0.2f, 1.3f}, {0.45f, 1.6f}}},
                            {AnimatedProperty::Alpha, {{0, 1}, {0.25f, 0.9f}, {0.45f, 0}}}},
                           {{0.45f, "AnimationEnd"}}),
                      1}};
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> SuccessIndicatorController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "SuccessIndicator";
        c->parameters = {{"Success", ParameterType::Trigger, 0}, {"Failure", ParameterType::Trigger, 0}};
        // Both moving clips begin and end at the resting values (offset 0, scale 1, rotation 0),
        // so going back to the trackless Idle causes no jump. The ways back carry no trigger, so a
        // task sets just Success or Failure.
        c->states = {
            {"Idle", Clip("IndicatorIdle", 0, {}), 1},
            {"Success", Clip("IndicatorSuccess", 0.6f, {{AnimatedProperty::OffsetY, {{0, 0}, {0.25f, 40}, {0.6f, 0}}},
                                                        {AnimatedProperty::Scale, {{0, 1}, {0.25f, 1.25f}, {0.6f, 1}}}}),
             1},
            {"Failure", Clip("IndicatorFailure", 0.6f,
                             {{AnimatedProperty::Rotation, {{0, 0}, {0.1f, 14}, {0.25f, -14}, {0.4f, 10}, {0.6f, 0}}}}),
             1},
        };
        // From any state, so a quick second tap still shows.
        c->transitions = {{"", "Success", {{"Success", engine::ConditionMode::If, 0}}, false, true},
                          {"", "Failure", {{"Failure", engine::ConditionMode::If, 0}}, false, true},
                          {"Success", "Idle", {}, true, false},
                          {"Failure", "Idle", {}, true, false}};
        return c;
    }();
    return controller;
}

// Joins atlas and sprite name into one resource path; the view is copied into a string first
// because a string and a string_view cannot be added with +.
const engine::Sprite* TaskPicture(engine::Engine& engine, std::string_view sprite) {
    return engine.resources().LoadSprite(std::string(kTaskObjectAtlas) + "/" + std::string(sprite));
}

// The overload in PieceWidgets takes a size and uses a loose picture with its own blink; this one
// is fixed at 230 square and uses the atlas picture with MarkerController.
numbers::WrongChoiceLight& WrongChoiceMarker(engine::Engine& engine, engine::GameObject& parent) {
    auto& object = Place(engine, parent, "WrongChoiceLight", {0, 0}, {230, 230});
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = TaskPicture(engine, "wrongchoice");
    // The marker lies over the choices, so it must let taps through to them.
    image.raycastTarget = false;
    object.AddComponent<engine::Animator>().SetController(MarkerController());
    auto& marker = object.AddComponent<numbers::WrongChoiceLight>();
    object.SetActive(false);
    return marker;
}

engine::GameObject& PopEffect(engine::Engine& engine, engine::GameObject& owner, float size) {
    auto& effect = Place(engine, owner, "Pop", {0, 0}, {size, size});
    auto& image = effect.AddComponent<engine::Image>();
    image.sprite = TaskPicture(engine, "pop");
    image.raycastTarget = false;
    effect.AddComponent<engine::Animator>().SetController(PopController());
    effect.AddComponent<numbers::BalloonExplosion>();
    // Hidden last, once picture, animator and script are in place, so that showing the object is
    // all a caller has to do.
    effect.SetActive(false);
    return effect;
}

// Returns the animator because the task drives the indicator through its triggers. The object is
// left active: its Idle state is the normal look, not a hidden one.
engine::Animator& SuccessIndicator(engine::Engine& engine, engine::GameObject& parent, engine::Vec2 position) {
    auto& object = Place(engine, parent, "SuccessIndicator", position, {150, 150});
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = TaskPicture(engine, "success");
    image.raycastTarget = false;
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(SuccessIndicatorController());
    return animator;
}

Clock ClockWithCounter(engine::Engine& engine, engine::GameObject& parent, engine::Vec2 position) {
    auto& face = Place(engine, parent, "Clock", position, {200, 200});
    auto& faceImage = face.AddComponent<engine::Image>();
    faceImage.sprite = TaskPicture(engine, "clock");
    faceImage.raycastTarget = false;
    // The hand's picture is the face's size with the hand pointing up from the middle, so it
    // turns about the face's centre.
    auto& hand = Place(engine, face, "Pointer", {0, 0}, {200, 200});
    auto& handImage = hand.AddComponent<engine::Image>();
    handImage.sprite = TaskPicture(engine, "clockhand");
    handImage.raycastTarget = false;

    Clock clock;
    // The pointers in Clock do not own anything; they are valid as long as the objects under
    // parent exist.
    clock.hand = &hand;
    // The two digits side by side on one plate, meeting in its middle, so "10" reads as ten.
    auto& plate = Place(engine, parent, "Counter", {position.x, position.y - 160}, {kCounterDigit.x * 2 + 50, 120});
    // The plate's centre is 160 below the face's: half the face (100) plus half the plate (60), so
    // the two just touch. Its width of 2 * 60 + 50 = 170 leaves 25 on either side of the digits.
    AddControlImage(engine, plate, ControlShape::Panel, {1, 0.98f, 0.92f, 1}).raycastTarget = false;
    const auto digit = [&](std::string name, float x, engine::TextAlignment alignment) {
        auto& label = Place(engine, plate, std::move(name), {x, 4}, kCounterDigit).AddComponent<engine::Text>();
        label.text = "0";
        label.fontSize = 80;
        label.bold = true;
        label.alignment = alignment;
        label.color = {0.15f, 0.15f, 0.3f, 1};
        label.raycastTarget = false;
        return &label;
    };
    // With digits 60 wide the centres are at -30 and 30, so the boxes meet at 0. Aligning tens to
    // the right and ones to the left pushes both glyphs towards that seam.
    clock.tens = digit("Tens", -kCounterDigit.x / 2, engine::TextAlignment::MiddleRight);
    clock.ones = digit("Ones", kCounterDigit.x / 2, engine::TextAlignment::MiddleLeft);
    return clock;
}

}  // namespace content::numbertasks
