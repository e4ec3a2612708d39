/*
 * Sets up and judges two drag tasks: putting four or five numbers or pieces in order, and filling
 * the gaps of a six-slot shape pattern. An initialiser picks one layout set, gives slots and
 * pieces their values and hands the slots two callbacks. The slots decide whether a dropped piece
 * fits; the task counts the filled slots after each success and ends when the count reaches the
 * asked amount. That amount has to be set before the slots, because a prefilled slot runs its
 * callback during set-up.
 */
#include "numbers/tasks/ArrangeTask.h"

#include "core/Draggable.h"
#include "core/ListExtensions.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "numbers/tasks/ArrangeObject.h"
#include "numbers/tasks/ArrangeObjectSlot.h"
#include "numbers/tasks/TaskAssets.h"

#include <algorithm>
#include <string>

namespace numbers {
namespace {

// The upper bound is left out: Draw(0, 3) gives an index 0-2. Without a current engine the result
// is min.
int Draw(int min, int max) {
    auto* engine = engine::Engine::Current();
    return engine ? engine->random().Range(min, max) : min;
}

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

void HideSet(const ArrangeTask::Pieces& pieces, const ArrangeTask::Slots& slots) {
    for (const auto& piece : pieces)
        if (piece) piece->gameObject().SetActive(false);
    for (const auto& slot : slots)
        if (slot) slot->gameObject().SetActive(false);
}

}  // namespace

const char* ArrangeTask::ShapeName(Shapes shape) {
    switch (shape) {
        case Shapes::square: return "square";
        case Shapes::triangle: return "triangle";
        case Shapes::pentagon: return "pentagon";
        case Shapes::circle: return "circle";
        case Shapes::star: return "star";
    }
    return "";
}

// An unknown initialiser name sets nothing up and gives false.
bool ArrangeTask::Initialize(std::string_view initializer, const TaskArguments& a) {
    if (initializer == "InitializeArrangeObjectsTask")
        InitializeArrangeObjectsTask(a.Bool("useNumbers"), a.Int("askedAnswerAmount"), a.Bool("bigToSmall"));
    else if (initializer == "InitializePatternTask")
        InitializePatternTask(a.Int("missingItemAmount"), a.Bool("couldItemRepeat"),
                              a.Int("predeterminedMissingSlotNumber"));
    else return false;
    return true;
}

// Modes below 6 give four pieces from small to big. From 6 on it is a pattern with a repeated
// shape whose one gap is slot 5, the last.
void ArrangeTask::InitializeTask(int mode) {
    if (mode < 6) InitializeArrangeObjectsTask(false, 4, false);
    else InitializePatternTask(1, true, 5);
}

void ArrangeTask::UseSet(const Pieces& pieces, const Slots& slots) {
    usedArrangeObjects_ = pieces;
    usedArrangeObjectSlots_ = slots;
    // Sets are told apart by address, so the member lists themselves have to be passed in; with a
    // copy the chosen set would be hidden too.
    if (&pieces != &fourArrangeObjects) HideSet(fourArrangeObjects, fourArrangeObjectSlots);
    if (&pieces != &fiveArrangeObjects) HideSet(fiveArrangeObjects, fiveArrangeObjectSlots);
    if (&pieces != &patternArrangeObjects) HideSet(patternArrangeObjects, patternArrangeObjectSlots);
}

void ArrangeTask::ReadyPiece(ArrangeObject& piece) {
    if (auto* draggable = piece.GetComponent<core::Draggable>()) {
        draggable->Initialize();
        draggable->AlignGhost(&piece.transform());
    }
}

void ArrangeTask::InitializeArrangeObjectsTask(bool useNumbers, int askedAnswerAmount, bool bigToSmall) {
    NumberloopBaseTask::InitializeTask(0);
    // There are layout sets for four and five only: a request for 3 becomes 4, one for 9 becomes
    // 5.
    askedAnswerAmount_ = std::clamp(askedAnswerAmount, 4, 5);
    useNumbers_ = useNumbers;
    const std::string prefix = useNumbers ? "numberpink" : "object";
    if (askedAnswerAmount_ == 5) UseSet(fiveArrangeObjects, fiveArrangeObjectSlots);
    else UseSet(fourArrangeObjects, fourArrangeObjectSlots);

    biggestToSmallest_ = bigToSmall;
    const std::string order = bigToSmall ? "BIG_TO_SMALL_TASK" : "SMALL_TO_BIG_TASK";
    if (taskDescription) taskDescription->text = assets::Text((useNumbers ? "ARRANGE_NUMBER_" : "ARRANGE_OBJECTS_") + order);
    taskDescriptionAudio = assets::Voice(std::string("arrange") + (useNumbers ? "numbers" : "pieces") +
                                         (bigToSmall ? "bigtosmall" : "smalltobig"));
    // Values 1 to count are dealt along this list, so turning it round puts value 1 in the last
    // slot and, with five slots, value 5 in the first.
    if (bigToSmall) std::reverse(usedArrangeObjectSlots_.begin(), usedArrangeObjectSlots_.end());

    const int count = askedAnswerAmount_;
    // At least one slot stays open: with four asked, a configured 6 becomes 3. The loop below
    // relies on the bound too, as it draws distinct values from 1 to count and could not end if it
    // needed more of them.
    prefilledAnswers_ = std::clamp(prefilledAnswers, 0, count - 1);
    std::vector<int> prefilled;
    while (static_cast<int>(prefilled.size()) < prefilledAnswers_)
        if (const int value = Draw(1, count + 1); !Contains(prefilled, value)) prefilled.push_back(value);

    for (int i = 0; i < count; ++i) {
        const int value = i + 1;
        const bool filled = Contains(prefilled, value);
        const auto index = static_cast<std::size_t>(i);
        auto* piece = index < usedArrangeObjects_.size() ? usedArrangeObjects_[index].get() : nullptr;
        if (piece) {
            piece->Initialize(value, useNumbers);
            ReadyPiece(*piece);
        }
        if (index < usedArrangeObjectSlots_.size() && usedArrangeObjectSlots_[index]) {
            auto& slot = *usedArrangeObjectSlots_[index];
            slot.ParentTaskType = NumberloopTaskType::ArrangeTask;
            // The value has to match the name ArrangeObject::Initialize builds, such as
            // "numberpink3" for 3, or the piece would never fit.
            slot.InitializeSlot(prefix + std::to_string(value), [this] { CorrectAnswerCheck(); },
                                [this] { OnWrongAnswer(); }, filled);
        }
        // The filled slot already shows this answer, so its piece is taken out of play.
        if (piece && filled) {
            if (auto* draggable = piece->GetComponent<core::Draggable>()) draggable->Deactivate(false);
            else piece->gameObject().SetActive(false);
        }
    }
}

// Draws two of the slots 2-5 to keep and returns the other two as gaps, so slots 0 and 1 are never
// gaps here. Keeping 3 and 4 together is refused: it would leave gaps 2 and 5, which hold the same
// shape because the pattern repeats every three slots. Example: keeping 2 and 4 gives the gaps 3
// and 5.
std::vector<int> ArrangeTask::DrawGaps(bool couldItemRepeat) const {
    while (true) {
        std::vector<int> chosen;
        while (chosen.size() < 2) {
            const int slot = Draw(2, 6);
            if (Contains(chosen, slot) || (slot == 4 && Contains(chosen, 3)) || (slot == 3 && Contains(chosen, 4)))
                continue;
            chosen.push_back(slot);
        }
        std::vector<int> gaps;
        for (int slot = 2; slot < 6; ++slot)
            if (!Contains(chosen, slot)) gaps.push_back(slot);
        // One piece per shape is offered: two gaps of one shape could not both be filled.
        if (!couldItemRepeat || pattern_[static_cast<std::size_t>(gaps[0])] != pattern_[static_cast<std::size_t>(gaps[1])])
            return gaps;
    }
}

void ArrangeTask::InitializePatternTask(int missingItemAmount, bool couldItemRepeat,
                                        int predeterminedMissingSlotNumber) {
    NumberloopBaseTask::InitializeTask(6);
    const int missing = std::clamp(missingItemAmount, 1, 5);
    const int missingSlot = std::min(predeterminedMissingSlotNumber, 5);
    // A gap at a chosen place needs an amount of 1 and a slot number from 0 up, where 8 counts as
    // 5. Any other combination takes the two gaps from DrawGaps.
    const bool singleGap = missing == 1 && missingSlot >= 0;

    if (taskDescription) taskDescription->text = assets::Text("WHICH_PATTERN_MISSING");
    taskDescriptionAudio = assets::Voice("whichshapesmissing");
    isPatternTask_ = true;

    std::array<Shapes, 3> unit{};
    for (std::size_t i = 0; i < unit.size(); ++i) {
        Shapes shape{};
        do shape = static_cast<Shapes>(Draw(1, 6));
        // Only the i shapes drawn so far are searched; the later entries are not drawn yet.
        while (std::find(unit.begin(), unit.begin() + static_cast<std::ptrdiff_t>(i), shape) !=
               unit.begin() + static_cast<std::ptrdiff_t>(i));
        unit[i] = shape;
    }
    // Copied before a shape is repeated below, so three different pieces are offered. With square,
    // star, circle, p 0 and q 1, the pattern runs square, square, circle, and the star piece fits
    // no slot.
    std::vector<Shapes> offered(unit.begin(), unit.end());
    const int p = Draw(0, 3);
    int q = 0;
    do q = Draw(0, 3);
    while (q == p);
    UseSet(patternArrangeObjects, patternArrangeObjectSlots);
    if (couldItemRepeat) unit[static_cast<std::size_t>(q)] = unit[static_cast<std::size_t>(p)];
    for (std::size_t k = 0; k < pattern_.size(); ++k) pattern_[k] = unit[k % 3];
    // Prefilled slots count as well: with one gap, five of the six are filled at set-up and one
    // right piece completes the pattern.
    askedAnswerAmount_ = 6;
    prefilledAnswers_ = 2;

    const std::vector<int> gaps = singleGap ? std::vector<int>{missingSlot} : DrawGaps(couldItemRepeat);
    for (std::size_t k = 0; k < usedArrangeObjectSlots_.size() && k < pattern_.size(); ++k)
        if (auto* slot = usedArrangeObjectSlots_[k].get()) {
            slot->ParentTaskType = NumberloopTaskType::ArrangeTask;
            // Every slot except the gaps starts filled, but the last argument keeps them all out
            // of sight until RevealPattern.
            slot->InitializeSlot(assets::TaskSprite(ShapeName(pattern_[k])), [this] { CorrectAnswerCheck(); },
                                 [this] { OnWrongAnswer(); }, !Contains(gaps, static_cast<int>(k)), true);
        }

    core::ListExtensions::Shuffle(offered);
    for (std::size_t k = 0; k < usedArrangeObjects_.size() && k < offered.size(); ++k)
        if (auto* piece = usedArrangeObjects_[k].get()) {
            piece->Initialize(assets::TaskSprite(ShapeName(offered[k])));
            ReadyPiece(*piece);
        }
}

void ArrangeTask::StartTask() {
    for (const auto& piece : usedArrangeObjects_)
        if (piece)
            if (auto* draggable = piece->GetComponent<core::Draggable>()) {
                draggable->AlignGhost(&piece->transform());
                draggable->SynchronizeImages();
            }
    // In the pattern task the base start waits for the reveal; RevealPattern runs it at its end.
    if (isPatternTask_) StartCoroutine(RevealPattern());
    else NumberloopBaseTask::StartTask();
}

// Reveals a slot every 0.75 s in list order. With six slots and the closing 0.25 s, the base start
// comes after 4.75 s; an empty list entry still uses up its wait.
engine::Routine ArrangeTask::RevealPattern() {
    for (const auto& slot : usedArrangeObjectSlots_) {
        if (slot) slot->TurnSlotVisible();
        co_await engine::WaitForSeconds(0.75);
    }
    co_await engine::WaitForSeconds(0.25);
    NumberloopBaseTask::StartTask();
}

// Runs after every slot that gets filled, prefilled ones included. It counts afresh each time, so
// the order of filling does not matter: with four asked and one prefilled, the third right piece
// brings the count to 4.
void ArrangeTask::CorrectAnswerCheck() {
    const auto filled = std::count_if(usedArrangeObjectSlots_.begin(), usedArrangeObjectSlots_.end(),
                                      [](const auto& slot) { return slot && slot->CorrectValueSet(); });
    if (filled != askedAnswerAmount_) return;
    assets::PostFinished(statisticsCategory(), true);
    // This covers pieces that were never placed, such as a pattern's surplus shapes, and happens
    // before the base class handles the success.
    for (const auto& piece : usedArrangeObjects_)
        if (piece)
            if (auto* draggable = piece->GetComponent<core::Draggable>()) draggable->Deactivate(true);
    OnCorrectAnswer();
}

void ArrangeTask::ReactToWrongAnswer() {
    correctOnFirstTry_ = false;
    // The count stops at the maximum, while each further wrong answer is still posted to the
    // statistics.
    if (mistakeCount_ < MAX_MISTAKES_PER_TASK) ++mistakeCount_;
    assets::PostFinished(statisticsCategory(), false);
}

}  // namespace numbers
