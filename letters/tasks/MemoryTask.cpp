/*
 * Set-up prepares the cards and deals each drawn kind twice. In play a card calls back at two
 * moments: CardOpened when it is pressed and CardsOpened when its turn is finished, with openCard1
 * and openCard2 holding the pair in between. The blocked flag refuses presses from the second
 * card's press until a card reports the end of its hide or match animation. The matches counter
 * gathers found pairs until CheckCompleted reports them.
 */
#include "letters/tasks/MemoryTask.h"

#include "core/gamescreen/RepeatButtonBehavior.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/SpriteAtlas.h"
#include "letters/GameManager.h"
#include "letters/tasks/MemoryCardType.h"
#include "letters/tasks/TaskAssets.h"

#include <algorithm>

namespace letters {

void MemoryTask::Start() { testMode = false; }

void MemoryTask::InitializeTask(const OptionList* /*optionList*/) {
    if (!wrongMatchClip) wrongMatchClip = assets::Sfx("move");
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (audioSource && !audioSource->clip()) audioSource->SetClip(assets::Sfx("right"));
    // Must be read before the deal, because each card asks PhonicMode() when it picks its voice
    // clip.
    phonicMode_ = assets::PhonicMode();
    for (const auto& card : Cards)
        if (card) card->InitializeCard(*this);
    RandomizeCards();
}

void MemoryTask::RandomizeCards() {
    const int kinds = static_cast<int>(kMemoryCardTypeNames.size());
    std::vector<int> taken;
    // The bound on kinds also protects the redraw loop below: once every kind was taken, it would
    // never find a fresh one.
    for (int pair = 0; pair < NUMBER_OF_MATCHES && pair < kinds; ++pair) {
        int kind = engine().random().Range(0, kinds);
        while (std::find(taken.begin(), taken.end(), kind) != taken.end()) kind = engine().random().Range(0, kinds);
        taken.push_back(kind);
        AssignCard(kind);
        AssignCard(kind);
    }
}

void MemoryTask::AssignCard(int spriteId) {
    const std::string spriteName = assets::Text(kMemoryCardTypeNames[static_cast<std::size_t>(spriteId)]);
    // Without an atlas the card gets no picture but still its voice, which comes from the name.
    const engine::Sprite* sprite = MemoryCardAtlas ? MemoryCardAtlas->GetSprite(spriteName) : nullptr;
    // Only cards without a kind accept one; stop when none is left rather than draw forever.
    const bool anyFree = std::any_of(Cards.begin(), Cards.end(), [](const auto& c) { return c && c->id < 0; });
    if (!anyFree) {
        engine::LogError("MemoryTask: no free card for kind {}", spriteId);
        return;
    }
    const int count = static_cast<int>(Cards.size());
    // Draws until a free card accepts the kind. A card that has one refuses, so two calls with the
    // same kind land on two different cards.
    while (true) {
        auto& card = Cards[static_cast<std::size_t>(engine().random().Range(0, count))];
        if (card && card->AssignCard(spriteId, sprite, spriteName)) break;
    }
}

void MemoryTask::StartTask() {
    if (auto* driver = assets::Driver())
        if (auto* repeat = driver->repeatButton()) repeat->ChangeButtonState(false);
    for (const auto& card : Cards)
        if (card) card->StartTask();
}

void MemoryTask::CardOpened(MemoryTaskCardLogic& card) {
    // Pressing the first card again takes the else branch and it stays the first card, so a card
    // cannot be paired with itself.
    if (openCard1 && openCard1.get() != &card) {
        openCard2 = &card;
        Block(true);
    } else {
        openCard1 = &card;
    }
}

void MemoryTask::CardsOpened(MemoryTaskCardLogic& card) {
    // The pair is judged when the second card has finished turning. The first card's report stops
    // here, whether the second has been pressed by then or not.
    if (openCard2.get() != &card || !openCard1) return;
    auto& first = *openCard1;
    if (first.id == card.id) MatchCards(first, card);
    else HideCards(first, card);
    openCard1.Reset();
    openCard2.Reset();
}

void MemoryTask::MatchCards(MemoryTaskCardLogic& c1, MemoryTaskCardLogic& c2) {
    if (audioSource && audioSource->clip()) audioSource->Play();
    ++matches;
    c1.Matched();
    c2.Matched();
}

void MemoryTask::HideCards(MemoryTaskCardLogic& c1, MemoryTaskCardLogic& c2) {
    c1.Hide();
    c2.Hide();
    if (audioSource) audioSource->PlayOneShot(wrongMatchClip);
    OnWrongAnswer();
}

void MemoryTask::CheckCompleted() {
    // Both cards of a pair call this. After the third pair the first call finds 3, resets the
    // counter and reports; the second finds 0 and returns, so the result is counted once.
    if (matches != NUMBER_OF_MATCHES) return;
    matches = 0;
    CountCorrectAnswers(NUMBER_OF_MATCHES);
}

void MemoryTask::ReactToWrongAnswer() { CountMistake(); }

}  // namespace letters
