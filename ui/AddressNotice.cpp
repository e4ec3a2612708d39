/*
 * Puts up a timed message about a missing setting: Tell finds the notice even while hidden, Show
 * fills and activates it, and Update hides it by the engine's clock.
 */
#include "ui/AddressNotice.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace ui {

bool AddressNotice::Tell(engine::Engine& engine, std::string_view setting) {
    auto* notice = engine.FindObjectOfType<AddressNotice>(true);
    if (!notice) return false;
    notice->Show(setting);
    return true;
}

void AddressNotice::Show(std::string_view setting) {
    if (_text) _text->text = engine::Localization::Format(engine().localization().Get("NO_ADDRESS_SET"), setting);
    gameObject().SetActive(true);
    // Showing it again while visible restarts the full time.
    shownAt_ = engine().time();
}

void AddressNotice::Hide() { gameObject().SetActive(false); }

void AddressNotice::Update() {
    if (engine().time() >= shownAt_ + kShownSeconds) Hide();
}

}  // namespace ui
