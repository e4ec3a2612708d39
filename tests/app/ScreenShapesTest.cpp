// Every letters screen a child meets, at 4:3, 16:9 and 20:9 and in every language, keeps its
// controls whole on the screen and apart from each other (app/LayoutCheck.h), walked through
// with the screen tour (app/ScreenTour.h) on the real layouts and driver.

#include "app/LayoutCheck.h"
#include "app/ScreenTour.h"
#include "content/Registry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Shape {
    int width;
    int height;
};

class ScreenShapes : public ::testing::TestWithParam<std::tuple<Shape, const char*>> {};

TEST_P(ScreenShapes, EveryScreenKeepsItsControlsWholeAndApart) {
    const auto [shape, language] = GetParam();
    engine::EngineConfig config;
    config.screenWidth = shape.width;
    config.screenHeight = shape.height;
    config.language = language;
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

std::string Name(const ::testing::TestParamInfo<std::tuple<Shape, const char*>>& info) {
    const auto& [shape, language] = info.param;
    return std::to_string(shape.width) + "x" + std::to_string(shape.height) + "_" + language;
}

INSTANTIATE_TEST_SUITE_P(AllShapesAndLanguages, ScreenShapes,
                         ::testing::Combine(::testing::Values(Shape{1440, 1080}, Shape{1920, 1080}, Shape{2400, 1080}),
                                            ::testing::Values("EN", "FI", "RU", "JA")),
                         Name);

}  // namespace
