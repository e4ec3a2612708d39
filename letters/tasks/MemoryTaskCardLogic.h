#pragma once
// One card of the memory task. Its animator is driven by three flags: "started" (dealt, half a
// second after the task starts), "revealed" (turned face up or back) and "matched"; the ends
// of those animations call RevealDone, HideDone and MatchedDone, which report to the task.
// A press (the card button's listener in the layout) speaks the card's letter and turns it up.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <string_view>

namespace engine {
struct Sprite;
}

namespace letters {

class MemoryTask;

class MemoryTaskCardLogic : public engine::Component {
public:
    // --- Layout configuration (taken from the own object, the task from the parents)
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;

    int id = -1;  // the card's kind (MemoryCardType); -1 until assigned

    void InitializeCard(MemoryTask& parentTask);
    // Refuses a card that already has a kind. Shows the sprite on the first child's image and
    // makes the letter before the sprite name's first "_" the card's voice.
    bool AssignCard(int cardId, const engine::Sprite* sprite, std::string_view spriteName);
    int GetCardId() const { return id; }
    void StartTask();
    void CardPressed();
    void Reveal();
    void Hide();
    void Matched();
    void RevealDone();
    void HideDone();
    void MatchedDone();

    void Awake() override;
    std::span<const engine::ClipEventHandler> ClipEvents() const override;

private:
    engine::Routine StartRoutine();

    engine::Ref<MemoryTask> memoryTask_;
};

}  // namespace letters
