/*
 * Carries out the presses on a parents' screen: opening links, going back to a menu and switching
 * the letters game's mode. The letters driver owns the mode; phonicMode is a copy, read in Start
 * and again after each toggle, from which ShowModeButtons picks the button to show.
 */
#include "parents/ParentsButtons.h"

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/Links.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "letters/GameManager.h"
#include "ui/AddressNotice.h"

namespace parents {

std::string_view ParentsButtons::SectionOf(gameEnum game) {
    return game == gameEnum::Letterloop ? "Letterloop" : "Numberloop";
}

void ParentsButtons::Start() {
    if (game != gameEnum::Letterloop) return;
    // Without a driver the configured phonicMode stays and still decides which button shows.
    if (auto* driver = letters::GameManager::Instance()) phonicMode = driver->phonicMode();
    ShowModeButtons();
    // This has to follow ShowModeButtons, which would turn one of the two buttons on again.
    const auto& language = engine().localization().language();
    if (language != "FI" && language != "EN") {
        if (_abcModeButton) _abcModeButton->gameObject().SetActive(false);
        if (_phonicModeButton) _phonicModeButton->gameObject().SetActive(false);
    }
}

void ParentsButtons::PressPhonicButton() {
    if (game != gameEnum::Letterloop) return;
    auto* driver = letters::GameManager::Instance();
    if (!driver) return;
    driver->TogglePhonicMode();
    // Read back from the driver rather than flipped here, so the copy cannot drift from the mode
    // in force.
    phonicMode = driver->phonicMode();
    ShowModeButtons();
}

void ParentsButtons::ShowModeButtons() {
    if (_abcModeButton) _abcModeButton->gameObject().SetActive(!phonicMode);
    if (_phonicModeButton) _phonicModeButton->gameObject().SetActive(phonicMode);
}

void ParentsButtons::Open(const std::string& Url) {
    if (Url.empty()) {
        engine::LogWarning("ParentsButtons: the button has no link to open");
        return;
    }
    engine().links().Open(Url);
}

void ParentsButtons::OpenSetting(const std::string& key) {
    const std::string& url = engine().settings().Get(key);
    if (url.empty()) {
        engine::LogWarning("ParentsButtons: the button's link has no address (setting {})", key);
        ui::AddressNotice::Tell(engine(), key);
        return;
    }
    engine().links().Open(url);
}

void ParentsButtons::MainMenu() { engine().LoadScreen(game == gameEnum::Letterloop ? 0 : 1); }

}  // namespace parents
