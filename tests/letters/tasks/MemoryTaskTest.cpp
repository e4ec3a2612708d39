// The memory task on its real layout: three pairs dealt on six cards, cards turned by taps,
// matches, mismatches that turn back and count, and the end of the game.

#include "letters/tasks/MemoryTask.h"
#include "tests/letters/tasks/TaskWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <map>

namespace tasks_tests {
namespace {

// Plays the memory task by tapping its cards and letting measured stretches of time pass, then
// reads the card animators, the sounds and the counters of task and driver. Begin builds a world
// and deals, and has to come before anything else in a test. Pairs groups the dealt cards by id,
// so a test can choose a match or a mismatch without knowing the deal, and Turn taps a card as a
// player would. The task pointer belongs to the current world and is replaced with it.
class Memory : public ::testing::Test {
protected:
    void Begin(Setting setting = {}) {
        // emplace destroys an earlier world first, so a test may call Begin twice, but card
        // pointers from before the second call must not be used.
        world.emplace(std::move(setting));
        task = &world->Start<letters::MemoryTask>("Tasks/MemoryTask");
        world->world.Seconds(1);  // dealt
    }
    // The cards of each kind.
    std::map<int, std::vector<letters::MemoryTaskCardLogic*>> Pairs() const {
        // The map is ordered by id, so neighbouring entries are cards of different kinds. The
        // pointers are borrowed from the task.
        std::map<int, std::vector<letters::MemoryTaskCardLogic*>> pairs;
        for (const auto& card : task->Cards) pairs[card->id].push_back(card.get());
        return pairs;
    }
    void Turn(letters::MemoryTaskCardLogic& card) { world->Tap(card.gameObject()); }

    std::optional<TaskWorld> world;
    letters::MemoryTask* task = nullptr;
};

TEST_F(Memory, DealsThreeDifferentKindsOnTwoCardsEach) {
    Begin();
    EXPECT_TRUE(world->MissingResources().empty()) << world->MissingResources().front();
    EXPECT_EQ(task->gameObject().FindDeep("TouchBlocker"), nullptr);
    const auto pairs = Pairs();
    ASSERT_EQ(pairs.size(), 3u);
    for (const auto& [kind, cards] : pairs) {
        EXPECT_GE(kind, 0);
        EXPECT_LE(kind, 8);
        ASSERT_EQ(cards.size(), 2u);
        // The picture names the card's letter, and the card speaks it.
        const auto* face = cards[0]->gameObject().child(0)->GetComponent<engine::Image>();
        ASSERT_NE(face->sprite, nullptr);
        EXPECT_EQ(face->sprite, cards[1]->gameObject().child(0)->GetComponent<engine::Image>()->sprite);
        // The first byte of the sprite name is the letter for English names. A Cyrillic letter
        // takes two bytes in UTF-8, so the Russian test cuts at the underscore instead.
        EXPECT_EQ(cards[0]->audioSource->clip(), world->Voice(face->sprite->name.substr(0, 1)));
        EXPECT_TRUE(cards[0]->animator->GetBool("started"));
    }
}

TEST_F(Memory, InPhonicModeCardsSpeakSoundsAndInRussianByFileName) {
    Begin({"EN", GameDifficulty::Easy, true});
    for (const auto& card : task->Cards) {
        const auto& name = card->gameObject().child(0)->GetComponent<engine::Image>()->sprite->name;
        EXPECT_EQ(card->audioSource->clip(), world->Voice("ph_" + name.substr(0, 1)));
    }
    Begin({"RU"});
    EXPECT_TRUE(world->MissingResources().empty()) << world->MissingResources().front();
    // Voice file for the letter that starts each sprite name: a name beginning "к_" must speak
    // "k1". A letter outside these nine makes at() throw, which fails the test.
    const std::map<std::string, std::string> files{{"а", "a1"}, {"е", "f1"}, {"б", "b1"}, {"д", "e1"}, {"к", "k1"},
                                                   {"л", "l1"}, {"с", "r1"}, {"т", "s1"}, {"п", "p1"}};
    for (const auto& card : task->Cards) {
        const auto& name = card->gameObject().child(0)->GetComponent<engine::Image>()->sprite->name;
        EXPECT_EQ(card->audioSource->clip(), world->Voice(files.at(name.substr(0, name.find('_')))));
    }
}

TEST_F(Memory, AMismatchTurnsBothBackCountsAndBlocksPressesMeanwhile) {
    Begin();
    auto pairs = Pairs();
    auto it = pairs.begin();
    // Cards from three different map entries have three different ids, so no two of them can
    // match.
    auto* first = it->second[0];
    auto* other = std::next(it)->second[0];
    auto* third = std::next(it, 2)->second[0];

    Turn(*first);
    EXPECT_TRUE(TaskWorld::Speaks(*first->audioSource, first->audioSource->clip()));
    Turn(*other);
    // Presses are blocked from the second tap on, before the cards have been compared.
    EXPECT_TRUE(task->IsBlocked());
    Turn(*third);  // ignored while two cards are open
    EXPECT_FALSE(third->animator->GetBool("revealed"));

    // At 0.45 s the mismatch is already counted and both cards are told to turn back, but the
    // block still holds. It is gone after the further 0.5 s, about 0.95 s after the second tap.
    world->world.Seconds(0.45);  // both turned up: they differ
    EXPECT_FALSE(first->animator->GetBool("revealed"));
    EXPECT_FALSE(other->animator->GetBool("revealed"));
    EXPECT_TRUE(TaskWorld::Speaks(*task->audioSource, world->driver().audioManager()->GetSFX("move")));
    EXPECT_EQ(task->mistakeCount(), 1);
    EXPECT_EQ(world->driver().MemoryGameMistakeCount, 1);
    EXPECT_FALSE(task->correctOnFirstTry());
    EXPECT_TRUE(task->IsBlocked());
    world->world.Seconds(0.5);  // turned back
    EXPECT_FALSE(task->IsBlocked());
    // With no open card left, the next tap starts a new pair.
    EXPECT_EQ(task->openCard1.get(), nullptr);
}

TEST_F(Memory, ThreeMatchesEndTheGame) {
    Begin();
    for (const auto& [kind, cards] : Pairs()) {
        Turn(*cards[0]);
        // A card has the same id as itself, so without this rule a double tap would pass for a
        // match.
        Turn(*cards[0]);  // the open card again changes nothing
        EXPECT_FALSE(task->IsBlocked());
        Turn(*cards[1]);
        world->world.Seconds(0.45);  // turned up: the match sound
        EXPECT_EQ(task->audioSource->clip(), world->driver().audioManager()->GetSFX("right"));
        EXPECT_TRUE(task->audioSource->isPlayingClip());
        // The sound comes by 0.45 s, the matched state by about 1.1 s after the second tap.
        world->world.Seconds(0.65);  // matched
        EXPECT_TRUE(cards[0]->animator->GetBool("matched"));
        EXPECT_FALSE(cards[1]->gameObject().GetComponent<engine::Button>()->interactable);
        EXPECT_FALSE(task->IsBlocked());
    }
    EXPECT_EQ(world->driver().MemoryGameCorrectAnswerCount, 3);
    EXPECT_TRUE(task->pointsGiven());
    EXPECT_TRUE(task->correctOnFirstTry());
    EXPECT_EQ(world->driver().MistakeCount, 0);
}

TEST_F(Memory, SixMismatchesCountFourRoundMistakes) {
    Begin();
    auto pairs = Pairs();
    auto* a = pairs.begin()->second[0];
    auto* b = std::next(pairs.begin())->second[0];
    // Each pass waits a full second, longer than a mismatch needs to turn back, so the next two
    // taps are not blocked.
    for (int i = 0; i < 6; ++i) {
        Turn(*a);
        Turn(*b);
        world->world.Seconds(1);
    }
    // After six mismatches the task and the round each show 4, while the count used for changing
    // the difficulty takes all 6.
    EXPECT_EQ(task->mistakeCount(), 4);
    EXPECT_EQ(world->driver().MistakeCount, 4);
    EXPECT_EQ(world->driver().mistakesForDifficultyChange(), 6);
    EXPECT_FALSE(task->pointsGiven());
}

}  // namespace
}  // namespace tasks_tests
