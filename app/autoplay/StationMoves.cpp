/*
 * Works out the one right move at a station from its present state and never sets a wrong one.
 * Empty moves mean that nothing can be done this frame, so the caller can simply ask again later.
 */
#include "app/autoplay/StationMoves.h"

#include "core/Draggable.h"
#include "core/TobbuTrainHolder.h"
#include "engine/scene/GameObject.h"
#include "numbers/AnimalHolder.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/Station.h"
#include "numbers/StationAnimal.h"

#include <vector>

namespace app {

TaskMoves StationMovesAt(engine::Engine& engine, numbers::Station& station, std::mt19937_64& random) {
    TaskMoves moves;
    if (station.isSuccessScreen()) {
        // Replay is marked as solving the task, like the drag below.
        if (station.replayButton && Touchable(engine, *station.replayButton))
            moves.right = Move{Move::Kind::Tap, station.replayButton.get(), {}, true, "replay"};
        return moves;
    }
    auto* driver = numbers::NumberloopGameManager::Existing();
    auto* train = driver ? driver->trainHolder() : nullptr;
    if (!station.taskActive() || !train || !train->CanSetAnimal()) return moves;
    engine::GameObject* seat = nullptr;
    for (const auto& holder : train->animalHolders)
        if (auto* animalSeat = dynamic_cast<numbers::AnimalHolder*>(holder.get()); animalSeat && animalSeat->Free()) {
            seat = &animalSeat->gameObject();
            break;
        }
    std::vector<numbers::StationAnimal*> waiting;
    for (const auto& animal : station.currentAnimals()) {
        auto* drag = animal ? animal->Draggable() : nullptr;
        // An animal that is gliding or covered is left out, because a press at its centre would
        // not pick it up.
        if (drag && drag->canBeDragged() && !drag->gliding() && Touchable(engine, animal->gameObject()))
            waiting.push_back(animal.get());
    }
    if (!seat || waiting.empty()) return moves;
    // Both bounds are included, so 3 waiting animals give an index from 0 to 2. The list must not
    // be empty here, or size() - 1 would wrap around.
    auto* animal = waiting[std::uniform_int_distribution<std::size_t>(0, waiting.size() - 1)(random)];
    // The animal's name travels in the note and ends up as the round's prize in
    // NumbersAutoplayer::BeforeRightMove.
    moves.right = Move{Move::Kind::Drag, &animal->gameObject(), seat, true, quarn::enums::ToString(animal->GetAnimalType())};
    return moves;
}

}  // namespace app
