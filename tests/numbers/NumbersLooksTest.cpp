// What a child sees of the numbers game, pinned on the real layouts: the animals are one style
// and one size and six fit the wagon apart; the success station's replay button covers nothing;
// the number cards and the signs of a sum are pictures, not texts; a counter's two digits read
// as one number.

#include "tests/numbers/RoundWorld.h"

#include "content/numbers/TaskObjectAtlas.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "numbers/RoundTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace numbers_tests {
namespace {

// Turns the look of the built scenes into measurable facts: rectangles that must not overlap,
// sizes that must match and sprites that must hold a picture. BoxOf brings an object's rectangle
// into shared canvas coordinates, with y growing upward, so that Overlap can compare objects with
// different parents. The tests of the train, the animals and the scenery play on the real game
// screen through RoundWorld, while those of the equations and counters only build a task's
// template in a NumbersWorld.
struct Box {
    float left, bottom, right, top;
};

// The object's rectangle on the canvas, through every parent's placement.
Box BoxOf(const engine::GameObject& object) {
    const auto matrix = object.transform().WorldMatrix();
    const auto half = object.transform().size * 0.5f;
    // Two opposite corners around the object's centre are enough as long as nothing is rotated. A
    // mirrored parent swaps them: a width of 100 can come out as 50 and -50, which the min and max
    // below put back in order.
    const auto a = matrix.Apply({-half.x, -half.y});
    const auto b = matrix.Apply({half.x, half.y});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Overlap(const Box& a, const Box& b) {
    // The comparisons are strict, so boxes that merely touch do not overlap: with 0 to 10 beside
    // 10 to 20, the smaller right edge 10 is not greater than the larger left edge 10.
    return std::min(a.right, b.right) > std::max(a.left, b.left) && std::min(a.top, b.top) > std::max(a.bottom, b.bottom);
}

// A sprite can exist without image data, so a non-null pointer alone does not count as a picture.
bool HasPicture(const engine::Sprite* sprite) { return sprite && !sprite->picture.empty(); }

// Six rounds, an animal boarding at each station, and the drive to the success station.
numbers::Station& PlayToTheSuccessStation(RoundWorld& world) {
    world.StartGame();
    for (int round = 1; round <= 6; ++round) {
        world.PlayRound();
        // Continue is pressed after rounds 1 to 5 only, because the sixth animal brings no score
        // screen and the train drives on by itself.
        if (round < 6) world.Continue();
    }
    // The drive to the success station must be over before the current task is asked for.
    world.world.Seconds(1.2);
    auto* success = world.CurrentStation();
    EXPECT_TRUE(success && success->isSuccessScreen());
    return *success;
}

TEST(NumbersLooks, SixSeatedAnimalsOfOneSizeFitTheWagonApart) {
    RoundWorld world;
    auto& success = PlayToTheSuccessStation(world);
    const auto* wagon = world.train().gameObject().FindDeep("Wagon");
    ASSERT_NE(wagon, nullptr);
    const Box wagonBox = BoxOf(*wagon);
    std::vector<Box> seated;
    for (int i = 0; i < 6; ++i) {
        auto* animal = world.seat(i).HeldAnimal();
        ASSERT_NE(animal, nullptr) << i;
        ASSERT_TRUE(animal->SitPose);
        EXPECT_TRUE(animal->SitPose->enabled()) << i;
        EXPECT_TRUE(HasPicture(animal->SitPose->sprite)) << i;
        // The sitting pose is measured and not the animal itself, whose standing image is switched
        // off once it is seated.
        seated.push_back(BoxOf(animal->SitPose->gameObject()));
    }
    for (std::size_t i = 0; i < seated.size(); ++i) {
        const auto& box = seated[i];
        // Comparing each width with the first one is enough to make all six equal.
        EXPECT_FLOAT_EQ(box.right - box.left, seated[0].right - seated[0].left) << "one size";
        EXPECT_GE(box.left, wagonBox.left) << i << " sits on the wagon";
        EXPECT_LE(box.right, wagonBox.right) << i << " sits on the wagon";
        // Starting at i + 1 visits each pair once, 15 pairs for six animals, and never compares an
        // animal with itself.
        for (std::size_t j = i + 1; j < seated.size(); ++j)
            EXPECT_FALSE(Overlap(box, seated[j])) << "animals " << i << " and " << j << " crowd each other";
    }
    // The replay button stands clear of the train, its animals and the praise.
    ASSERT_TRUE(success.replayButton);
    const Box replay = BoxOf(*success.replayButton);
    // BoxOf covers an object's own rectangle and not its children, so the seated animals and the
    // praise need their own checks below.
    EXPECT_FALSE(Overlap(replay, BoxOf(world.train().gameObject())));
    for (const auto& box : seated) EXPECT_FALSE(Overlap(replay, box));
    auto* praise = success.gameObject().FindDeep("Praise");
    ASSERT_NE(praise, nullptr) << "the success station praises the child in words";
    EXPECT_TRUE(praise->activeInHierarchy());
    EXPECT_FALSE(praise->GetComponent<engine::Text>()->text.empty());
    EXPECT_FALSE(Overlap(replay, BoxOf(*praise)));
}

TEST(NumbersLooks, EveryAnimalStandsAndSitsAtOneSizeAsAPicture) {
    RoundWorld world;
    world.StartGame();
    auto& station = world.SolveTasksUpToStation();
    ASSERT_EQ(station.stationAnimals.size(), 10u);
    std::vector<engine::Vec2> standing, sitting;
    for (std::size_t type = 0; type < station.stationAnimals.size(); ++type) {
        // The list holds functions that build an animal, not animals. With a null parent each one
        // is built outside the station, so no parent's placement plays a part.
        auto& animal = station.stationAnimals[type](world.engine(), nullptr);
        auto* seatedPose = animal.FindDeep("SitPose");
        ASSERT_NE(seatedPose, nullptr);
        EXPECT_TRUE(HasPicture(animal.GetComponent<engine::Image>()->sprite)) << animal.name();
        EXPECT_TRUE(HasPicture(seatedPose->GetComponent<engine::Image>()->sprite)) << animal.name();
        standing.push_back(animal.transform().size);
        sitting.push_back(seatedPose->transform().size);
        // The sizes were stored by value above, so they outlive the animal.
        world.engine().Destroy(&animal);
    }
    for (std::size_t i = 1; i < standing.size(); ++i) {
        EXPECT_EQ(standing[i], standing[0]) << i;
        EXPECT_EQ(sitting[i], sitting[0]) << i;
    }
}

TEST(NumbersLooks, NumberCardsAndTheSignsOfASumArePictures) {
    NumbersWorld world;
    const auto& atlas = content::RegisterTaskObjectAtlas(world.engine());
    std::vector<std::string> names{"plus", "minus", "equals"};
    // The digits 0 to 9 and the numbers 10 to 19 go by different name patterns. With the three
    // signs that makes 23 sprites to find.
    for (int n = 0; n <= 9; ++n) names.push_back(fmt::format("numberpink{}", n));
    for (int n = 10; n <= 19; ++n) names.push_back(fmt::format("number{}", n));
    for (const auto& name : names) EXPECT_TRUE(HasPicture(atlas.GetSprite(name))) << name << " has no picture";

    // The equations show their signs as pictures beside the drop places, no "+" or "=" text.
    struct Equation {
        std::string_view path;
        std::vector<const char*> signs;
        std::vector<const char*> places;
    };
    for (const Equation& equation : {Equation{numbers::kCalculationTask, {"Operand", "Equals"}, {"ThirdVariable"}},
                                     Equation{numbers::kPairsTask, {"Plus", "Equals"}, {"Drop1", "Drop2"}}}) {
        // The template is only instantiated and no initialiser runs, so the checks see what the
        // layout itself provides.
        auto* task = world->Instantiate(equation.path, &world.canvas());
        ASSERT_NE(task, nullptr) << equation.path;
        for (const char* name : equation.signs) {
            auto* sign = task->FindDeep(name);
            ASSERT_NE(sign, nullptr) << equation.path << " " << name;
            // Having an image is not enough: a text component left on the same object would still
            // write the sign, so there must be none.
            EXPECT_EQ(sign->GetComponent<engine::Text>(), nullptr) << equation.path << " " << name;
            ASSERT_NE(sign->GetComponent<engine::Image>(), nullptr) << equation.path << " " << name;
        }
        EXPECT_TRUE(HasPicture(task->FindDeep("Equals")->GetComponent<engine::Image>()->sprite)) << equation.path;
        // An empty drop place is a drawn frame, seen on sky and grass alike.
        for (const char* name : equation.places)
            EXPECT_TRUE(HasPicture(task->FindDeep(name)->GetComponent<engine::Image>()->sprite)) << equation.path << " " << name;
    }
}

TEST(NumbersLooks, ACountersTwoDigitsSitSideBySideOnOnePlate) {
    NumbersWorld world;
    for (const auto path : {numbers::kPairsTask, numbers::kBalloonTapTask}) {
        auto* task = world->Instantiate(path, &world.canvas());
        ASSERT_NE(task, nullptr) << path;
        auto* tens = task->FindDeep("Tens");
        auto* ones = task->FindDeep("Ones");
        ASSERT_TRUE(tens && ones) << path;
        // With one common parent the two digits move together and share that parent's plate.
        ASSERT_EQ(tens->parent(), ones->parent()) << path;
        EXPECT_NE(tens->parent()->GetComponent<engine::Image>(), nullptr) << path << ": the digits share a plate";
        // The tens lean right and the ones lean left towards the edge where their boxes meet, so a
        // 1 and a 2 read as 12 without a gap.
        EXPECT_EQ(tens->GetComponent<engine::Text>()->alignment, engine::TextAlignment::MiddleRight) << path;
        EXPECT_EQ(ones->GetComponent<engine::Text>()->alignment, engine::TextAlignment::MiddleLeft) << path;
        // The edges may lie up to one unit apart or overlap by as much.
        EXPECT_NEAR(BoxOf(*tens).right, BoxOf(*ones).left, 1) << path << ": the digits meet";
    }
}

// Every round's scenery shows its pictures in their own colours: no tint turns the sun olive.
TEST(NumbersLooks, EveryBackgroundShowsThePicturesInTheirOwnColours) {
    RoundWorld world;
    world.StartGame();
    auto* landscape = world.engine().FindWithTag("Canvas")->FindDeep("Landscape");
    ASSERT_NE(landscape, nullptr);
    int tiles = 0;
    // The argument true includes the backgrounds that are inactive in this round, so one pass
    // covers the scenery of all rounds.
    for (auto* image : landscape->GetComponentsInChildren<engine::Image>(true)) {
        // White at full opacity leaves a picture's colours as they are. The name two levels up
        // tells in a failure which part of the scenery is tinted.
        EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 1})) << image->gameObject().parent()->parent()->name();
        ++tiles;
    }
    // Without this count an empty landscape would pass, as the loop would have checked nothing.
    EXPECT_GT(tiles, 9) << "three backgrounds of three layers";
}

}  // namespace
}  // namespace numbers_tests
