/*
 * Turns the first tap on the play button into the change from story to level choice. OnClick
 * starts four slides that run side by side as coroutines, one per level button and one for the
 * play button itself, then switches voice and text without waiting for them. All four end up in
 * Slide and differ only in direction.
 */
#include "numbers/IntroScreenButton.h"

#include "core/AudioManager.h"
#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "numbers/NumberloopGameManager.h"

namespace numbers {

void IntroScreenButton::Start() {
    speed = 400;
    // A runtime listener, so that the first tap can remove it.
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self = engine::Ref<IntroScreenButton>(this)] {
            if (self) self->OnClick();
        });
}

void IntroScreenButton::OnClick() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
    for (auto* level : {easy.get(), med.get(), hard.get()})
        if (level) level->SetActive(true);
    StartCoroutine(MoveUp(easy));
    StartCoroutine(MoveUp(med));
    StartCoroutine(MoveUp(hard));
    StartCoroutine(SlideAway());
    if (audio) {
        if (audio->isPlaying()) audio->Stop();
        if (auto* driver = NumberloopGameManager::Instance(); driver && driver->audioManager())
            audio->SetClip(driver->audioManager()->GetLanguageDependantAudioClip("chooselevel"));
        audio->Play();
    }
    if (introText) introText->text = engine().localization().Get("INTRODUCTION_CONTENT", "Numberloop");
}

engine::Routine IntroScreenButton::MoveUp(engine::Ref<engine::GameObject> rt) { return Slide(std::move(rt), 1); }
engine::Routine IntroScreenButton::MoveDown(engine::Ref<engine::GameObject> rt) { return Slide(std::move(rt), -1); }

engine::Routine IntroScreenButton::SlideAway() {
    co_await MoveDown(&gameObject());
    gameObject().SetActive(false);
}

// Moves by speed * deltaTime per frame and counts down the distance left, so 350 units at 400 per
// second take about 0.875 s. With frames of 0.1 s the ninth step reaches 360, and the jump to the
// precomputed end takes back the extra 10.
engine::Routine IntroScreenButton::Slide(engine::Ref<engine::GameObject> rt, float direction) {
    if (!rt) co_return;
    float remaining = kSlide;
    const float end = rt->transform().localPosition.y + direction * kSlide;
    while (remaining > 0) {
        // The object may have been destroyed while waiting for the next frame, so the reference is
        // tested on each pass.
        if (!rt) co_return;
        const float step = engine().deltaTime() * static_cast<float>(speed);
        rt->transform().localPosition.y += direction * step;
        remaining -= step;
        if (remaining <= 0) rt->transform().localPosition.y = end;
        co_await engine::EndOfFrame{};
    }
}

}  // namespace numbers
