/*
 * Fills unset references in Awake and hands the holder to the round driver in Start, so the driver
 * receives it after the lookups; without a driver the hand-over is skipped.
 */
#include "letters/ReferenceHolder.h"

#include "core/BackgroundMover.h"
#include "core/TobbuTrainHolder.h"
#include "core/gamescreen/RepeatButtonBehavior.h"
#include "letters/GameManager.h"
#include "letters/MoneyHolder.h"
#include "letters/ScoreScreen.h"
#include "letters/SuccessScreen.h"

namespace letters {

void ReferenceHolder::Awake() {
    LookUp(backgroundMover);
    LookUp(tobbuTrainHolder);
    LookUp(moneyHolder);
    LookUp(scoreScreen);
    LookUp(successScreen);
    LookUp(repeatButton);
}

void ReferenceHolder::Start() {
    if (auto* driver = GameManager::Instance()) driver->GatherReferences(*this);
}

}  // namespace letters
