/*
 * Moves a balloon up and down around its starting height and reports its tap to the BalloonTapTask
 * above it. The clicked flag lets one tap through for each SetClick.
 */
#include "numbers/tasks/NumberBalloon.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Random.h"
#include "numbers/tasks/BalloonTapTask.h"
#include "numbers/tasks/TaskAssets.h"

#include <fmt/format.h>

namespace numbers {

void NumberBalloon::TakeMissingReferences() {
    if (!image) image = GetComponent<engine::Image>();
    if (!button) button = GetComponent<engine::Button>();
}

void NumberBalloon::Awake() { TakeMissingReferences(); }

void NumberBalloon::Start() {
    const float y = transform().localPosition.y;
    // The layout height is the middle of the path, so a balloon at 100 moves between 50 and 150.
    upperPos = y + kBobHeight;
    lowerPos = y - kBobHeight;
    speed = engine().random().Range(0.4f, 1.0f);
    t = 0;
}

void NumberBalloon::Update() {
    const float from = goingUp ? lowerPos : upperPos;
    const float to = goingUp ? upperPos : lowerPos;
    transform().localPosition.y = engine::Lerp(from, to, t);
    // t is the fraction of the current leg, and a leg lasts 1 / speed: at speed 0.5 it takes 2
    // units of time.
    t += speed * engine().deltaTime();
    if (t > 1) {
        t = 0;
        goingUp = !goingUp;
    }
}

void NumberBalloon::SetNumber(int number) {
    TakeMissingReferences();
    value = number;
    if (image) image->sprite = assets::TaskSprite(fmt::format("bubblepink{}", number));
}

void NumberBalloon::SetClick() {
    TakeMissingReferences();
    if (!button) return;
    button->onClick.RemoveAllListeners();  // one handler, however often taps are turned on
    button->onClick.AddListener([this] { OnTap(); }, this);
    clicked = false;
}

void NumberBalloon::RemoveClick() {
    if (button) button->onClick.RemoveAllListeners();
}

void NumberBalloon::ClearPicture() {
    if (!image) return;
    image->sprite = nullptr;
    image->color.a = 0;
}

void NumberBalloon::OnTap() {
    if (clicked) return;
    auto* task = gameObject().GetComponentInParent<BalloonTapTask>();
    // Set before the task is told, so that a SetClick made during that call is not undone
    // afterwards.
    clicked = true;
    if (!task) return;
    if (correctChoice) task->OnCorrectChoice();
    else task->OnWrongChoice(*this);
}

}  // namespace numbers
