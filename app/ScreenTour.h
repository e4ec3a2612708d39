#pragma once
// A walk through every screen of the letters build that a child meets, for screenshots and for
// the layout checks at every screen shape: the menu; the tasks of an Easy round, a Hard round
// and (in English and Finnish) a phonic round, each task type once, after the train has
// arrived; the shop; the pause menu; the score screen; the success screen's trophy and its
// gift-giving scene. The round driver moves the train on as a solved task would, so no answer
// is needed; the game stays the game (the same layouts, components and driver).
//
//   ScreenTour tour(engine, [&](double s) { step the engine s seconds });
//   tour.Run([&](const std::string& stop) { look at the screen, named stop });

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class ScreenTour {
public:
    using Advance = std::function<void(double seconds)>;
    using Visit = std::function<void(const std::string& stop)>;

    // The engine must have the letters build installed.
    ScreenTour(engine::Engine& engine, Advance advance) : engine_(engine), advance_(std::move(advance)) {}

    // Visits every stop in order; false (logged) when the game did not reach one.
    bool Run(const Visit& visit);

private:
    bool EndGame(const Visit& visit);

    engine::Engine& engine_;
    Advance advance_;
};

}  // namespace app
