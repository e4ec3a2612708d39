/*
 * Shows and hides the pause menu and passes its home and music buttons on to the current round
 * driver. Opening takes effect at once, but closing has two steps: the animator's bool is cleared
 * first, and the backdrop goes only when the clip's event arrives.
 */
#include "core/gamescreen/PauseMenu.h"

#include "core/AudioManager.h"
#include "core/RoundDriver.h"

namespace core {
namespace {

core::AudioManager* DriverAudio() {
    auto* driver = core::RoundDriver::Current();
    return driver ? driver->audioManager() : nullptr;
}

}  // namespace

void PauseMenu::Awake() {
    if (!pauseMenuAnimator) pauseMenuAnimator = GetComponent<engine::Animator>();
    if (!background) background = gameObject().FindDeep("BG");
    if (!pauseImage) pauseImage = gameObject().FindDeep("PauseImage");
    if (!musicButtonGraphic)
        if (auto* music = gameObject().FindDeep("MusicButton")) musicButtonGraphic = music->GetComponent<engine::Image>();
}

void PauseMenu::Start() {
    auto* audio = DriverAudio();
    // Without a driver or its sound service the music counts as on.
    if (musicButtonGraphic) musicButtonGraphic->sprite = audio && audio->BGMMuted() ? musicButtonOffSprite : musicButtonOnSprite;
}

void PauseMenu::MakePauseMenuAppear() {
    // Over everything on the canvas, the fireworks made after the layout included.
    gameObject().SetAsLastSibling();
    // The last disappear event switched both objects off, so they must be made active again before
    // the menu appears.
    if (background) background->SetActive(true);
    if (pauseImage) pauseImage->SetActive(true);
    if (pauseMenuAnimator) pauseMenuAnimator->SetBool("Appear", true);
}

void PauseMenu::MakePauseMenuDisappear() {
    // The backdrop stays active here, so it still holds back touches while the menu animates away.
    if (pauseMenuAnimator) pauseMenuAnimator->SetBool("Appear", false);
}

void PauseMenu::DisappearAnimationEvent() {
    if (background) background->SetActive(false);
    if (pauseImage) pauseImage->SetActive(false);
}

void PauseMenu::ContinueButtonBehavior() { MakePauseMenuDisappear(); }

void PauseMenu::HomeButtonBehavior() {
    if (auto* driver = core::RoundDriver::Current()) driver->RestartGame();
}

void PauseMenu::MusicButtonBehavior() {
    auto* audio = DriverAudio();
    if (!audio) return;
    // Read before the flip, so the picture follows the new state: if the music was muted, it is
    // now unmuted and the "on" sprite is shown.
    const bool wasMuted = audio->BGMMuted();
    audio->MuteBGM(!wasMuted);
    if (musicButtonGraphic) musicButtonGraphic->sprite = wasMuted ? musicButtonOnSprite : musicButtonOffSprite;
}

std::span<const engine::ClipEventHandler> PauseMenu::ClipEvents() const {
    // Static, because the returned span only points at the array and must outlive this call.
    static constexpr engine::ClipEventHandler events[] = {
        {"DisappearAnimationEvent", engine::RunMethod<&PauseMenu::DisappearAnimationEvent>},
    };
    return events;
}

}  // namespace core
