// Every letters screen a child meets, at 4:3, 16:9 and 20:9 and in every language, keeps its
// controls whole on the screen and apart from each other (app/LayoutCheck.h), walked through
// with the screen tour (app/ScreenTour.h) on the real layouts and driver.

#include "app/LayoutCheck.h"
#include "app/ScreenTour.h"
#include "content/Registry.h"
#include "tests/app/ShapesAndLanguages.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

class ScreenShapes : public ::testing::TestWithParam<layout_tests::ShapeAndLanguage> {};

TEST_P(ScreenShapes, EveryScreenKeepsItsControlsWholeAndApart) {
    const auto [shape, language] = GetParam();
    const engine::EngineConfig config = layout_tests::ConfigFor(GetParam());
    engine::Log::SetEcho(false);
    testing_support::TestWorld world(config);
    ASSERT_TRUE(content::Install(world.engine(), "letters"));
    world.Frame();

    std::vector<std::string> stops;
    app::ScreenTour tour(world.engine(), [&](double seconds) { world.Seconds(seconds); });
    const bool whole = tour.Run([&](const std::string& stop) {
        stops.push_back(stop);
        for (const auto& fault : app::LayoutFaults(world.engine())) ADD_FAILURE() << stop << ": " << fault;
    });
    engine::Log::SetEcho(true);
    EXPECT_TRUE(whole);
    for (const char* stop : {"Menu", "WhichLetterTask", "MemoryTask", "TouchLetterTask", "DragLettersTask", "Shop",
                             "Pause", "Score", "SuccessTrophy", "SuccessGifts", "WhatWordTask", "WhichWordTask"})
        EXPECT_NE(std::find(stops.begin(), stops.end(), stop), stops.end()) << stop;
    if (std::string(language) == "EN" || std::string(language) == "FI") {
        EXPECT_NE(std::find(stops.begin(), stops.end(), "PhonicWhatWordTask"), stops.end());
    }
}

INSTANTIATE_TEST_SUITE_P(AllShapesAndLanguages, ScreenShapes, layout_tests::AllShapesAndLanguages(), layout_tests::Name);

}  // namespace
