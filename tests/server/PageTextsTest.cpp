// The names the parents' page gives the task kinds: in every language of the page each kind the
// two games post has a name of its own (two rows of one name would read as one task twice).

#include "server/PageTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The task kinds the numbers and the letters game post.
constexpr const char* kPostedKinds[] = {
    "CompareTask",     "SimpleNumberTask", "CountObjectTask", "CalculationTask",    "ArrangeTask",
    "LogicTask",       "MiniGameTask1",    "MiniGameTask",    "WhichLetterTask",    "TouchLetterTask",
    "WhatWordTask",    "WhichWordTask",    "DragLettersTask", "PhonicWhatWordTask", "MemoryTask"};

TEST(PageTexts, EveryTaskKindHasANameOfItsOwnInEveryLanguage) {
    for (const char* language : {"en", "fi", "ru", "ja"}) {
        SCOPED_TRACE(language);
        const auto& texts = server::TextsFor(language);
        std::map<std::string, std::string> kindOf;
        for (const char* kind : kPostedKinds) {
            const auto name = server::TaskName(texts, kind);
            EXPECT_NE(name, kind) << "no name for " << kind;
            const auto [found, added] = kindOf.emplace(name, kind);
            EXPECT_TRUE(added) << kind << " and " << found->second << " are both '" << name << "'";
        }
    }
}

}  // namespace
