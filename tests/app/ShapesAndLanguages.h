#pragma once
// The screen shapes (4:3, 16:9 and 20:9, 1080 lines high) and the languages that the layout
// tests run the letters screens at, as one parameter of a test.
//
//   class MyLayout : public ::testing::TestWithParam<layout_tests::ShapeAndLanguage> {};
//   INSTANTIATE_TEST_SUITE_P(AllShapesAndLanguages, MyLayout, layout_tests::AllShapesAndLanguages(),
//                            layout_tests::Name);

#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace layout_tests {

struct Shape {
    int width;
    int height;
};

using ShapeAndLanguage = std::tuple<Shape, const char*>;

inline auto AllShapesAndLanguages() {
    return ::testing::Combine(::testing::Values(Shape{1440, 1080}, Shape{1920, 1080}, Shape{2400, 1080}),
                              ::testing::Values("EN", "FI", "RU", "JA"));
}

inline std::string Name(const ::testing::TestParamInfo<ShapeAndLanguage>& info) {
    const auto& [shape, language] = info.param;
    return std::to_string(shape.width) + "x" + std::to_string(shape.height) + "_" + language;
}

// An engine of that screen shape, speaking that language.
inline engine::EngineConfig ConfigFor(const ShapeAndLanguage& param) {
    const auto& [shape, language] = param;
    engine::EngineConfig config;
    config.screenWidth = shape.width;
    config.screenHeight = shape.height;
    config.language = language;
    return config;
}

}  // namespace layout_tests
