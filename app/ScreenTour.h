#pragma once
// A walk through every screen that a child or a grown-up meets in one build, for screenshots and
// for the layout checks at every screen shape. Each build has its own stops (ScreenTourStops.h):
//
//   letters    the menu; the tasks of an Easy round, a Hard round and (in English and Finnish) a
//              phonic round, each task type once; the shop; the pause menu; the score screen;
//              the success screen's trophy and its gift-giving scene
//   numbers    the menu, a gate, the language menu, the parents' screen; the intro while the
//              story plays and at the level choice; every kind of number task, the station,
//              the pause menu, the score screen and the success station
//   launcher   the tiles
//
// The games' drivers move the train on as a solved task would, so no answer is needed; gates are
// answered as a grown-up would. The builds stay themselves (the same layouts, components and
// drivers).
//
//   ScreenTour tour(engine, "numbers", [&](double s) { step the engine s seconds });
//   tour.Run([&](const std::string& stop) { look at the screen, named stop });

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

class ScreenTour {
public:
    using Advance = std::function<void(double seconds)>;
    using Visit = std::function<void(const std::string& stop)>;

    // The engine must have the build installed (content::Install).
    ScreenTour(engine::Engine& engine, std::string build, Advance advance)
        : engine_(engine), build_(std::move(build)), advance_(std::move(advance)) {}

    // The builds that have a tour.
    static std::vector<std::string> Builds();

    // Visits every stop in order; false (logged) when the build has no tour or did not reach a stop.
    bool Run(const Visit& visit);

private:
    engine::Engine& engine_;
    std::string build_;
    Advance advance_;
};

}  // namespace app
