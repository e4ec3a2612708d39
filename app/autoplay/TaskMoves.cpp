/*
 * Reads a letters task's state and answers with a right and a wrong move, each left empty when it
 * cannot be made now. MovesAt finds the task's real type and passes it to the matching At
 * overload; most of these end in one of two shared helpers, TapChoice for picking one answer and
 * FillSlots for dragging letters. Touchable is the common gate for the objects a move starts from.
 * Nothing here changes the game: a move only names the objects and says whether it solves the
 * task.
 */
#include "app/autoplay/TaskMoves.h"

#include "app/ObjectQuery.h"
#include "core/Draggable.h"
#include "core/TobbuTrainHolder.h"
#include "engine/scene/Engine.h"
#include "engine/text/Utf8Text.h"
#include "engine/ui/EventSystem.h"
#include "letters/GameManager.h"
#include "letters/GiftHolder.h"
#include "letters/MoneyHolder.h"
#include "letters/Shop.h"
#include "letters/ShopItem.h"
#include "letters/tasks/Converters.h"
#include "letters/tasks/DragLettersTask.h"
#include "letters/tasks/MemoryTask.h"
#include "letters/tasks/PhonicWhatWordTask.h"
#include "letters/tasks/TouchLetterTask.h"
#include "letters/tasks/WhatWordTask.h"
#include "letters/tasks/WhichLetterTask.h"
#include "letters/tasks/WhichWordTask.h"

#include <fmt/format.h>
#include <vector>

namespace app {

using engine::GameObject;

Move TapMove(GameObject& object, bool solves) {
    Move move;
    move.first = &object;
    move.solvesTask = solves;
    return move;
}

// Built on TapMove, so the object, the solving flag and the defaults are set in one place; only
// the kind and the target are added.
Move DragMove(GameObject& from, GameObject& to, bool solves) {
    Move move = TapMove(from, solves);
    move.kind = Move::Kind::Drag;
    move.second = &to;
    return move;
}

namespace {

// One right choice among wrong ones, all tapped: the right one if it can be touched, and the
// first wrong one that can.
template <typename Widget>
TaskMoves TapChoice(engine::Engine& engine, const std::vector<engine::Ref<Widget>>& choices, const Widget* right) {
    TaskMoves moves;
    // Without a touchable right answer there is no wrong move either, so a mistake is not made
    // while the answer is out of reach.
    if (!right || !Touchable(engine, right->gameObject())) return moves;
    moves.right = TapMove(right->gameObject(), true);
    for (const auto& choice : choices)
        if (choice && choice.get() != right && Touchable(engine, choice->gameObject())) {
            moves.wrong = TapMove(choice->gameObject(), false);
            break;
        }
    return moves;
}

TaskMoves At(engine::Engine& engine, letters::WhichLetterTask& task) {
    auto* holder = task.letterButtons();
    if (!holder) return {};
    const auto asked = letters::Converters::LetterToFilename(task.correctAnswer());
    const letters::LetterButton* right = nullptr;
    // The letter is compared in its file name form and without regard to case. The loop does not
    // stop at a match, so the last matching button wins.
    for (const auto& button : holder->LetterButtons())
        if (button && engine::utf8::EqualsIgnoreCase(button->Letter, asked)) right = button.get();
    return TapChoice(engine, holder->LetterButtons(), right);
}

TaskMoves At(engine::Engine& engine, letters::TouchLetterTask& task) {
    if (!task.answerButtons) return {};
    return TapChoice(engine, task.answerButtons->AnswerButtons(),
                     static_cast<const letters::AnswerButton*>(task.correctAnswerButton()));
}

TaskMoves At(engine::Engine& engine, letters::WhatWordTask& task) {
    auto* holder = task.answerButtons();
    if (!holder) return {};
    return TapChoice(engine, holder->AnswerButtons(), static_cast<const letters::AnswerButton*>(task.correctAnswerButton()));
}

TaskMoves At(engine::Engine& engine, letters::WhichWordTask& task) {
    if (!task.imageButtons) return {};
    return TapChoice(engine, task.imageButtons->ImageButtons(),
                     static_cast<const letters::ImageButton*>(task.correctImageButton()));
}

// A bubble that can be picked up now: shown, hittable, not flying home.
bool CanPickUp(engine::Engine& engine, const letters::LetterButton& bubble) {
    const auto* draggable = bubble.GetComponent<core::Draggable>();
    // A bubble without a Draggable passes on being touchable alone; one that has it must also be
    // at rest and allowed to move.
    return Touchable(engine, bubble.gameObject()) && (!draggable || (!draggable->gliding() && draggable->canBeDragged()));
}

// Letters into slots: the first open slot gets a bubble with its letter; the wrong move drops
// a bubble with another letter on it.
TaskMoves FillSlots(engine::Engine& engine, const std::vector<engine::Ref<letters::LetterSlot>>& slots,
                    const std::vector<engine::Ref<letters::LetterButton>>& bubbles) {
    TaskMoves moves;
    std::vector<const letters::LetterSlot*> open;
    for (const auto& slot : slots)
        if (slot && !slot->CorrectLetterSet() && slot->gameObject().activeInHierarchy()) open.push_back(slot.get());
    if (open.empty()) return moves;
    const auto& slot = *open.front();
    // Both moves aim at the same slot, and each keeps the first bubble found for it. Either can
    // stay empty: if no free bubble has the letter, only a wrong move is offered.
    for (const auto& bubble : bubbles) {
        if (!bubble || !CanPickUp(engine, *bubble)) continue;
        const bool fits = engine::utf8::EqualsIgnoreCase(bubble->Letter, slot.value());
        // The drag solves the task only when this is the last open slot: with 3 open it is false,
        // with 1 it is true.
        if (fits && !moves.right) moves.right = DragMove(bubble->gameObject(), slot.gameObject(), open.size() == 1);
        if (!fits && !moves.wrong) moves.wrong = DragMove(bubble->gameObject(), slot.gameObject(), false);
    }
    return moves;
}

TaskMoves At(engine::Engine& engine, letters::DragLettersTask& task) {
    if (!task.letters) return {};
    return FillSlots(engine, task.activeSlots(), task.letters->LetterButtons());
}

TaskMoves At(engine::Engine& engine, letters::PhonicWhatWordTask& task) {
    return FillSlots(engine, task.optionContainerLetterSlots(), task.optionContainerLetterButtons());
}

// A card without an animator, or one that has not started, does not count as face down.
bool FaceDown(const letters::MemoryTaskCardLogic& card) {
    return card.animator && card.animator->GetBool("started") && !card.animator->GetBool("revealed") &&
           !card.animator->GetBool("matched");
}

// Two face-down cards of one kind; the wrong move, two of different kinds.
TaskMoves At(engine::Engine& engine, letters::MemoryTask& task) {
    TaskMoves moves;
    // A pair is played as one move from two closed cards, so nothing is offered while one is
    // already open.
    if (task.IsBlocked() || task.openCard1) return moves;
    std::vector<letters::MemoryTaskCardLogic*> down;
    for (const auto& card : task.Cards) {
        if (!card) continue;
        // A single card that has not started holds back the whole move, including pairs among the
        // cards already dealt.
        if (!card->animator || !card->animator->GetBool("started")) return moves;  // still dealing
        if (FaceDown(*card) && Touchable(engine, card->gameObject())) down.push_back(card.get());
    }
    int faceDownPairs = 0;
    // Visits each pair of cards once, as j starts after i. The first pair of each sort becomes the
    // move, but the loops run on so that all the matching pairs are counted.
    for (std::size_t i = 0; i < down.size(); ++i)
        for (std::size_t j = i + 1; j < down.size(); ++j) {
            const bool same = down[i]->GetCardId() == down[j]->GetCardId();
            faceDownPairs += same;
            auto& slot = same ? moves.right : moves.wrong;
            if (slot) continue;
            // DragMove is used to fill in both cards; the kind is then changed to Pair.
            slot = DragMove(down[i]->gameObject(), down[j]->gameObject(), false);
            slot->kind = Move::Kind::Pair;
        }
    // Known only after the loops. For cards A, A, B, B there are 2 matching pairs, so the move
    // does not solve the task; with just A, A left the count is 1 and it does.
    if (moves.right) moves.right->solvesTask = faceDownPairs == 1;
    return moves;
}

// A gift the money covers (any, if none is), onto the first free seat.
TaskMoves At(engine::Engine& engine, letters::Shop& shop, std::mt19937_64& random) {
    TaskMoves moves;
    auto* driver = letters::GameManager::Existing();
    auto* train = driver ? driver->trainHolder() : nullptr;
    if (!train) return moves;
    letters::GiftHolder* seat = nullptr;
    for (const auto& giftSeat : train->giftHolders)
        if (auto* holder = dynamic_cast<letters::GiftHolder*>(giftSeat.get()); holder && holder->Free()) {
            seat = holder;
            break;
        }
    if (!seat) return moves;
    // Without a score holder the money counts as 0, which leaves the cheapest gift unless one
    // costs nothing.
    const int money = driver->scoreHolder() ? driver->scoreHolder()->TargetMoney() : 0;
    std::vector<letters::ShopItem*> items, affordable;
    for (const auto& item : shop.shopItems) {
        if (!item || item->giftType() == quarn::enums::GiftType::None || !item->Draggable()) continue;
        if (!item->Draggable()->canBeDragged() || item->Draggable()->gliding() || !Touchable(engine, item->gameObject()))
            continue;
        items.push_back(item.get());
        if (item->Price() <= money) affordable.push_back(item.get());
    }
    if (items.empty()) return moves;
    letters::ShopItem* choice = items.front();
    // With 20 to spend and prices 15, 25 and 18, the choice is random between 15 and 18. With 10
    // nothing is affordable and the cheapest, 15, is taken; on equal prices the earlier item
    // stays.
    if (!affordable.empty()) {
        choice = affordable[std::uniform_int_distribution<std::size_t>(0, affordable.size() - 1)(random)];
    } else {
        for (auto* item : items)
            if (item->Price() < choice->Price()) choice = item;
    }
    moves.right = DragMove(choice->gameObject(), seat->gameObject(), true);
    // The note carries the gift and its price, and Autoplayer::BeforeRightMove stores it for the
    // round's report.
    moves.right->note = fmt::format("{} ({})", quarn::enums::ToString(choice->giftType()), choice->Price());
    return moves;
}

}  // namespace

// Tests the object's screen centre, the point where Gestures presses. The first hit must be the
// object or something below it in the hierarchy, so a hit on a button's label counts for the
// button, while another object hit first makes it untouchable.
bool Touchable(engine::Engine& engine, GameObject& object) {
    if (!IsShown(object)) return false;
    const auto hits = engine.events().RaycastAll(ScreenCentre(object));
    if (hits.empty()) return false;
    for (const auto* at = hits.front(); at; at = at->parent())
        if (at == &object) return true;
    return false;
}

TaskMoves MovesAt(engine::Engine& engine, letters::LetterloopBaseTask& task, std::mt19937_64& random) {
    // The first cast that succeeds decides. A cast to a base class also accepts its derived
    // classes, so a more special task has to be tested before a task it derives from. A type not
    // listed gets no moves.
    if (auto* t = dynamic_cast<letters::Shop*>(&task)) return At(engine, *t, random);
    if (auto* t = dynamic_cast<letters::WhichLetterTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<letters::TouchLetterTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<letters::WhatWordTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<letters::WhichWordTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<letters::PhonicWhatWordTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<letters::DragLettersTask*>(&task)) return At(engine, *t);
    if (auto* t = dynamic_cast<letters::MemoryTask*>(&task)) return At(engine, *t);
    return {};
}

}  // namespace app
