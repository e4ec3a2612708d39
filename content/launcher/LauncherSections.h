#pragma once
// The sections of the launcher screen, built in drawing order (later ones over earlier ones).
// The screen file builds the canvas and calls these; each returns what the others wire to.

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "parents/groups/GDD.h"
#include "parents/launcher/BackKeyDispatcher.h"
#include "services/newsletter/EmailInputPopupButton.h"
#include "services/newsletter/MailchimpSubscriber.h"
#include "services/rating/RateMyApp.h"

#include <functional>

namespace content::launcher {

// A click handler that calls the component while it lives.
template <typename T>
std::function<void()> Call(T& component, void (T::*operation)()) {
    return [target = engine::Ref<T>(&component), operation] {
        if (target) (target.get()->*operation)();
    };
}

// One tile per app of the catalogue (the settings), in a row across the middle of the screen.
void BuildTiles(engine::Engine& engine, engine::GameObject& canvas);

struct GroupsSection {
    parents::GDD& dropdown;
    engine::GameObject& confirmButton;  // opens the removal gate
};
// `row` holds the drop-down and the remove button; the panels go on the canvas.
GroupsSection BuildGroups(engine::Engine& engine, engine::GameObject& canvas, engine::GameObject& row,
                          services::EmailInputPopupButton& newsletterButton, parents::BackKeyDispatcher& backKey);

// The sign-up popup and its notices (the newsletter button is built in the top row).
services::MailchimpSubscriber& BuildNewsletter(engine::Engine& engine, engine::GameObject& canvas,
                                               services::EmailInputPopupButton& button, parents::BackKeyDispatcher& backKey);

services::RateMyApp& BuildRatePrompt(engine::Engine& engine, engine::GameObject& canvas, parents::BackKeyDispatcher& backKey);

}  // namespace content::launcher
