/*
 * Runs the stop at the end of a round, either as a normal station with up to four animals to drag
 * onto the train or as the success station with a replay button. Initialisation picks the look,
 * the spoken clip and the animals; StartTask, on arrival, makes them usable and starts the idle
 * hops in Update. A correct answer only shuts the station down, because the driver's EndRound
 * decides what comes next. isSuccessScreen_ separates the two kinds, and taskActive_ is set only
 * for the normal one.
 */
#include "numbers/Station.h"

#include "core/AudioManager.h"
#include "core/Draggable.h"
#include "core/TobbuTrainHolder.h"
#include "core/gamescreen/RepeatButtonBehavior.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/StationAnimal.h"

#include <algorithm>
#include <string>

namespace numbers {
namespace {

constexpr int kAnimalsPerStation = 4;

}  // namespace

bool Station::Initialize(std::string_view initializer, const TaskArguments& /*arguments*/) {
    if (initializer == "InitializeStationTask") InitializeStationTask();
    else if (initializer == "InitializeSuccessTask") InitializeSuccessTask();
    else return false;
    return true;
}

void Station::InitializeTask(int mode) {
    if (mode > 2) InitializeSuccessTask();
    else InitializeStationTask();
}

// Shows the image at this index and hides the others. An index that matches none, such as -1,
// hides them all.
void Station::ShowTheme(int look) {
    for (std::size_t i = 0; i < stationThemeImages.size(); ++i)
        if (auto* image = stationThemeImages[i].get()) image->gameObject().SetActive(static_cast<int>(i) == look);
}

int Station::shownTheme() const {
    for (std::size_t i = 0; i < stationThemeImages.size(); ++i)
        if (stationThemeImages[i] && stationThemeImages[i]->gameObject().activeSelf()) return static_cast<int>(i);
    return -1;
}

void Station::InitializeStationTask() {
    TaskSetup();
    isSuccessScreen_ = false;
    ShowTheme(-1);
    auto* driver = NumberloopGameManager::Instance();
    const int onBoard = driver ? driver->friendsOnTrain() : 0;
    if (driver && driver->audioManager())
        stationDescriptionAudio_ = driver->audioManager()->GetLanguageDependantAudioClip("reward" + std::to_string(onBoard + 1));
    // The friends already on board choose clip and look: 0 gives "reward1" and theme 0, 4 gives
    // "reward5" and theme 4 % 3 = 1. Theme 3 and "reward7" belong to the success station.
    if (onBoard >= 0 && onBoard <= 5) ShowTheme(onBoard % 3);
    if (replayButton) replayButton->SetActive(false);
    StockAnimals();
}

void Station::StockAnimals() {
    using quarn::enums::AnimalType;
    // Types are drawn from 0 up to but not including this count, so one of the enum's names is
    // left out of the draw.
    animalTypeCount_ = quarn::enums::NameCount<AnimalType>() - 1;
    // No type is numbered -1, so in test mode or without a train nothing is excluded.
    std::vector<int> excluded{-1};
    auto* driver = NumberloopGameManager::Instance();
    if (!testMode && driver && driver->trainHolder()) excluded = driver->trainHolder()->GetAnimalNumbers();
    std::vector<int> drawn;
    const auto taken = [&](int type) {
        return std::find(drawn.begin(), drawn.end(), type) != drawn.end() ||
               std::find(excluded.begin(), excluded.end(), type) != excluded.end();
    };
    // Nothing is drawn yet, so this counts the types not excluded. The limit it sets keeps the
    // redraw loop below finite: with 2 free types and 4 places, the loop would otherwise search
    // forever for a third.
    int free = 0;
    for (int type = 0; type < animalTypeCount_; ++type) free += taken(type) ? 0 : 1;
    const int wanted = std::min(kAnimalsPerStation, free);
    if (wanted < kAnimalsPerStation)
        engine::LogWarning("Station: only {} animal types are free for {} places", free, kAnimalsPerStation);
    while (static_cast<int>(drawn.size()) < wanted) {
        // Redraws until the type is neither on the train nor already at this station, so no two
        // animals here share a type.
        int type = engine().random().Range(0, animalTypeCount_);
        while (taken(type)) type = engine().random().Range(0, animalTypeCount_);
        drawn.push_back(type);
    }
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const auto index = static_cast<std::size_t>(drawn[k]);
        // The type picks the template while k picks the place, so a missing template leaves its
        // place empty and the other animals keep theirs.
        if (index >= stationAnimals.size() || !stationAnimals[index]) {
            engine::LogError("Station: no animal template for type {}", drawn[k]);
            continue;
        }
        auto& object = engine().Build(stationAnimals[index], animalHolder ? animalHolder.get() : &gameObject());
        if (k < animalPositions.size()) object.transform().localPosition = animalPositions[k];
        // The name is also the key to the animal's ghost: the first animal, "Animal1", gets the
        // object "Animal1Ghost" from the ghost layer. Renaming either side breaks the pairing.
        const auto name = "Animal" + std::to_string(k + 1);
        object.SetName(name);
        auto* animal = object.GetComponent<StationAnimal>();
        if (!animal) {
            engine::LogError("Station: the animal template for type {} has no StationAnimal", drawn[k]);
            continue;
        }
        currentAnimals_.emplace_back(animal);
        if (auto* drag = animal->Draggable()) {
            if (ghostLayer)
                if (auto* ghost = ghostLayer->FindDeep(name + "Ghost")) drag->SetGhost(ghost->GetComponent<engine::Image>());
            drag->Initialize();
        }
    }
}

void Station::InitializeSuccessTask() {
    TaskSetup();
    ShowTheme(3);
    isSuccessScreen_ = true;
    if (auto* driver = NumberloopGameManager::Instance(); driver && driver->audioManager())
        stationDescriptionAudio_ = driver->audioManager()->GetLanguageDependantAudioClip("reward7");
    // Matters only if this station was stocked before; one newly built for success has no animals,
    // and the loop does nothing.
    for (const auto& animal : currentAnimals_)
        if (animal && animal->Image) animal->Image->SetEnabled(false);
    if (replayButton) replayButton->SetActive(false);
}

// Moves the ghost layer out of the station and places it directly after the train among the
// train's siblings. Without a layer or a train, the ghosts stay where they are.
void Station::LiftGhostsOverTrain() {
    auto* driver = NumberloopGameManager::Instance();
    auto* train = driver && driver->trainHolder() ? &driver->trainHolder()->gameObject() : nullptr;
    if (!ghostLayer || !train) return;
    ghostLayer->SetParent(train->parent(), true);
    ghostLayer->SetSiblingIndex(train->siblingIndex() + 1);
}

void Station::OnDestroy() {
    // A lifted layer is no longer below the station, so it would outlive it.
    if (ghostLayer && ghostLayer->GetComponentInParent<Station>() != this) engine().Destroy(ghostLayer.get());
}

void Station::StartTask() {
    auto* driver = NumberloopGameManager::Instance();
    if (driver) driver->TrackTime();
    if (driver && driver->trainHolder()) driver->trainHolder()->ControlAnimalSetting(true);
    if (isSuccessScreen_) {
        if (replayButton) replayButton->SetActive(true);
    } else {
        LiftGhostsOverTrain();
        // Done after the lift, so the ghosts are aligned under the parent they keep from now on.
        for (const auto& animal : currentAnimals_)
            if (animal && animal->Draggable()) animal->Draggable()->AlignGhost(nullptr);
        taskActive_ = true;
        emoteTime_ = emoteTimeMax;
    }
    if (audioSource && stationDescriptionAudio_) audioSource->PlayOneShot(stationDescriptionAudio_);
    if (driver && driver->repeatButton()) driver->repeatButton()->ChangeButtonState(false);
    if (touchBlocker) touchBlocker->SetActive(false);
}

// Lets a random waiting animal hop from time to time while a normal station is in use. With an
// emoteTimeMax of 5, the first hop comes about 5 s after arrival and later ones about 6 s apart.
void Station::Update() {
    if (!taskActive_ || isSuccessScreen_) return;
    if (emoteTime_ > 0) {
        emoteTime_ -= engine().deltaTime();
        return;
    }
    // One of the waiting animals hops, picked without a list: the station waits for the child's
    // drag, and a wait allocates nothing.
    const auto canEmote = [](const engine::Ref<StationAnimal>& animal) { return animal && animal->AnimalAnimator; };
    const auto waiting = std::count_if(currentAnimals_.begin(), currentAnimals_.end(), canEmote);
    if (waiting > 0) {
        // The pick counts down over the animals able to hop. With 3 waiting and a pick of 1, the
        // first lowers it to 0, the second matches and hops, and the third sees -1 and stays
        // still.
        auto pick = engine().random().Range(0, static_cast<int>(waiting));
        for (const auto& animal : currentAnimals_)
            if (canEmote(animal) && pick-- == 0) animal->AnimalAnimator->SetTrigger("Emote");
    }
    // Set even when no animal could hop, so the search is not repeated every frame.
    emoteTime_ = emoteTimeMax + 1;
}

// Leaves out the base reaction on purpose of its role as a stop: no points, "Victory" sound or
// move to a next task come from here.
void Station::ReactToCorrectAnswer() {
    if (touchBlocker) touchBlocker->SetActive(true);
    StopTaskAudio();
    ShopEnd();
}

// Ends dragging for the animals that have a drag component, then clears taskActive_, which also
// stops the hops in Update.
void Station::ShopEnd() {
    for (const auto& animal : currentAnimals_) {
        if (auto* drag = animal ? animal->Draggable() : nullptr) {
            drag->Deactivate(true);
            drag->DisableDragging();
        }
    }
    taskActive_ = false;
}

void Station::ReplayButtonBehavior() {
    if (auto* driver = NumberloopGameManager::Instance()) driver->RestartGame();
}

}  // namespace numbers
