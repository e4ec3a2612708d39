/*
 * Plays the reactions of the train's animators and reports what sits in its seats. Awake logs
 * missing animators, and the other methods test each reference before use, so a missing one costs
 * only its own effect. The seat queries read the seats afresh on each call and store nothing.
 */
#include "core/TobbuTrainHolder.h"

#include "core/AudioManager.h"
#include "core/Enums.h"
#include "core/RoundDriver.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"

#include <array>
#include <string_view>

namespace core {
namespace {

using quarn::enums::TobbuAnimationTriggers;

struct Cheer {
    TobbuAnimationTriggers trigger;
    std::string_view sound;
};
constexpr std::array<Cheer, 3> kCheers{{
    {TobbuAnimationTriggers::HappyTrigger, "cheer1"},
    {TobbuAnimationTriggers::PartyTrigger, "cheer2"},
    {TobbuAnimationTriggers::CheerTrigger, "cheer3"},
}};

}  // namespace

void TobbuTrainHolder::Awake() {
    if (!tobbuAnimator) engine::LogError("Tobbu Animator is missing, please attach it and run the game again!");
    if (!trainAnimator) engine::LogError("Train Animator is missing, please attach it and run the game again!");
    if (!chimneyAnimator) engine::LogError("Chimney Animator is missing, please attach it and run the game again!");
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void TobbuTrainHolder::PlayRandomTobbuCorrectAnswerAnimation() {
    // Relies on Range(1, 4) giving 1, 2 or 3, which makes the index 0 to 2; a 4 would reach past
    // the table. A new cheer needs a higher upper bound here too.
    const auto& cheer = kCheers[static_cast<std::size_t>(engine().random().Range(1, 4) - 1)];
    auto* driver = RoundDriver::Current();
    if (auto* audio = driver ? driver->audioManager() : nullptr) {
        if (audioSource) audioSource->PlayOneShot(audio->GetSFX(cheer.sound));
    } else {
        // Only the sound is lost in this case; the trigger below is still set.
        engine::LogWarning("TobbuTrainHolder: no round driver with a sound service; {} plays without its sound",
                           cheer.sound);
    }
    if (tobbuAnimator) tobbuAnimator->SetTrigger(quarn::enums::ToString(cheer.trigger));
}

void TobbuTrainHolder::PlayTobbuWrongAnswerAnimation() {
    if (tobbuAnimator) tobbuAnimator->SetTrigger(quarn::enums::ToString(TobbuAnimationTriggers::FailTrigger));
}

void TobbuTrainHolder::ToggleTrainMove(bool moveTrain) {
    if (trainAnimator) trainAnimator->SetBool("MoveTrain", moveTrain);
    if (chimneyAnimator) chimneyAnimator->SetBool("Move", moveTrain);
}

// An unset seat counts as an empty one, so the result has one entry per seat and its index is the
// seat's: a gift of value 3, an empty seat and an unset one give 3, -1, -1.
std::vector<int> TobbuTrainHolder::GetGiftNumbers() const {
    std::vector<int> numbers;
    numbers.reserve(giftHolders.size());
    for (const auto& seat : giftHolders) numbers.push_back(seat ? seat->heldGiftNumber() : -1);
    return numbers;
}

std::vector<int> TobbuTrainHolder::GetAnimalNumbers() const {
    std::vector<int> numbers;
    numbers.reserve(animalHolders.size());
    for (const auto& seat : animalHolders) numbers.push_back(seat ? seat->heldAnimalNumber() : -1);
    return numbers;
}

void TobbuTrainHolder::SetAnimalSittingEmoteState(bool emote) {
    // Seats that are unset or have no sitting animator are passed over.
    for (const auto& seat : animalHolders)
        if (auto* animator = seat ? seat->sittingAnimator() : nullptr) animator->SetBool("Emote", emote);
}

}  // namespace core
