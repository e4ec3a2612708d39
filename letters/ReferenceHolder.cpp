/*
 * Completes the screen's references in Awake and passes them on in Start, so the receiver gets
 * them after the lookups.
 */
#include "letters/ReferenceHolder.h"

#include "core/BackgroundMover.h"
#include "core/TobbuTrainHolder.h"
#include "engine/Engine.h"
#include "letters/GameManager.h"
#include "letters/MoneyHolder.h"
#include "letters/RepeatButtonBehavior.h"
#include "letters/ScoreScreen.h"
#include "letters/SuccessScreen.h"

namespace letters {
namespace {

template <typename T>
void LookUp(engine::Engine& engine, engine::Ref<T>& reference) {
    // A reference the layout has already set is kept; the search runs only for an unset one.
    if (!reference) reference = engine.FindObjectOfType<T>(true);
}

}  // namespace

void ReferenceHolder::Awake() {
    auto& e = engine();
    LookUp(e, backgroundMover);
    LookUp(e, tobbuTrainHolder);
    LookUp(e, moneyHolder);
    LookUp(e, scoreScreen);
    LookUp(e, successScreen);
    LookUp(e, repeatButton);
}

void ReferenceHolder::Start() {
    if (handOver) {
        // Exactly one receiver gets the screen: with handOver set, the letters driver is not even
        // asked for.
        handOver(*this);
        return;
    }
    if (auto* driver = GameManager::Instance()) driver->GatherReferences(*this);
}

}  // namespace letters
