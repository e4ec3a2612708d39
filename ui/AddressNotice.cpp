#include "ui/AddressNotice.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Text.h"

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
    shownAt_ = engine().time();
}

void AddressNotice::Hide() { gameObject().SetActive(false); }

void AddressNotice::Update() {
    if (engine().time() >= shownAt_ + kShownSeconds) Hide();
}

}  // namespace ui
