/*
 * Leads from the menu to the intro through a delayed routine, which StartGame starts directly or
 * by name through Invoke.
 */
#include "numbers/IntroHandOver.h"

#include "numbers/IntroScreen.h"

namespace numbers {

void IntroHandOver::StartGame() { StartCoroutine(ChangeToIntroAfterWait()); }

engine::Routine IntroHandOver::ChangeToIntroAfterWait() {
    co_await engine::WaitForSeconds(0.75);
    // The intro opens before the menu's content is hidden, so the screen is not left empty in
    // between.
    if (introScreen) introScreen->ChangeActiveState(true);
    if (mainMenuObjects) mainMenuObjects->SetActive(false);
}

bool IntroHandOver::Invoke(std::string_view operation) {
    if (operation != "StartGame") return false;
    StartGame();
    return true;
}

}  // namespace numbers
