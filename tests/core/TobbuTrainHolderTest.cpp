/*
 * Checks the holder that turns answers and train moves into animator triggers and sounds, and that
 * reports what its seats hold. The fixture writes the cheer clips, starts the sound service, puts
 * it into a TestDriver and then builds the real train; the driver makes itself current as it
 * wakes, which is how the holder can reach the sounds. The seat test needs no driver and uses
 * small seat classes on a bare train object.
 */
#include "content/core/Train.h"
#include "core/Enums.h"
#include "core/TobbuTrainHolder.h"
#include "tests/core/CoreFixtures.h"

#include <gtest/gtest.h>

#include <map>

using core::TobbuTrainHolder;
using core_tests::ClipWorld;
using core_tests::TestDriver;
using testing_support::LogCapture;

namespace {

// SetTrigger and ResetTriggers look at these four only, so a trigger added to the train has to be
// added here to be noticed.
const char* const kTriggers[] = {"HappyTrigger", "PartyTrigger", "CheerTrigger", "FailTrigger"};

// The letters scene's train on a canvas, with a round driver whose sound service has the cheers.
class TobbuTrainHolderTest : public ::testing::Test {
protected:
    TobbuTrainHolderTest() {
        for (const char* cheer : {"cheer1", "cheer2", "cheer3"}) clips.Clip(std::string("Audio/Letterloop/SFX/") + cheer, 0.5);
        auto& driverObject = clips->CreateObject("GameManager");
        auto& audio = driverObject.AddComponent<core::AudioManager>();
        // The clips exist by now, in the folder of the same name, Letterloop.
        audio.Initialize("Letterloop");
        driver = &driverObject.AddComponent<TestDriver>();
        driver->audio = &audio;
        holder = clips->Build(content::BuildTrain).GetComponent<TobbuTrainHolder>();
        driver->train = holder;
    }
    // The one trigger that is set, or empty.
    std::string SetTrigger() const {
        // Names are joined, so two triggers set at once give a string such as
        // "HappyTriggerPartyTrigger", which matches no expected name.
        std::string set;
        for (const char* trigger : kTriggers)
            if (holder->tobbuAnimator->GetBool(trigger)) set += trigger;
        return set;
    }
    void ResetTriggers() {
        for (const char* trigger : kTriggers) holder->tobbuAnimator->ResetTrigger(trigger);
    }

    ClipWorld clips;
    TestDriver* driver = nullptr;
    TobbuTrainHolder* holder = nullptr;
};

TEST_F(TobbuTrainHolderTest, CorrectAnswersPlayTheThreeCheerPairsAboutEquallyOften) {
    // Each cheer animation has a fixed sound; a mixed pair fails even though both halves are
    // valid.
    const std::map<std::string, std::string> soundOf{
        {"HappyTrigger", "cheer1"}, {"PartyTrigger", "cheer2"}, {"CheerTrigger", "cheer3"}};
    std::map<std::string, int> counts;
    for (int i = 0; i < 3000; ++i) {
        holder->PlayRandomTobbuCorrectAnswerAnimation();
        const auto trigger = SetTrigger();
        const auto shots = holder->audioSource->activeOneShots();
        ASSERT_EQ(shots.size(), 1u);
        ASSERT_TRUE(soundOf.contains(trigger)) << "set: " << trigger;
        EXPECT_EQ(shots[0].clip->name, soundOf.at(trigger));
        ++counts[trigger];
        // No frame runs in this loop, so no transition consumes the trigger and no time ends the
        // sound; both are cleared by hand for the next round.
        ResetTriggers();
        holder->audioSource->Stop();
    }
    // 3000 draws over three pairs give 1000 each on average.
    for (const auto& [trigger, count] : counts) EXPECT_NEAR(count, 1000, 100) << trigger;
    // A pair that was never drawn has no entry in counts, so the loop above would miss it.
    EXPECT_EQ(counts.size(), 3u);
}

TEST_F(TobbuTrainHolderTest, AWrongAnswerSetsFailTriggerWithoutASound) {
    holder->PlayTobbuWrongAnswerAnimation();
    EXPECT_EQ(SetTrigger(), "FailTrigger");
    EXPECT_FALSE(holder->audioSource->isPlaying());
}

TEST_F(TobbuTrainHolderTest, TrainMoveDrivesTheTrainAndTheChimney) {
    holder->ToggleTrainMove(true);
    EXPECT_TRUE(holder->trainAnimator->GetBool("MoveTrain"));
    EXPECT_TRUE(holder->chimneyAnimator->GetBool("Move"));
    // The flags change at once, but the state machine needs frames to act on them.
    clips.world().Frames(2);
    EXPECT_TRUE(holder->trainAnimator->IsInState("Drive"));
    holder->ToggleTrainMove(false);
    EXPECT_FALSE(holder->trainAnimator->GetBool("MoveTrain"));
    EXPECT_FALSE(holder->chimneyAnimator->GetBool("Move"));
}

TEST(TobbuTrainHolder, MissingAnimatorsAreReportedWhenTheHolderWakes) {
    testing_support::TestWorld world;
    LogCapture log;
    world->CreateObject("Train").AddComponent<TobbuTrainHolder>();
    for (const char* message : {"Tobbu Animator is missing, please attach it and run the game again!",
                                "Train Animator is missing, please attach it and run the game again!",
                                "Chimney Animator is missing, please attach it and run the game again!"})
        EXPECT_EQ(log.Count(message), 1u) << message;
}

// A seat holding a gift number, or an animal with its sitting animator.
struct Gift : engine::Component {};
class Seat : public core::GiftSeat {
public:
    // -1 stands for an empty seat; gift is then left null.
    int number = -1;
    engine::Ref<Gift> gift;
    int heldGiftNumber() const override { return number; }
    engine::Component* heldGift() const override { return gift.get(); }
};
class Bench : public core::AnimalSeat {
public:
    int number = -1;
    // Stays null on an empty bench, so a caller has to check it before use.
    engine::Ref<engine::Animator> animator;
    int heldAnimalNumber() const override { return number; }
    engine::Animator* sittingAnimator() const override { return animator.get(); }
};

TEST(TobbuTrainHolder, SeatsReportWhatTheyHoldInSeatOrder) {
    testing_support::TestWorld world;
    auto& train = world->CreateObject("Train");
    auto& holder = train.AddComponent<TobbuTrainHolder>();
    const int gifts[] = {static_cast<int>(quarn::enums::GiftType::Robot), -1, 3};
    for (const int number : gifts) {
        auto& seat = train.AddChild("Seat").AddComponent<Seat>();
        seat.number = number;
        if (number >= 0) seat.gift = &seat.gameObject().AddChild("Gift").AddComponent<Gift>();
        // The order of this list is the order of the reported numbers and gifts.
        holder.giftHolders.emplace_back(&seat);
    }
    EXPECT_EQ(holder.GetGiftNumbers(), (std::vector<int>{16, -1, 3}));
    const auto held = holder.GetGifts<Gift>();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_NE(held[0], nullptr);
    // An empty seat keeps its place as a null entry, so index 2 is still the third seat.
    EXPECT_EQ(held[1], nullptr);
    EXPECT_EQ(held[2]->gameObject().parent(), &holder.giftHolders[2]->gameObject());

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"Emote", engine::ParameterType::Bool, 0});
    // The second bench is empty and has no animator; setting the emote state has to pass over it.
    for (const int number : {2, -1}) {
        auto& bench = train.AddChild("Bench").AddComponent<Bench>();
        bench.number = number;
        if (number >= 0) {
            bench.animator = &bench.gameObject().AddComponent<engine::Animator>();
            bench.animator->SetController(controller);
        }
        holder.animalHolders.emplace_back(&bench);
    }
    EXPECT_EQ(holder.GetAnimalNumbers(), (std::vector<int>{2, -1}));
    holder.SetAnimalSittingEmoteState(true);
    EXPECT_TRUE(holder.animalHolders[0]->sittingAnimator()->GetBool("Emote"));
    EXPECT_TRUE(holder.CanSetAnimal());
    holder.ControlAnimalSetting(false);
    EXPECT_FALSE(holder.CanSetAnimal());
}

}  // namespace
