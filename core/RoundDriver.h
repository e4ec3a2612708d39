#pragma once
// The round driver of the game being played, as the shared scene components see it: the train
// holder, the scenery mover and the tasks' base reach their driver through Current() without
// knowing which game runs. The letters game's GameManager (and later the numbers game's driver)
// derives from it and becomes current when it wakes.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {

class AudioManager;
class TobbuTrainHolder;

class RoundDriver : public engine::Component {
public:
    // The driver that became current last and is still alive; null when there is none.
    static RoundDriver* Current() { return current_.get(); }

    virtual AudioManager* audioManager() = 0;
    virtual TobbuTrainHolder* trainHolder() = 0;
    // Distance in canvas pixels between two tasks along the track.
    virtual float taskDistance() const = 0;
    // The shared game-screen controls: the repeat button and the pause menu's home button.
    virtual void RepeatCurrentTaskDescriptionAudio() {}
    virtual void RestartGame() {}

protected:
    void MakeCurrent() { current_ = this; }

private:
    static inline engine::Ref<RoundDriver> current_;
};

}  // namespace core
