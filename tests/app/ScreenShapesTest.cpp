// Every screen a child or a grown-up meets in each build, at 4:3, 16:9 and 20:9 and in every
// language, keeps its controls whole on the screen and apart from each other and shows no
// picture as its placeholder (app/LayoutCheck.h), walked through with the screen tour
// (app/ScreenTour.h) on the real layouts and drivers.

#include "app/LayoutCheck.h"
#include "app/ScreenTour.h"
#include "content/Registry.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "tests/app/ShapesAndLanguages.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The stops each build's tour must reach, in every language.
const std::map<std::string, std::vector<std::string>>& ExpectedStops() {
    static const std::map<std::string, std::vector<std::string>> stops{
        {"letters",
         {"Menu", "Gate", "Parents", "WhichLetterTask", "MemoryTask", "TouchLetterTask", "DragLettersTask", "Shop",
          "Pause", "Score", "SuccessTrophy", "SuccessGifts", "WhatWordTask", "WhichWordTask"}},
        {"numbers",
         {"Menu", "Gate", "LanguageMenu", "Parents", "Intro", "LevelChoice", "WhichNumberTask", "PuzzleTask",
          "MostShapesTask", "ArrangeObjectsTask", "WhichNotNumberTask", "HowManyPentagonsTask", "CountTask",
          "ArrangeNumbersTask", "BiggestNumberTask", "PlusTask", "MinusTask", "PatternTask", "PairsTask",
          "BalloonTapTask", "LeastShapesTask", "HowManyStarsTask", "SmallestNumberTask", "Station", "Pause", "Score",
          "SuccessStation"}},
        {"launcher",
         {"Tiles", "UnlockGate", "Groups", "GroupList", "AddGroup", "NameNotice", "RemovalConfirmation", "NewsletterGate",
          "Newsletter", "EmailNotice", "RatePrompt", "RateGate", "AddressNotice"}},
    };
    return stops;
}

// The letters game draws its letter tiles from the letters themselves while the atlas "Alphabet"
// has no picture at all; once it has one, every letter needs its own.
bool AllowedPlaceholder(const std::string& sprite) {
    if (!sprite.starts_with("Alphabet/")) return false;
    std::error_code error;
    const auto folder = testing_support::ContentRoot() / "pictures" / "Alphabet";
    return !std::filesystem::exists(folder, error) || std::filesystem::is_empty(folder, error);
}

using BuildShapeAndLanguage = std::tuple<std::string, layout_tests::Shape, const char*>;

class ScreenShapes : public ::testing::TestWithParam<BuildShapeAndLanguage> {};

TEST_P(ScreenShapes, EveryScreenKeepsItsControlsWholeAndApartAndDrawsNoPlaceholder) {
    const auto& [build, shape, language] = GetParam();
    const engine::EngineConfig config = layout_tests::ConfigFor({shape, language});
    engine::Log::SetEcho(false);
    testing_support::TestWorld world(config);
    ASSERT_TRUE(content::Install(world.engine(), build));
    world.Frame();

    std::vector<std::string> stops;
    app::ScreenTour tour(world.engine(), build, [&](double seconds) { world.Seconds(seconds); });
    const bool whole = tour.Run([&](const std::string& stop) {
        stops.push_back(stop);
        for (const auto& fault : app::LayoutFaults(world.engine())) ADD_FAILURE() << stop << ": " << fault;
        for (const auto& sprite : app::PlaceholdersShown(world.engine()))
            if (!AllowedPlaceholder(sprite)) ADD_FAILURE() << stop << ": " << sprite << " is drawn as its placeholder";
    });
    engine::Log::SetEcho(true);
    EXPECT_TRUE(whole);
    for (const auto& stop : ExpectedStops().at(build))
        EXPECT_NE(std::find(stops.begin(), stops.end(), stop), stops.end()) << stop;
    if (build == "letters" && (std::string(language) == "EN" || std::string(language) == "FI")) {
        EXPECT_NE(std::find(stops.begin(), stops.end(), "PhonicWhatWordTask"), stops.end());
    }
}

std::string Name(const ::testing::TestParamInfo<BuildShapeAndLanguage>& info) {
    const auto& [build, shape, language] = info.param;
    return build + "_" + layout_tests::Name({{shape, language}, info.index});
}

INSTANTIATE_TEST_SUITE_P(EveryBuildShapeAndLanguage, ScreenShapes,
                         ::testing::Combine(::testing::ValuesIn(app::ScreenTour::Builds()),
                                            ::testing::Values(layout_tests::Shape{1440, 1080}, layout_tests::Shape{1920, 1080},
                                                              layout_tests::Shape{2400, 1080}),
                                            ::testing::Values("EN", "FI", "RU", "JA")),
                         Name);

// The check finds what it is there to find: a picture without a file, shown, is named once.
TEST(PlaceholdersShown, NamesEachShownPictureWithoutAFileOnce) {
    testing_support::TestWorld world;
    auto& atlas = world->resources().RegisterAtlas("TourTestAtlas", {"nofile"}, {100, 100});
    auto& canvas = world->CreateObject("Canvas");
    for (const char* name : {"First", "Second"})
        canvas.AddChild(name).AddComponent<engine::Image>().sprite = atlas.GetSprite("nofile");
    auto& hidden = canvas.AddChild("Hidden");
    hidden.AddComponent<engine::Image>().sprite = atlas.GetSprite("nofile");
    hidden.SetActive(false);
    world.Frame();
    EXPECT_EQ(app::PlaceholdersShown(world.engine()), std::vector<std::string>{"TourTestAtlas/nofile"});
    for (const char* name : {"First", "Second"}) world->Find(name)->SetActive(false);
    EXPECT_TRUE(app::PlaceholdersShown(world.engine()).empty());
}

}  // namespace
