// Stations and animals over whole games: the looks and voices of the stations, the animals they
// offer, boarding by drag and drop, the success station after the sixth animal.

#include "tests/numbers/RoundWorld.h"

#include "core/AudioManager.h"
#include "core/gamescreen/RepeatButtonBehavior.h"

#include <gtest/gtest.h>

#include <set>

namespace numbers_tests {
namespace {

// Plays whole games with the pointer and checks what the stations show, say and accept. Probe
// tasks are solved until the train reaches a station, an animal is dragged to a seat, and the
// score screen's continue button leads to the next round. State builds up across rounds: boarded
// animals keep their seats and are not offered again, and the sixth leads to the success station.
// Voice fetches the expected clip from the driver's audio manager, so that clips can be compared
// by pointer.
const engine::AudioClip* Voice(RoundWorld& world, const std::string& name) {
    return world.driver().audioManager()->GetLanguageDependantAudioClip(name);
}

TEST(Station, SixStationsThenTheSuccessStationShowTheirLooksAndSayTheirRewards) {
    RoundWorld world;
    world.StartGame();
    std::vector<int> looks;
    std::set<int> boarded;
    for (int round = 1; round <= 6; ++round) {
        auto& station = world.SolveTasksUpToStation();
        looks.push_back(station.shownTheme());
        EXPECT_EQ(station.stationDescriptionAudio(), Voice(world, "reward" + std::to_string(round))) << round;
        EXPECT_TRUE(NumbersWorld::Speaks(*station.audioSource, station.stationDescriptionAudio())) << round;
        // Four different animals, none of them already on the train.
        std::set<int> offered;
        for (const auto& animal : station.currentAnimals()) {
            ASSERT_TRUE(animal);
            const int type = static_cast<int>(animal->GetAnimalType());
            offered.insert(type);
            EXPECT_FALSE(boarded.count(type)) << "round " << round << " offers " << type << " again";
        }
        // The set drops duplicates, so a size of four proves that the four animals differ.
        EXPECT_EQ(offered.size(), 4u) << round;
        EXPECT_EQ(world.driver().repeatButton()->button->interactable, false) << "nothing to repeat at a station";
        auto& animal = *station.currentAnimals().front();
        boarded.insert(static_cast<int>(animal.GetAnimalType()));
        world.Drag(animal.gameObject(), world.FreeSeat()->gameObject());
        // The round ends 0.75 s after boarding, so 0.8 s is enough for the score screen to be up.
        world.world.Seconds(0.8);
        if (round < 6) {
            ASSERT_TRUE(world.ScoreScreenShown()) << round;
            world.Continue();
        }
    }
    // The three looks repeat in order, (round - 1) modulo 3, so round 4 shows look 0 again. The
    // success station has look 3, outside this cycle.
    EXPECT_EQ(looks, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_FALSE(world.ScoreScreenShown()) << "the sixth animal leads to the success station";
    auto tasks = world.driver().taskListInUse();
    auto* success = dynamic_cast<numbers::Station*>(tasks.back());
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(success->isSuccessScreen());
    // The success station is the last entry of the list and stands eight task distances beyond the
    // sixth station, the entry before it.
    EXPECT_FLOAT_EQ(success->transform().localPosition.x - tasks[tasks.size() - 2]->transform().localPosition.x,
                    8.0f * static_cast<float>(world.driver().TaskDistance));
    // The train needs about a second for the drive, and only then is the success station the
    // current task.
    world.world.Seconds(1.1);
    EXPECT_EQ(world.driver().currentTask(), success);
    EXPECT_EQ(success->shownTheme(), 3);
    EXPECT_EQ(success->stationDescriptionAudio(), Voice(world, "reward7"));
    EXPECT_TRUE(success->replayButton->activeInHierarchy());
    EXPECT_EQ(world.driver().friendsOnTrain(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(world.seat(i).Free()) << i;
    // The seated animals cheer.
    ASSERT_NE(world.seat(0).sittingAnimator(), nullptr);
    EXPECT_TRUE(world.seat(0).sittingAnimator()->GetBool("Emote"));

    world.Tap(*success->replayButton);
    world.world.Frames(2);
    EXPECT_EQ(world.engine().currentScreen(), 1);
}

TEST(Station, ADropOnATakenSeatGlidesBackAndAFreeSeatEndsTheRoundOnce) {
    RoundWorld world;
    world.StartGame();
    // The first round fills seat 0, which gives the second round a taken seat to drop on.
    world.PlayRound();
    world.Continue();
    auto& station = world.SolveTasksUpToStation();
    const int scoreBefore = world.driver().RoundScore;
    auto& animal = *station.currentAnimals().at(1);
    auto& taken = world.seat(0);
    ASSERT_FALSE(taken.Free());
    world.Drag(animal.gameObject(), taken.gameObject());
    EXPECT_TRUE(animal.Draggable()->gliding());
    // The glide back has begun right after the drop and must be over within 0.6 s.
    world.world.Seconds(0.6);
    EXPECT_FALSE(animal.Draggable()->gliding());
    EXPECT_TRUE(animal.Image->enabled()) << "back on the platform";
    EXPECT_EQ(animal.gameObject().parent(), station.animalHolder.get());
    EXPECT_EQ(world.driver().friendsOnTrain(), 1);

    // The refused animal is dragged again, which shows that a failed drop leaves it free to board.
    world.Drag(animal.gameObject(), world.FreeSeat()->gameObject());
    EXPECT_EQ(world.seat(1).HeldAnimal(), &animal);
    EXPECT_FALSE(animal.Image->enabled());
    EXPECT_TRUE(animal.SitPose->enabled());
    EXPECT_EQ(animal.gameObject().parent(), world.seat(1).gameObject().child(0));
    // A second animal at the same station is refused.
    auto& other = *station.currentAnimals().at(2);
    // Seat 2 is free, so the refusal can only come from the station having already sent an animal
    // aboard.
    world.Drag(other.gameObject(), world.seat(2).gameObject());
    EXPECT_TRUE(world.seat(2).Free());
    world.world.Seconds(0.8);
    EXPECT_FALSE(animal.Image->enabled()) << "the station's closing leaves the seated animal seated";
    EXPECT_FALSE(animal.Draggable()->gliding());
    EXPECT_EQ(world.driver().friendsOnTrain(), 2);
    EXPECT_EQ(world.driver().RoundScore, scoreBefore) << "a station scores nothing";
    EXPECT_TRUE(world.ScoreScreenShown());
}

TEST(Station, AWaitingAnimalEmotesAfterTheFirstWaitThenEveryWaitAndASecond) {
    RoundWorld world;
    world.StartGame();
    auto& station = world.SolveTasksUpToStation();
    std::vector<double> emotes;
    const double arrived = world.engine().time();
    // 420 frames are seven seconds at 60 a second, enough for the emotes expected at about 1.5,
    // 4.0 and 6.5 s.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        world.world.Frame();
        // An emote lasts several frames and several animals may show it, so a time is recorded
        // only when more than a second has passed since the last: after one at 1.5 s, nothing up
        // to 2.5 s counts.
        for (const auto& animal : station.currentAnimals())
            if (animal->AnimalAnimator->currentStateName() == "Emote" && (emotes.empty() || world.engine().time() - emotes.back() > 1))
                emotes.push_back(world.engine().time());
    }
    ASSERT_GE(emotes.size(), 3u);
    // The first emote comes after the bare wait of 1.5 s, the later ones after that wait plus one
    // second. The tolerance of 0.1 s is about six frames.
    EXPECT_NEAR(emotes[0] - arrived, 1.5, 0.1);
    EXPECT_NEAR(emotes[1] - emotes[0], 2.5, 0.1);
    EXPECT_NEAR(emotes[2] - emotes[1], 2.5, 0.1);
}

}  // namespace
}  // namespace numbers_tests
