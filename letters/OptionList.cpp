/*
 * Builds the shuffled choices of a task and picks the right answer among them, either by drawing
 * numbers from a range or by splitting a comma-separated text. The drawing way turns each number
 * into a name through the enumeration that suits the task, and rejects numbers that have no name,
 * repeat, or, for which-word lists, share a first character with an earlier word. Both ways end in
 * ShuffleAndPick, so the answer is one of the members.
 */
#include "letters/OptionList.h"

#include "core/ListExtensions.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "letters/GameManager.h"

#include <algorithm>

namespace letters {
namespace {

using quarn::enums::GameDifficulty;
using quarn::enums::LetterloopTaskType;

// The cast takes any int, so IsDefined decides; the empty string returned otherwise is what makes
// Create pass over gaps in a range.
template <typename E>
std::string NameIn(int value) {
    const auto e = static_cast<E>(value);
    return quarn::enums::IsDefined(e) ? quarn::enums::ToString(e) : std::string();
}

// The first character (one UTF-8 sequence) of a text.
std::string_view FirstCharacter(std::string_view text) {
    if (text.empty()) return text;
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte tells the length of the sequence: 0xC3, which starts "Ä", gives 2 bytes. A
    // text cut off inside a sequence gives just the bytes it has.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, std::min(length, text.size()));
}

}  // namespace

int OptionList::MemberCount(LetterloopTaskType listType, GameDifficulty listDifficulty) {
    switch (listType) {
        case LetterloopTaskType::WhichLetterTask:
            return listDifficulty == GameDifficulty::Hard ? 5 : listDifficulty == GameDifficulty::Medium ? 4 : 3;
        case LetterloopTaskType::TouchLetterTask:
        case LetterloopTaskType::WhichWordTask: return 4;
        case LetterloopTaskType::WhatWordTask: return listDifficulty == GameDifficulty::Hard ? 4 : 3;
        default: return 3;
    }
}

std::string OptionList::ValueName(int value, LetterloopTaskType listType, std::string_view language, bool phonicMode) {
    using namespace quarn::enums;
    switch (listType) {
        case LetterloopTaskType::TouchLetterTask:
            if (phonicMode && language == "FI") return NameIn<PhoneticFinnishLetters>(value);
            break;
        case LetterloopTaskType::WhatWordTask:
        case LetterloopTaskType::PhonicWhatWordTask: return NameIn<WhatWordImages>(value);
        case LetterloopTaskType::WhichWordTask: return NameIn<WhichWordImages>(value);
        case LetterloopTaskType::DragLettersTask: return NameIn<Images>(value);
        default: break;
    }
    // Types without a return above land here, touch-letter tasks included unless phonic mode is on
    // in Finnish.
    return language == "RU" ? NameIn<RussianLetters>(value) : NameIn<Letters>(value);
}

void OptionList::Create(int min, int max, LetterloopTaskType listType, GameDifficulty listDifficulty) {
    ListDifficulty = listDifficulty;
    ListType = listType;
    // Emptied before the engine check, so that without an engine the list is empty instead of
    // keeping the options of an earlier call.
    memberList_.clear();
    correctAnswer_.clear();
    auto* engine = engine::Engine::Current();
    if (!engine) return;

    const std::string language = engine->localization().language();
    auto* driver = GameManager::Instance();
    const bool phonic = driver && driver->phonicMode();
    const bool distinctInitials = listType == LetterloopTaskType::WhichWordTask;
    // A word without a text counts by its key, as the task will show it.
    auto initial = [&](const std::string& name) {
        const std::string* text = engine->localization().Find(name, "Letterloop");
        return std::string(FirstCharacter(text ? *text : name));
    };

    const int wanted = MemberCount(listType, listDifficulty);
    std::vector<int> drawn;
    std::vector<std::string> names, initials;
    // Checks a value against those taken so far, so drawn, names and initials have to be extended
    // after each pick and before the next check.
    auto eligible = [&](int value) {
        if (std::ranges::find(drawn, value) != drawn.end()) return false;
        const auto name = ValueName(value, listType, language, phonic);
        if (name.empty()) return false;
        return !distinctInitials || names.empty() || std::ranges::find(initials, initial(name)) == initials.end();
    };
    while (static_cast<int>(drawn.size()) < wanted) {
        // A range without a fitting value left would make the draw repeat for ever.
        bool any = false;
        // Tries the range in order until one value fits. With a range of 1 to 3 and four wanted,
        // the fourth pass finds none and the list ends with at most three.
        for (int v = min; v <= max && !any; ++v) any = eligible(v);
        if (!any) {
            engine::LogError("OptionList: range {}-{} holds only {} fitting values for a {} list of {}; the list is shorter",
                             min, max, drawn.size(), quarn::enums::ToString(listType), wanted);
            break;
        }
        int value = 0;
        // Draws again until a value fits, which can happen because the scan above found at least
        // one. The bound is max + 1 so that max itself can come up.
        do value = engine->random().Range(min, max + 1);
        while (!eligible(value));
        drawn.push_back(value);
        names.push_back(ValueName(value, listType, language, phonic));
        if (distinctInitials) initials.push_back(initial(names.back()));
    }
    memberList_ = std::move(names);
    ShuffleAndPick();
}

void OptionList::Create(std::string_view options, LetterloopTaskType listType, GameDifficulty listDifficulty) {
    ListDifficulty = listType == LetterloopTaskType::WhichWordTask ? GameDifficulty::Hard : listDifficulty;
    ListType = listType;
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const auto comma = options.find(',', start);
        // Parts are kept as they stand: "A,,B" gives an empty second part, and a blank after a
        // comma stays in the name. An empty text gives one empty part.
        parts.emplace_back(options.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    option1_ = part(0);
    option2_ = part(1);
    option3_ = part(2);
    option4_ = part(3);
    option5_ = part(4);

    memberList_ = {option1_, option2_, option3_};
    switch (listType) {
        case LetterloopTaskType::WhichLetterTask:
            if (ListDifficulty == GameDifficulty::Hard) memberList_.insert(memberList_.end(), {option4_, option5_});
            else if (ListDifficulty == GameDifficulty::Medium) memberList_.push_back(option4_);
            break;
        case LetterloopTaskType::TouchLetterTask:
        case LetterloopTaskType::WhichWordTask: memberList_.push_back(option4_); break;
        case LetterloopTaskType::WhatWordTask:
            if (ListDifficulty == GameDifficulty::Hard) memberList_.push_back(option4_);
            break;
        default: break;
    }
    ShuffleAndPick();
}

void OptionList::ShuffleAndPick() {
    core::ListExtensions::Shuffle(memberList_);
    // Picked from the finished list, so the answer equals one of the members; an empty list gives
    // an empty answer.
    correctAnswer_ = memberList_.empty() ? std::string() : core::ListExtensions::GetRandomItem(memberList_);
}

}  // namespace letters
