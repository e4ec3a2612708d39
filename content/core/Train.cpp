/*
 * Builds the train out of nested pictures and, for the game, adds what makes it move, smoke and
 * take gifts. AddTrainParts puts the wagon and locomotive together for both the plain picture and
 * the playable train, so the two look the same. BuildTrain then adds animators whose controllers
 * are made here in code, and last the holder, which needs those animators to exist.
 * CharacterMarkPosition and GiftSeatsCentre work from the layout constants instead of a built
 * train, so they can be called without one but must be kept in step with TrainRoot.
 */
#include "content/core/Train.h"

#include "content/Layout.h"
#include "content/core/SceneSprites.h"
#include "core/Enums.h"
#include "core/TobbuTrainHolder.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "ui/UIParticleSystemUnedited.h"

#include <fmt/format.h>

#include <memory>

namespace content {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::ConditionMode;
using engine::ParameterType;

// The callers end a clip's last key at its length, and a looping clip ends on the value it began
// with, so the loop has no jump.
AnimationClip Clip(std::string name, float length, bool loop, std::vector<engine::PropertyTrack> tracks) {
    return AnimationClip{std::move(name), length, loop, std::move(tracks), {}};
}

// One track drives one property; a clip that moves two, like Fail with its squash and tilt, needs
// a track for each.
engine::PropertyTrack Track(AnimatedProperty property, std::vector<engine::Keyframe> keys) {
    return engine::PropertyTrack{property, std::move(keys)};
}

// Idle, and one reaction per trigger that returns to idle at its end.
std::shared_ptr<const AnimatorController> TobbuController() {
    using quarn::enums::TobbuAnimationTriggers;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Tobbu";
    controller->defaultState = "Idle";
    // A stretch of 3% and back: 1 at the start, 1.03 halfway, 1 again at 2, where the loop starts
    // over.
    controller->states.push_back({"Idle", Clip("Idle", 2, true, {Track(AnimatedProperty::ScaleY, {{0, 1}, {1, 1.03f}, {2, 1}})}), 1});
    struct Reaction {
        TobbuAnimationTriggers trigger;
        const char* state;
        AnimationClip clip;
    };
    // A new reaction needs just a row here, as the loop below makes its parameter, state and
    // transitions. The keys start and end at rest (scale 1, rotation 0, offset 0), so going back
    // to Idle shows no jump.
    const Reaction reactions[] = {
        {TobbuAnimationTriggers::HappyTrigger, "Happy",
         Clip("Happy", 0.8f, false, {Track(AnimatedProperty::Scale, {{0, 1}, {0.3f, 1.2f}, {0.8f, 1}})})},
        {TobbuAnimationTriggers::PartyTrigger, "Party",
         Clip("Party", 1.0f, false,
              {Track(AnimatedProperty::Rotation, {{0, 0}, {0.25f, 15}, {0.5f, -15}, {0.75f, 15}, {1, 0}})})},
        {TobbuAnimationTriggers::CheerTrigger, "Cheer",
         Clip("Cheer", 0.9f, false, {Track(AnimatedProperty::OffsetY, {{0, 0}, {0.3f, 80}, {0.6f, 0}, {0.75f, 30}, {0.9f, 0}})})},
        {TobbuAnimationTriggers::FailTrigger, "Fail",
         Clip("Fail", 1.0f, false,
              {Track(AnimatedProperty::ScaleY, {{0, 1}, {0.3f, 0.85f}, {0.8f, 0.85f}, {1, 1}}),
               Track(AnimatedProperty::Rotation, {{0, 0}, {0.3f, -8}, {0.8f, -8}, {1, 0}})})},
    };
    for (const auto& reaction : reactions) {
        // The same string names the parameter and the condition, so the two can't differ; code
        // that fires a reaction has to use this enum's name too.
        const auto trigger = quarn::enums::ToString(reaction.trigger);
        controller->parameters.push_back({trigger, ParameterType::Trigger, 0});
        controller->states.push_back({reaction.state, reaction.clip, 1});
        // The source state is left empty, so the way in isn't bound to Idle by name; the trigger
        // alone is the condition.
        controller->transitions.push_back({"", reaction.state, {{trigger, ConditionMode::If, 0}}, false, true});
        // The way back has no condition: the end of the reaction's clip is what releases it.
        controller->transitions.push_back({reaction.state, "Idle", {}, true, false});
    }
    return controller;
}

// Two states switched by one bool: standing, and a looping motion while it is true.
std::shared_ptr<const AnimatorController> SwitchController(std::string name, std::string parameter,
                                                           AnimationClip moving) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::move(name);
    // The bool starts at 0, which matches the default state Stand, so nothing moves until it is
    // set.
    controller->parameters.push_back({parameter, ParameterType::Bool, 0});
    controller->defaultState = "Stand";
    controller->states.push_back({"Stand", Clip("Stand", 1, true, {}), 1});
    // The clip's name doubles as the state's name, so it must not be "Stand". The clip is copied,
    // not moved, because both transitions below still read that name.
    controller->states.push_back({moving.name, moving, 1});
    // The two transitions test the same bool in opposite ways and don't wait for a clip to end, so
    // clearing it stops the motion partway through a loop.
    controller->transitions.push_back({"Stand", moving.name, {{parameter, ConditionMode::If, 0}}, false, false});
    controller->transitions.push_back({moving.name, "Stand", {{parameter, ConditionMode::IfNot, 0}}, false, false});
    return controller;
}

// Makes a child object with its centre at the position given in the parent's coordinates. Pictures
// take no touches, so they never block a control or seat they overlap.
engine::Image& Picture(engine::Engine& engine, engine::GameObject& parent, std::string name, std::string_view sprite,
                       engine::Vec2 position, engine::Vec2 size) {
    auto& object = engine.CreateObject(std::move(name), &parent);
    object.transform().localPosition = {position.x, position.y, 0};
    object.transform().size = size;
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = SceneSprite(engine, sprite);
    image.raycastTarget = false;
    return image;
}

// The emitter is a child of the chimney, so it goes along with the locomotive's motion. At y 50 it
// sits 10 above the top of the chimney, which is 80 high and so reaches 40 above its own centre.
void AddSmoke(engine::GameObject& chimney) {
    auto& smoke = chimney.AddChild("ChimneySmoke");
    smoke.transform().localPosition = {0, 50, 0};
    auto& emitter = smoke.AddComponent<ui::UIParticleSystemUnedited>();
    emitter.Particle = SceneSprite(chimney.engine(), "Smoke");
    // At 4 puffs a second, each living 1.5, about 6 are in the air at once.
    emitter.Lifetime = 1.5f;
    emitter.EmissionsPerSecond = 4;
    emitter.Speed = 1.5f;
    emitter.Gravity = 0.02f;  // smoke rises slowly
    emitter.EmissionAngle = 30;
    // Puffs grow to three times their first size while the colour below fades to alpha 0, so they
    // are already invisible when their life ends.
    emitter.SizeOverLifetime.keys = {{0, 0.15f}, {1, 0.45f}};
    emitter.ColorOverLifetime.keys = {{0, {0.85f, 0.85f, 0.85f, 0.8f}}, {1, {0.95f, 0.95f, 0.95f, 0}}};
}

// The train's size and where it stands: at the bottom-left corner of every screen shape.
constexpr engine::Vec2 kTrainSize{760, 300};
// The locomotive leads (the scenery scrolls to the left, so the train runs to the right).
constexpr engine::Vec2 kLocomotivePosition{230, 0};
// Measured from the train's centre. The wagon is 480 wide, so it spans -380 to 100 and starts at
// the left edge of the 760 wide train; the locomotive, 300 wide at 230, spans 80 to 380 and ends
// at the right edge. They overlap by 20, and both stand on y -110.
constexpr engine::Vec2 kWagonPosition{-140, -20};
// Tobbu in the cab, at the back of the locomotive (locomotive-local).
constexpr engine::Vec2 kTobbuInCab{-75, 35};
// At kTobbuInCab this puts his top at 35 + 75 = 110, level with the top of the 220 high
// locomotive.
constexpr engine::Vec2 kTobbuSize{120, 150};

// The margin {60, 60} is written again in CharacterMarkPosition and GiftSeatsCentre; a change here
// has to be made there as well.
engine::GameObject& TrainRoot(engine::Engine& engine, engine::GameObject* parent) {
    const engine::Vec2 position = Anchored(engine, Anchor::BottomLeft, {60, 60}, kTrainSize);
    auto& root = engine.CreateObject("Train", parent);
    root.transform().localPosition = {position.x, position.y, 0};
    root.transform().size = kTrainSize;
    return root;
}

// References into the built tree, for wiring only; they own nothing.
struct TrainParts {
    engine::GameObject& wagon;
    engine::GameObject& locomotive;
    engine::GameObject& chimney;
    engine::GameObject& tobbu;
};

// The locomotive with the chimney standing on the boiler, and Tobbu between the cab's back wall
// (the locomotive's picture) and its front (drawn over him).
engine::GameObject& AddLocomotive(engine::Engine& engine, engine::GameObject& parent, engine::Vec2 position) {
    auto& locomotive = Picture(engine, parent, "Locomotive", "Train", position, {300, 220}).gameObject();
    Picture(engine, locomotive, "Chimney", "Chimney", {90, 71}, {60, 80});
    Picture(engine, locomotive, "Tobbu", "Tobbu", kTobbuInCab, kTobbuSize);
    // Created after Tobbu so it covers him, and with the locomotive's own size and centre so that
    // the front lines up with the picture behind.
    Picture(engine, locomotive, "Cab", "TrainCab", {0, 0}, {300, 220});
    return locomotive;
}

// Wagon behind, locomotive in front.
TrainParts AddTrainParts(engine::Engine& engine, engine::GameObject& root) {
    // The wagon comes first, so the locomotive is drawn over it where they overlap.
    auto& wagon = Picture(engine, root, "Wagon", "Wagon", kWagonPosition, {480, 180}).gameObject();
    auto& locomotive = AddLocomotive(engine, root, kLocomotivePosition);
    // The lookups rely on the names given in AddLocomotive, and their results are used unchecked:
    // rename a part in both places.
    return {wagon, locomotive, *locomotive.Find("Chimney"), *locomotive.Find("Tobbu")};
}

}  // namespace

engine::Vec2 CharacterMarkPosition(engine::Engine& engine) {
    // Sideways this comes to 230 - 75 - 160 = -5, so the mark is just left of the train's centre
    // and 60 above it.
    const engine::Vec2 train = Anchored(engine, Anchor::BottomLeft, {60, 60}, kTrainSize);
    // Left of the cab, over the wagon's front end: low enough to stay under every task's options.
    return {train.x + kLocomotivePosition.x + kTobbuInCab.x - 160, train.y + 60};
}

engine::Vec2 GiftSeatsCentre(engine::Engine& engine) {
    const engine::Vec2 train = Anchored(engine, Anchor::BottomLeft, {60, 60}, kTrainSize);
    // The result is 140 left of the train's centre and -20 + 130 = 110 above it, which is 20
    // higher than the centres of the seats in BuildTrain.
    return {train.x + kWagonPosition.x, train.y + kWagonPosition.y + 130};  // over the wagon's rim
}

engine::GameObject& BuildTrainPicture(engine::Engine& engine, engine::GameObject& parent, float shiftLeft) {
    auto& root = TrainRoot(engine, &parent);
    // The shift comes after the anchoring, so 0 leaves the picture exactly where the game's train
    // stands.
    root.transform().localPosition.x -= shiftLeft;
    AddTrainParts(engine, root);
    return root;
}

engine::GameObject& BuildLocomotivePicture(engine::Engine& engine, engine::GameObject& parent, engine::Vec2 position,
                                           float scale) {
    auto& locomotive = AddLocomotive(engine, parent, position);
    // Chimney, Tobbu and cab are children, so they scale along; the position stays in the parent's
    // units.
    locomotive.transform().localScale = {scale, scale};
    return locomotive;
}

engine::GameObject& BuildTrain(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = TrainRoot(engine, parent);
    const auto parts = AddTrainParts(engine, root);

    // Six seats over the wagon's body, so no gift hides behind the locomotive.
    for (int seat = 0; seat < kGiftSeatCount; ++seat) {
        // The seats hang on the wagon, which gets no animator, so they keep still while the
        // locomotive bobs. Names count from 1, the loop from 0.
        auto& object = engine.CreateObject(fmt::format("GiftSeat{}", seat + 1), &parts.wagon);
        // Centres run from -200 for seat 0 to -200 + 80 * 5 = 200 for seat 5. At 76 wide,
        // neighbours are 4 apart and the row stays inside the wagon's 480.
        object.transform().localPosition = {-200 + 80.0f * static_cast<float>(seat), 110, 0};
        object.transform().size = {76, 76};
        // An invisible picture, so a gift dropped over the seat lands on it.
        object.AddComponent<engine::Image>().color = {1, 1, 1, 0};
    }

    // Driving lifts the whole locomotive by up to 6, with chimney and Tobbu on it. Each of those
    // has its own animator, so puffing and reactions run on top of the drive and are switched
    // separately.
    auto& train = parts.locomotive.AddComponent<engine::Animator>();
    train.SetController(SwitchController(
        "Train", "MoveTrain", Clip("Drive", 0.4f, true, {Track(AnimatedProperty::OffsetY, {{0, 0}, {0.2f, 6}, {0.4f, 0}})})));

    auto& chimney = parts.chimney.AddComponent<engine::Animator>();
    chimney.SetController(SwitchController(
        "Chimney", "Move", Clip("Puff", 0.5f, true, {Track(AnimatedProperty::ScaleY, {{0, 1}, {0.25f, 1.12f}, {0.5f, 1}})})));
    AddSmoke(parts.chimney);

    auto& tobbu = parts.tobbu.AddComponent<engine::Animator>();
    tobbu.SetController(TobbuController());

    auto& cheers = root.AddComponent<engine::AudioSource>();
    // Keeps the source silent when the train wakes.
    cheers.playOnAwake = false;
    auto& holder = root.AddComponent<core::TobbuTrainHolder>();
    holder.tobbuAnimator = &tobbu;
    holder.trainAnimator = &train;
    holder.chimneyAnimator = &chimney;
    holder.audioSource = &cheers;
    return root;
}

}  // namespace content
