// The launcher build's screen tour (ScreenTour.h).

#include "app/ScreenTourStops.h"

#include "engine/Engine.h"

namespace app {
namespace {

constexpr double kStartUp = 1;  // the screen's first frames and its start-up checks

}  // namespace

bool LauncherTour(TourSteps& steps) {
    steps.engine.LoadScreen(0);
    steps.advance(kStartUp);
    steps.visit("Tiles");
    return true;
}

}  // namespace app
