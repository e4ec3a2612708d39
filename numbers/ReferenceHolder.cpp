/*
 * Completes the screen's references in Awake and passes them on in Start. The order matters
 * because GatherReferences reads them at once and starts the first round.
 */
#include "numbers/ReferenceHolder.h"

#include "core/BackgroundMover.h"
#include "core/TobbuTrainHolder.h"
#include "core/gamescreen/RepeatButtonBehavior.h"
#include "numbers/NumberloopGameManager.h"
#include "numbers/NumberloopScoreScreen.h"

namespace numbers {

void ReferenceHolder::Awake() {
    LookUp(backgroundMover);
    LookUp(tobbuTrainHolder);
    LookUp(numberloopScoreScreen);
    LookUp(repeatButton);
}

void ReferenceHolder::Start() {
    if (auto* driver = NumberloopGameManager::Instance()) driver->GatherReferences(*this);
}

}  // namespace numbers
