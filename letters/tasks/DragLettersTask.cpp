/*
 * Runs a spelling task in which character i of a localised word belongs to button i and slot i.
 * InitializeTask chooses the word, fills buttons and slots, and hands the slots two callbacks
 * through which later drops come back. A filled row settles the answer in CorrectAnswerCheck,
 * whose picture animation leads to the spoken word and then to OnCorrectAnswer. The list of active
 * slots is shared by filling, checking and centring, so it has to be set before any of them runs.
 * Words are handled as keys until their text is looked up.
 */
#include "letters/tasks/DragLettersTask.h"

#include "core/Draggable.h"
#include "core/ListExtensions.h"
#include "engine/io/Log.h"
#include "engine/text/Utf8Text.h"
#include "letters/GameManager.h"
#include "letters/tasks/Converters.h"
#include "letters/tasks/TaskAssets.h"

#include <algorithm>

namespace letters {
namespace {

// Splits at commas, trims spaces and drops empty pieces: "COW, ,DOG" gives COW and DOG. The last
// piece ends at the text's size, so start becomes size + 1 and the loop stops; a start equal to
// the size is still valid for substr.
std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = std::min(text.find(',', start), text.size());
        auto word = text.substr(start, comma - start);
        while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
        while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
        if (!word.empty()) words.emplace_back(word);
        start = comma + 1;
    }
    return words;
}

core::Draggable* DragOf(LetterButton* button) { return button ? button->GetComponent<core::Draggable>() : nullptr; }

}  // namespace

void DragLettersTask::Start() { testMode = false; }

bool DragLettersTask::IsVowel(std::string_view letter) const {
    return std::any_of(vowels.begin(), vowels.end(), [&](const std::string& v) { return engine::utf8::EqualsIgnoreCase(v, letter); });
}

// Without a driver this is false although WordListKey then falls back to the Easy list, so in that
// case every letter is left to drag.
bool DragLettersTask::OnlyVowelsOpen() const {
    auto* driver = assets::Driver();
    return driver && driver->gameDifficulty() == quarn::enums::GameDifficulty::Easy && !Converters::CurrentLanguageIsRussian();
}

// Measures the localised text, not the key, and counts UTF-8 characters, not bytes. An empty
// result means playable, so callers test it with empty().
std::string DragLettersTask::Unplayable(const std::string& word) const {
    const auto characters = engine::utf8::Characters(assets::Text(word));
    const std::size_t rowLength = letterSlots ? letterSlots->LetterSlots().size() : 0;
    const std::size_t buttonCount = letters ? letters->LetterButtons().size() : 0;
    if (characters.empty()) return "it has no letters";
    // Every letter needs both a slot and a button, so the shorter row is the limit: 6 letters with
    // 5 slots and 8 buttons are refused with a limit of 5.
    if (characters.size() > rowLength || characters.size() > buttonCount)
        return fmt::format("{} letters do not fit the {} slots", characters.size(), std::min(rowLength, buttonCount));
    if (OnlyVowelsOpen() && std::none_of(characters.begin(), characters.end(), [&](const auto& c) { return IsVowel(c); }))
        return "it has no vowel to drag";
    return {};
}

namespace {

std::string WordListKey() {
    auto* driver = assets::Driver();
    const auto difficulty = driver ? driver->gameDifficulty() : quarn::enums::GameDifficulty::Easy;
    return "DragLetters_" + quarn::enums::ToString(difficulty) + "_Options";
}

}  // namespace

std::vector<std::string> DragLettersTask::WordList() const { return SplitList(assets::Text(WordListKey())); }

// Draws at random among the unused words until one is playable. An empty result means that the
// list itself is empty; otherwise the word may still be unplayable, which is why InitializeTask
// checks it again.
std::string DragLettersTask::ChooseWord() {
    auto* driver = assets::Driver();
    const std::string listKey = WordListKey();
    const auto words = WordList();
    if (words.empty()) {
        engine::LogError("DragLettersTask: the word list {} is empty", listKey);
        return {};
    }
    std::vector<std::string> candidates;
    for (const auto& word : words)
        if (!driver || std::find(driver->UsedDragLetterWords.begin(), driver->UsedDragLetterWords.end(), word) ==
                           driver->UsedDragLetterWords.end())
            candidates.push_back(word);
    if (candidates.empty()) {
        engine::LogWarning("DragLettersTask: every word of {} is used in this round; a word comes again", listKey);
        candidates = words;
    }
    std::string word;
    while (!candidates.empty()) {
        word = core::ListExtensions::GetRandomItem(candidates);
        const std::string reason = Unplayable(word);
        if (reason.empty()) break;
        engine::LogWarning("DragLettersTask: the word {} of {} cannot be played ({}); another is chosen", word, listKey,
                           reason);
        // All copies of the refused word go, so the loop shrinks the candidates each time and must
        // end. When none is left, word still holds the last one refused, and that one is returned.
        std::erase(candidates, word);
        if (candidates.empty()) {
            engine::LogError("DragLettersTask: no word of {} can be played; {} is shown with every slot open", listKey,
                             word);
        }
    }
    // A word is recorded even when it is a repeat or unplayable, so the used list can hold
    // duplicates.
    if (driver) driver->UsedDragLetterWords.push_back(word);
    return word;
}

void DragLettersTask::InitializeTask(const OptionList* optionList) {
    phonicMode_ = assets::PhonicMode();
    LetterloopBaseTask::InitializeTask(optionList);
    if (taskDescription)
        taskDescription->text = assets::Text(phonicMode_ ? "DragLetters_Phonic_TaskDescription" : "DragLetters_TaskDescription");
    taskDescriptionAudio = assets::Voice(phonicMode_ ? "TaskDescription_PhonicDragLetters" : "TaskDescription_DragLetters");
    correctAnswerAudio = nullptr;

    wordKey_ = ChooseWord();
    if (wordKey_.empty()) return;
    // ChooseWord can return a word that failed this test. Such a word must not get the vowels-only
    // treatment, or it could leave the child nothing to drag.
    const bool playable = Unplayable(wordKey_).empty();
    if (askedWord) {
        askedWord->InitializeImage(wordKey_);
        // Within this class this callback is what starts the closing sequence; CorrectAnswerCheck
        // only sets the picture in motion.
        askedWord->SetPulseAnimationEvent([this] { HandleCorrectAnswerPress(); });
    }
    wordAudio_ = assets::Voice(wordKey_);
    if (audioSource) audioSource->SetClip(wordAudio_);
    correctAnswer_ = assets::Text(wordKey_);
    const auto characters = engine::utf8::Characters(correctAnswer_);
    const int n = static_cast<int>(characters.size());

    // The conditional yields a temporary vector, which the reference keeps alive to the end of the
    // method; its entries still refer to the layout's buttons.
    const auto& buttons = letters ? letters->LetterButtons() : std::vector<engine::Ref<LetterButton>>{};
    // Hides the buttons past the word's length. OfferAChoice may show the first of them again, so
    // it has to run later.
    for (std::size_t i = static_cast<std::size_t>(n); i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->gameObject().SetActive(false);
    if (letterSlots) {
        // The number of slots is set first, because the active list is read straight afterwards
        // and the checks compare against its size.
        letterSlots->ControlSlotNumber(n);
        activeSlots_ = letterSlots->GetActiveSlotList();
    }

    const bool onlyVowels = playable && OnlyVowelsOpen();
    for (std::size_t i = 0; i < characters.size() && i < buttons.size(); ++i) {
        auto* button = buttons[i].get();
        if (!button) continue;
        button->InitializeButtonWithCharacter(characters[i]);
        auto* draggable = DragOf(button);
        if (draggable) {
            draggable->Initialize();
            draggable->AlignGhost();
        }
        if (i >= activeSlots_.size() || !activeSlots_[i]) continue;
        // For "cow" with only vowels open, c and w are given and o is left to drag.
        const bool given = onlyVowels && !IsVowel(characters[i]);
        activeSlots_[i]->InitializeSlot(characters[i], [this] { CorrectAnswerCheck(); }, [this] { HandleWrongAnswerPress(); },
                                        given);
        if (given && draggable) draggable->Deactivate(false);
    }
    // The extra vowel must be in place before the row is gathered, or it would be left out of the
    // spacing and centring.
    if (onlyVowels) OfferAChoice(characters);
    GatherLetters();
}

void DragLettersTask::OfferAChoice(const std::vector<std::string>& characters) {
    // The vowels to drag; with one kind only (one vowel, or the same one twice) every bubble
    // fits every open slot and no mistake is possible, so a vowel the word lacks joins them.
    std::vector<std::string> open;
    // Collects the distinct vowels without regard to case: "banana" leaves one, so a second is
    // offered, while "moose" leaves o and e and needs none.
    for (const auto& character : characters)
        if (IsVowel(character) && std::none_of(open.begin(), open.end(), [&](const std::string& o) {
                return engine::utf8::EqualsIgnoreCase(o, character);
            }))
            open.push_back(character);
    const auto& buttons = letters ? letters->LetterButtons() : std::vector<engine::Ref<LetterButton>>{};
    // The extra vowel takes the first button after the word's own, so a word that uses every
    // button gets none. That button has no slot of its own.
    if (open.size() != 1 || characters.size() >= buttons.size() || !buttons[characters.size()]) return;
    std::vector<std::string> others;
    // Just these five are offered, not the accented vowels. As the word has one kind of vowel, at
    // least four of them remain to draw from.
    for (const char* vowel : {"a", "e", "i", "o", "u"})
        if (std::none_of(characters.begin(), characters.end(), [&](const std::string& c) { return engine::utf8::EqualsIgnoreCase(c, vowel); }))
            others.emplace_back(vowel);
    if (others.empty()) return;
    auto& extra = *buttons[characters.size()];
    extra.gameObject().SetActive(true);
    extra.InitializeButtonWithCharacter(core::ListExtensions::GetRandomItem(others));
    if (auto* draggable = DragOf(&extra)) draggable->Initialize();
    // Not always last in the row: it changes places with one of the word's bubbles, or not.
    std::vector<LetterButton*> shown;
    for (const auto& button : buttons)
        if (button && button->gameObject().activeSelf()) shown.push_back(button.get());
    // The extra bubble is itself in this list, so the list is not empty, and drawing the extra
    // bubble leaves the order as it was.
    auto* partner = core::ListExtensions::GetRandomItem(shown);
    // Only x is exchanged. GatherLetters sorts by x, so this swap also decides the order in the
    // closed-up row.
    std::swap(partner->transform().localPosition.x, extra.transform().localPosition.x);
    for (auto* button : {partner, &extra})
        if (auto* draggable = DragOf(button)) draggable->AlignGhost();
}

void DragLettersTask::GatherLetters() {
    if (letterSpacing <= 0 || !letters) return;
    std::vector<LetterButton*> shown;
    for (const auto& button : letters->LetterButtons())
        if (button && button->gameObject().activeSelf()) shown.push_back(button.get());
    float slotsX = 0;
    int slotCount = 0;
    for (const auto& slot : activeSlots_)
        if (slot) {
            slotsX += slot->transform().position().x;
            ++slotCount;
        }
    // Both counts must be above zero: the code below takes the first bubble, divides by the slot
    // count and subtracts one from an unsigned size.
    if (shown.empty() || slotCount == 0) return;
    const auto* row = shown.front()->transform().parent();
    if (!row) return;
    // Slots and bubbles may have different parents, so the slots' mean world x is converted into
    // the space of the first bubble's parent. The other bubbles are placed with the same value and
    // so need that parent too.
    const float centre = row->WorldToLocal({slotsX / static_cast<float>(slotCount), row->position().y}).x;
    std::stable_sort(shown.begin(), shown.end(), [](const LetterButton* a, const LetterButton* b) {
        return a->transform().localPosition.x < b->transform().localPosition.x;
    });
    // Half the row's width lies left of the centre: 3 bubbles 100 apart around 0 stand at -100, 0
    // and 100, and 2 stand at -50 and 50.
    const float first = centre - letterSpacing * static_cast<float>(shown.size() - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->transform().localPosition.x = first + letterSpacing * static_cast<float>(i);
        if (auto* draggable = DragOf(shown[i])) draggable->AlignGhost();
    }
}

void DragLettersTask::StartTask() {
    // Pictures and positions were changed during initialisation, so the ghosts of the visible
    // bubbles are brought into line before the base starts the task.
    if (letters)
        for (const auto& button : letters->LetterButtons())
            if (button && button->gameObject().activeInHierarchy()) button->AlignDragGhost();
    LetterloopBaseTask::StartTask();
}

void DragLettersTask::CorrectAnswerCheck() {
    // Keeps a later callback from counting the same word twice.
    if (hasRightAnswer()) return;
    const int filled = LetterSlot::CountCorrectLettersSet(activeSlots_);
    if (filled != static_cast<int>(activeSlots_.size())) return;
    RightAnswerChosen();
    // At this point filled equals the number of active slots, so given consonants count as well:
    // "cow" reports 3 even when only o was dragged.
    if (auto* driver = assets::Driver()) driver->AddCorrectAnswer(LetterloopTaskType::DragLettersTask, filled);
    if (askedWord) askedWord->PlayRotateAnimation();
}

void DragLettersTask::HandleCorrectAnswerPress() { StartCoroutine(WaitUntilSoundEnd()); }

engine::Routine DragLettersTask::WaitUntilSoundEnd() {
    if (audioSource) {
        // Stopping first makes the word start from its beginning. The wait below is for the full
        // length of the clip, so a voice already under way would not match it.
        if (audioSource->isPlaying()) audioSource->Stop();
        audioSource->Play();
    }
    // Without the word's clip there is nothing to wait for.
    co_await engine::WaitForSeconds(wordAudio_ ? wordAudio_->length : 0.0);
    OnCorrectAnswer();
}

void DragLettersTask::HandleWrongAnswerPress() { OnWrongAnswer(); }

void DragLettersTask::ReactToWrongAnswer() { CountMistake(); }

}  // namespace letters
