// Screen 2 of the numbers build: the game screen. Scenery, task holder and train from the
// shared scene builders, with an animal holder on each seat; the repeat button, the numbers
// score screen, the pause button and menu; the reference holder that hands all of it to
// NumberloopGameManager when the screen starts.

#include "content/Layout.h"
#include "content/Registry.h"
#include "content/core/Landscape.h"
#include "content/core/Train.h"
#include "content/letters/GameScreenControls.h"
#include "content/numbers/NumbersScreens.h"
#include "core/BackgroundMover.h"
#include "core/TobbuTrainHolder.h"
#include "core/gamescreen/RepeatButtonBehavior.h"
#include "numbers/AnimalHolder.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/NumberloopScoreScreen.h"
#include "numbers/ReferenceHolder.h"

#include <fmt/format.h>

namespace content {

void AddAnimalHolders(core::TobbuTrainHolder& train) {
    for (int seat = 1; seat <= kGiftSeatCount; ++seat) {
        auto* object = train.gameObject().FindDeep(fmt::format("GiftSeat{}", seat));
        if (!object) continue;
        object->transform().size = {80, 130};  // the seat takes an animal dropped over its upper part too
        Place(object->engine(), *object, "AnimalSpot", {0, 20}, {80, 80});
        train.animalHolders.emplace_back(&object->AddComponent<numbers::AnimalHolder>());
    }
}

}  // namespace content

namespace {

void BuildNumbersGameScreen(engine::Engine& engine) {
    auto& canvasObject = engine.CreateObject("Canvas");
    canvasObject.SetTag("Canvas");
    content::AddScreenCanvas(canvasObject);

    // The scenery reaches the success station at the end of the longest journey, on every shape.
    using Driver = numbers::NumberloopGameManager;
    const float reach =
        static_cast<float>(Driver::LongestJourney() * Driver::TaskDistanceOn(engine)) + content::ScreenSize(engine).x;
    auto& landscape = content::BuildLandscapeReaching(engine, &canvasObject, reach);
    auto* track = canvasObject.child(static_cast<std::size_t>(landscape.siblingIndex() + 1));
    auto& taskHolder = content::Place(engine, canvasObject, "TaskHolder", {0, 0}, content::kPlayArea);
    auto& train = content::BuildTrain(engine, &canvasObject);
    content::AddAnimalHolders(*train.GetComponent<core::TobbuTrainHolder>());

    auto& repeat = content::BuildRepeatButton(engine, canvasObject);
    auto& scoreScreen = content::BuildNumbersScoreScreen(engine, canvasObject);
    content::BuildPauseControls(engine, canvasObject);

    auto& holder = engine.CreateObject("ReferenceHolder", &canvasObject).AddComponent<numbers::ReferenceHolder>();
    holder.taskHolder = &taskHolder;
    holder.backgroundMover = landscape.GetComponent<core::BackgroundMover>();
    holder.tobbuTrainHolder = train.GetComponent<core::TobbuTrainHolder>();
    holder.numberloopScoreScreen = &scoreScreen;
    holder.repeatButton = &repeat;
    holder.trackHolder = track;
}

const content::ScreenRegistration registration("numbers", 2, BuildNumbersGameScreen);

}  // namespace
