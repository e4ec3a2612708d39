/*
 * Picks the tour function for a build and supplies the steps that it is made of. Run hands the
 * function a TourSteps with the engine, the time-stepping callback and the visitor. The steps act
 * on the live scene, log what they could not do and report it to their caller. Time passes only
 * through the advance callback.
 */
#include "app/ScreenTour.h"

#include "app/ObjectQuery.h"
#include "app/ScreenTourStops.h"
#include "core/gamescreen/PauseButtonBehavior.h"
#include "core/gamescreen/PauseMenu.h"
#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/gate/CalculatorGate.h"

#include <array>

namespace app {
namespace {

struct BuildTour {
    const char* build;
    bool (*tour)(TourSteps&);
};
// A build without an entry here is refused by Run.
constexpr std::array<BuildTour, 3> kTours{{{"letters", LettersTour}, {"numbers", NumbersTour}, {"launcher", LauncherTour}}};

// The gate's flashes after the right answer, its wait and a frame for the action.
constexpr double kGateAnswered =
    2 * ui::CalculatorGate::kFlashes * ui::CalculatorGate::kFlashHalfSeconds + ui::CalculatorGate::kAnsweredWait + 0.2;

}  // namespace

std::vector<std::string> ScreenTour::Builds() {
    std::vector<std::string> builds;
    for (const auto& tour : kTours) builds.emplace_back(tour.build);
    return builds;
}

bool ScreenTour::Run(const Visit& visit) {
    for (const auto& tour : kTours) {
        if (build_ != tour.build) continue;
        TourSteps steps{engine_, advance_, visit};
        return tour.tour(steps);
    }
    engine::LogError("Screen tour: the {} build has no tour", build_);
    return false;
}

engine::GameObject* TourSteps::Shown(std::string_view path) const {
    std::vector<engine::GameObject*> shown;
    for (auto* object : FindByPath(engine, path))
        if (IsShown(*object)) shown.push_back(object);
    auto* top = Topmost(engine, shown);
    if (!top) engine::LogError("Screen tour: {} is not shown", path);
    return top;
}

bool TourSteps::Click(std::string_view path) const {
    auto* object = Shown(path);
    if (!object) return false;
    auto* button = object->GetComponent<engine::Button>();
    if (!button || !button->interactable) {
        engine::LogError("Screen tour: {} is no button a finger can use", path);
        return false;
    }
    // Calls the handlers directly, without simulating a touch. No time passes here, so the caller
    // must advance before looking at the result.
    button->onClick.Invoke();
    return true;
}

bool TourSteps::VisitPause(double fade) const {
    auto* pause = engine.FindObjectOfType<core::PauseButtonBehavior>();
    auto* menu = engine.FindObjectOfType<core::PauseMenu>();
    if (!pause || !menu) {
        engine::LogError("Screen tour: the game screen has no pause menu");
        return false;
    }
    pause->OnButtonPress();
    // Lets the menu finish fading in before it is visited; the second wait lets it fade out before
    // the tour goes on.
    advance(fade);
    visit("Pause");
    menu->ContinueButtonBehavior();
    advance(fade);
    return true;
}

bool TourSteps::PassGate() const {
    for (auto* gate : engine.FindObjectsOfType<ui::CalculatorGate>()) {
        if (!gate->isOpen()) continue;
        // Loops over a copy of the answer while AddLetter changes the gate. Each digit goes in as
        // a view of length one, since a lone char has no terminator.
        for (const char digit : std::string(gate->answer())) gate->AddLetter(std::string_view(&digit, 1));
        // Without this wait the next step would run before the gate's action.
        advance(kGateAnswered);
        return true;
    }
    engine::LogError("Screen tour: no gate is open");
    return false;
}

}  // namespace app
