#pragma once
// The sections of the launcher screen, built in drawing order (later ones over earlier ones).
// The screen file builds the canvas and calls these; each returns what the others wire to.

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "parents/groups/GDD.h"
#include "parents/launcher/BackKeyDispatcher.h"
#include "services/newsletter/EmailInputPopupButton.h"

namespace content::launcher {

struct GroupsSection {
    parents::GDD& dropdown;
    engine::GameObject& confirmButton;  // opens the removal gate
};
GroupsSection BuildGroups(engine::Engine& engine, engine::GameObject& canvas, services::EmailInputPopupButton& newsletterButton,
                          parents::BackKeyDispatcher& backKey);

}  // namespace content::launcher
