/*
 * The card holds its kind and voice and sets animator flags, but leaves the judging to the task. A
 * press runs to the task, then to the voice, then to the animator; the clip events come back
 * through ClipEvents as the Done methods. The task answers a finished pair with Hide or Matched,
 * and the end of that animation lifts the task's block.
 */
#include "letters/tasks/MemoryTaskCardLogic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "letters/tasks/Converters.h"
#include "letters/tasks/MemoryTask.h"
#include "letters/tasks/TaskAssets.h"

namespace letters {

// Fills only what is empty, so a task already given by InitializeCard is kept.
void MemoryTaskCardLogic::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!memoryTask_) memoryTask_ = gameObject().GetComponentInParent<MemoryTask>();
}

// Unlike Awake, this replaces references that are already set with the components of the card's
// own object.
void MemoryTaskCardLogic::InitializeCard(MemoryTask& parentTask) {
    memoryTask_ = &parentTask;
    audioSource = GetComponent<engine::AudioSource>();
    animator = GetComponent<engine::Animator>();
}

bool MemoryTaskCardLogic::AssignCard(int cardId, const engine::Sprite* sprite, std::string_view spriteName) {
    // The id doubles as the mark of a dealt card; false tells the task to draw another.
    if (id >= 0) return false;
    id = cardId;
    if (auto* face = gameObject().child(0))
        if (auto* image = face->GetComponent<engine::Image>()) image->sprite = sprite;
    // For "B_x" the letter part is "B". Without an underscore find returns npos, and substr then
    // passes on the whole name.
    const auto underscore = spriteName.find('_');
    const std::string letter = Converters::LetterToFilename(spriteName.substr(0, underscore));
    const bool phonic = memoryTask_ && memoryTask_->PhonicMode();
    if (audioSource) audioSource->SetClip(assets::Voice(assets::LetterClipName(letter, phonic)));
    return true;
}

void MemoryTaskCardLogic::StartTask() { StartCoroutine(StartRoutine()); }

engine::Routine MemoryTaskCardLogic::StartRoutine() {
    co_await engine::WaitForSeconds(0.5);
    if (animator) animator->SetBool("started", true);
}

void MemoryTaskCardLogic::CardPressed() {
    if (!memoryTask_ || memoryTask_->IsBlocked()) return;
    // The task has to know the card before it turns, because RevealDone is judged by the pair
    // stored here. The second card blocks the task in this call, yet its own voice and turn still
    // follow, as the block was tested before.
    memoryTask_->CardOpened(*this);
    if (audioSource && audioSource->clip()) audioSource->Play();
    Reveal();
}

void MemoryTaskCardLogic::Reveal() {
    if (animator) animator->SetBool("revealed", true);
}

void MemoryTaskCardLogic::Hide() {
    if (animator) animator->SetBool("revealed", false);
}

void MemoryTaskCardLogic::Matched() {
    if (animator) animator->SetBool("matched", true);
}

void MemoryTaskCardLogic::RevealDone() {
    if (memoryTask_) memoryTask_->CardsOpened(*this);
}

void MemoryTaskCardLogic::HideDone() {
    if (memoryTask_) memoryTask_->Block(false);
}

void MemoryTaskCardLogic::MatchedDone() {
    if (!memoryTask_) return;
    // Completion is checked before the block is lifted, so the last pair is reported while presses
    // are still refused.
    memoryTask_->CheckCompleted();
    memoryTask_->Block(false);
}

std::span<const engine::ClipEventHandler> MemoryTaskCardLogic::ClipEvents() const {
    // Static, because the returned span only points at the array, which must outlive the call.
    static constexpr engine::ClipEventHandler events[] = {
        {"RevealDone", engine::RunMethod<&MemoryTaskCardLogic::RevealDone>},
        {"HideDone", engine::RunMethod<&MemoryTaskCardLogic::HideDone>},
        {"MatchedDone", engine::RunMethod<&MemoryTaskCardLogic::MatchedDone>},
    };
    return events;
}

}  // namespace letters
