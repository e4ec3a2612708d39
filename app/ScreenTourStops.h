#pragma once
// The stops of each build's screen tour (ScreenTour.h), and the steps they are made of.
// A build's tour is a function of its own file (ScreenTourLetters.cpp, ScreenTourNumbers.cpp,
// ScreenTourLauncher.cpp), listed in ScreenTour.cpp.

#include "app/ScreenTour.h"

#include <string>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

struct TourSteps {
    engine::Engine& engine;
    ScreenTour::Advance advance;
    ScreenTour::Visit visit;

    // The topmost shown object at PATH (ObjectQuery.h); null, logged, when none is shown.
    engine::GameObject* Shown(std::string_view path) const;
    // Runs the click listeners of the shown button at PATH, as a tap on it would; false (logged)
    // when there is none.
    bool Click(std::string_view path) const;
    // Answers the open parental gate as a grown-up would and waits until it has acted; false
    // (logged) when no gate is open.
    bool PassGate() const;
    // Opens the game screen's pause menu, visits it as "Pause" and closes it again, each panel
    // given `fade` seconds; false (logged) when the screen has no pause menu.
    bool VisitPause(double fade) const;
};

bool LettersTour(TourSteps& steps);
bool NumbersTour(TourSteps& steps);
bool LauncherTour(TourSteps& steps);

}  // namespace app
