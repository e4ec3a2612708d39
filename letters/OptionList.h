#pragma once
// The options of a letters task that shows a choice, and the one asked for. The round driver
// builds one per task from a range of enumeration values and hands it to the task's
// InitializeTask; the task lays MemberList() out on its buttons in order and asks for
// CorrectAnswer(). Names are enumeration value names ("B", "a1", "COW"): the keys of letter
// pictures, word pictures, voice clips and localised words.
//
//   letters::OptionList list;
//   list.Create(1, 3, LetterloopTaskType::WhichLetterTask, GameDifficulty::Easy);  // A, I, E shuffled
//   task.InitializeTask(&list);
//
// A plain value (no component); copy it freely.

#include "core/Enums.h"

#include <string>
#include <string_view>
#include <vector>

namespace letters {

class OptionList {
public:
    using LetterloopTaskType = quarn::enums::LetterloopTaskType;
    using GameDifficulty = quarn::enums::GameDifficulty;

    // Draws distinct values from min..max (inclusive) with the engine's generator, names them
    // through the enumeration of the task type and the current language (phonic mode of the
    // letters driver and the language are read now), shuffles them and picks the asked one.
    // A range that holds fewer values than the list needs (or which-word texts without enough
    // different initials) is logged once and gives the longest list that exists.
    void Create(int min, int max, LetterloopTaskType listType, GameDifficulty listDifficulty);
    // Builds from comma-separated names ("A,B,C,D"); parts the type needs but the text lacks
    // stay empty strings.
    void Create(std::string_view options, LetterloopTaskType listType, GameDifficulty listDifficulty);

    const std::string& CorrectAnswer() const { return correctAnswer_; }
    const std::vector<std::string>& MemberList() const { return memberList_; }
    GameDifficulty ListDifficulty = GameDifficulty::Easy;
    LetterloopTaskType ListType = LetterloopTaskType::None;

    // The member count a list of that type and difficulty holds.
    static int MemberCount(LetterloopTaskType listType, GameDifficulty listDifficulty);
    // The name of an enumeration value in the naming enumeration of the type, for the given
    // language and phonic mode; empty for a value outside that enumeration.
    static std::string ValueName(int value, LetterloopTaskType listType, std::string_view language, bool phonicMode);

private:
    void ShuffleAndPick();

    std::string correctAnswer_;
    std::string option1_, option2_, option3_, option4_, option5_;
    std::vector<std::string> memberList_;
};

}  // namespace letters
