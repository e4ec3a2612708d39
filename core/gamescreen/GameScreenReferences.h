#pragma once
// The objects of a game screen that both round drivers take when the screen starts. Each game's
// ReferenceHolder derives from it, adds the panels of its own game, fills what the layout left
// unset by looking it up in the screen by type (LookUp, in the order the holder's Awake gives)
// and at start hands itself to its game's driver.

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace core {

class BackgroundMover;
class RepeatButtonBehavior;
class TobbuTrainHolder;

class GameScreenReferences : public engine::Component {
public:
    // Configured by the layout: the canvas, task holder, wrong-answer image and track holder.
    engine::Ref<engine::Canvas> gameCanvas;
    engine::Ref<engine::GameObject> taskHolder;
    engine::Ref<engine::GameObject> wrongAnswerImage;
    // Looked up by type when the layout leaves them unset.
    engine::Ref<BackgroundMover> backgroundMover;
    engine::Ref<TobbuTrainHolder> tobbuTrainHolder;
    engine::Ref<RepeatButtonBehavior> repeatButton;
    engine::Ref<engine::GameObject> trackHolder;

protected:
    // Fills an unset reference with the screen's component of that type, inactive ones included.
    template <typename T>
    void LookUp(engine::Ref<T>& reference) {
        if (!reference) reference = engine().FindObjectOfType<T>(true);
    }
};

}  // namespace core
