#pragma once
// Pairs game with six face-down cards holding three pairs of letter pictures.
//   InitializeTask: three different kinds drawn, each laid on two random cards (no base set-up:
//                   the layout has the description and the player, and no touch blocker)
//   StartTask:      repeat button off; each card is dealt after 0.5 s
//   press:          CardOpened (the second card blocks the task) -> letter spoken -> "revealed"
//   RevealDone of the second card: same kind -> MatchCards (match sound, "matched");
//                   otherwise HideCards (turn back, "move" sound, a mistake)
//   HideDone / MatchedDone unblock; the third match: GameManager.AddCorrectAnswer(MemoryTask, 3)
//                   and the base right answer (the card voices go on)

#include "letters/LetterloopBaseTask.h"
#include "letters/tasks/MemoryTaskCardLogic.h"

#include <vector>

namespace engine {
class SpriteAtlas;
}

namespace letters {

class MemoryTask : public LetterloopBaseTask {
public:
    static constexpr int NUMBER_OF_MATCHES = 3;

    // --- Layout configuration
    const engine::SpriteAtlas* MemoryCardAtlas = nullptr;
    std::vector<engine::Ref<MemoryTaskCardLogic>> Cards;
    const engine::AudioClip* wrongMatchClip = nullptr;  // the sound effect "move" when unset
    // The task's player (audioSource) plays the match sound: its clip, or "right" when it has none.

    engine::Ref<MemoryTaskCardLogic> openCard1;
    engine::Ref<MemoryTaskCardLogic> openCard2;
    int matches = 0;
    bool blocked = false;

    bool PhonicMode() const { return phonicMode_; }

    void InitializeTask(const OptionList* optionList) override;
    LetterloopTaskType GetTaskType() const override { return LetterloopTaskType::MemoryTask; }
    void StartTask() override;

    void AssignCard(int spriteId);
    void RandomizeCards();
    void CheckCompleted();
    void MatchCards(MemoryTaskCardLogic& c1, MemoryTaskCardLogic& c2);
    void HideCards(MemoryTaskCardLogic& c1, MemoryTaskCardLogic& c2);
    void Block(bool b) { blocked = b; }
    bool IsBlocked() const { return blocked; }
    void CardsOpened(MemoryTaskCardLogic& card);
    void CardOpened(MemoryTaskCardLogic& card);

    void Start() override;

protected:
    void ReactToWrongAnswer() override;

private:
    bool phonicMode_ = false;
};

}  // namespace letters
