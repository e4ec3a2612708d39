// Tasks/Station: the platform at the end of every round. Four platform looks (the three of the
// stations and the success look), four places for the waiting animals on the right of the
// train, ten animal templates (standing picture, seated picture as first child, "Emote" on both
// animators, a drag base), the animals' ghosts in their own layer, the replay button and the
// praise of the success station and the touch blocker.

#include "content/Layout.h"
#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "content/numbers/NumbersSprites.h"
#include "core/Draggable.h"
#include "core/Enums.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "numbers/Station.h"
#include "numbers/StationAnimal.h"

#include <fmt/format.h>

#include <memory>

namespace {

using content::Place;
using engine::AnimatedProperty;
using engine::ConditionMode;
using engine::ParameterType;
using engine::Vec2;
using quarn::enums::AnimalType;

// Every animal is a head of one size: on the platform, and on the train, where six sit side by
// side on the wagon's seats (80 apart) without touching.
constexpr float kAnimalSize = 190;
constexpr float kSeatedSize = 74;

// Waiting: a hop on "Emote".
std::shared_ptr<const engine::AnimatorController> WaitingController() {
    // Built on the first call and then shared: the animals hold no state in it, which is why it is
    // handed out as a pointer to const.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "StationAnimal";
        c->parameters = {{"Emote", ParameterType::Trigger, 0}};
        // Both clips begin and end at rest, scale 1 and offset 0, so the idle can repeat and the
        // hop can hand back to it without a jump.
        c->states = {{"Idle", {"AnimalIdle", 1.6f, true, {{AnimatedProperty::ScaleY, {{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}}}, {}}, 1},
                     {"Emote",
                      {"AnimalEmote", 0.7f, false,
                       {{AnimatedProperty::OffsetY, {{0, 0}, {0.2f, 50}, {0.4f, 0}, {0.55f, 20}, {0.7f, 0}}}}, {}},
                      1}};
        // The way back to Idle carries no parameter condition, unlike the seated controller, where
        // the bool has to drop before Cheer is left.
        c->transitions = {{"", "Emote", {{"Emote", ConditionMode::If, 0}}, false, true}, {"Emote", "Idle", {}, true, false}};
        return c;
    }();
    return controller;
}

// Seated on the train: a sway while the bool "Emote" is on (after the sixth animal).
std::shared_ptr<const engine::AnimatorController> SeatedController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "SeatedAnimal";
        c->parameters = {{"Emote", ParameterType::Bool, 0}};
        // Sit has no curves, so the picture keeps still until Cheer turns it 12 degrees to each
        // side.
        c->states = {{"Sit", {"AnimalSit", 1, true, {}, {}}, 1},
                     {"Cheer",
                      {"AnimalCheer", 0.8f, true, {{AnimatedProperty::Rotation, {{0, 0}, {0.2f, 12}, {0.6f, -12}, {0.8f, 0}}}}, {}},
                      1}};
        // The two transitions test the same bool the opposite way, so the state follows its value
        // and the sway lasts as long as it stays on.
        c->transitions = {{"Sit", "Cheer", {{"Emote", ConditionMode::If, 0}}, false, false},
                          {"Cheer", "Sit", {{"Emote", ConditionMode::IfNot, 0}}, false, false}};
        return c;
    }();
    return controller;
}

engine::TemplateBuilder AnimalTemplate(AnimalType type) {
    return [type](engine::Engine& engine, engine::GameObject* parent) -> engine::GameObject& {
        const auto name = quarn::enums::ToString(type);
        auto& root = engine.CreateObject(name, parent);
        root.transform().size = {kAnimalSize, kAnimalSize};
        root.AddComponent<engine::Image>().sprite = content::AnimalSprite(engine, name);
        auto& seated = Place(engine, root, "SitPose", {0, -35}, {kSeatedSize, kSeatedSize});  // in the wagon, head out
        auto& seatedImage = seated.AddComponent<engine::Image>();
        seatedImage.sprite = content::AnimalSprite(engine, name + "_sit");
        seatedImage.raycastTarget = false;
        seated.AddComponent<engine::Animator>().SetController(SeatedController());
        root.AddComponent<engine::Animator>().SetController(WaitingController());
        root.AddComponent<core::Draggable>();
        root.AddComponent<numbers::StationAnimal>().animalType = type;
        return root;
    };
}

engine::GameObject& BuildStation(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "Station");
    auto& station = root.AddComponent<numbers::Station>();

    // The platform stands right of the train, the animals on it.
    for (int look = 0; look <= 3; ++look) {
        auto& image = Place(engine, root, fmt::format("Theme{}", look), {420, -170}, {1200, 520}).AddComponent<engine::Image>();
        image.sprite = content::StationSprite(engine, fmt::format("Platform{}", look));
        image.raycastTarget = false;
        image.gameObject().SetActive(false);
        station.stationThemeImages.emplace_back(&image);
    }
    // The success look praises the child as its voice does, above the platform and clear of the
    // replay button and the screen's corner controls.
    auto& praise = content::tasks::Label(engine, station.stationThemeImages.back()->gameObject(), "Praise", {-320, 470},
                                         {1000, 130}, 64);
    praise.text = engine.localization().Get("SUCCESS_PRAISE", "Numberloop");
    praise.bold = true;
    station.animalHolder = &Place(engine, root, "Animals", {0, 0}, {0, 0});
    for (int k = 0; k < 4; ++k) station.animalPositions.push_back({60.0f + 240.0f * static_cast<float>(k), -190, 0});
    for (const auto type : quarn::enums::Values<AnimalType>())
        if (type != AnimalType::None) station.stationAnimals.push_back(AnimalTemplate(type));

    // On the platform under its roof, where the animals waited: clear of the roof and the praise.
    auto& replay = Place(engine, root, "ReplayButton", {420, -180}, {190, 190});
    replay.AddComponent<engine::Image>().sprite = content::NumbersUiSprite(engine, "Replay");
    replay.AddComponent<engine::Button>().onClick.AddPersistentListener(
        [s = engine::Ref(station)] {
            if (s) s->ReplayButtonBehavior();
        },
        &station);
    replay.SetActive(false);
    station.replayButton = &replay;

    auto& ghosts = Place(engine, root, "Ghosts", {0, 0}, {0, 0});
    for (int k = 1; k <= 4; ++k) {
        auto& ghost = Place(engine, ghosts, fmt::format("Animal{}Ghost", k), {0, 0}, {kAnimalSize, kAnimalSize});
        ghost.AddComponent<engine::Image>().raycastTarget = false;
        ghost.SetActive(false);
    }
    station.ghostLayer = &ghosts;

    content::tasks::TouchBlocker(engine, root);
    return root;
}

// Constructing this constant during static initialisation ties the name to the build function, so
// no other call in the file is needed; the name is the key to look the template up by.
const content::TemplateRegistration registration("Tasks/Station", BuildStation);

}  // namespace
