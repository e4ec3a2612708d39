// The launcher build's one screen (screen 0): the maker's apps as tiles, the player groups, the
// newsletter button, the rate prompt and the lock. Sections are built in drawing order, popups
// last so they cover the rest; the back key goes through one dispatcher for the whole screen.

#include "content/Layout.h"
#include "content/Registry.h"
#include "content/launcher/LauncherSections.h"
#include "content/launcher/LauncherWidgets.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Localization.h"

namespace content::launcher {
namespace {

void BuildLauncherScreen(engine::Engine& engine) {
    auto& canvas = engine.CreateObject("Canvas");
    canvas.SetTag("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& backKey = canvas.AddComponent<parents::BackKeyDispatcher>();

    auto& background = Place(engine, canvas, "Background", {0, 0}, {4000, 1080});
    background.AddComponent<engine::Image>().color = {0.62f, 0.82f, 0.95f, 1};
    background.GetComponent<engine::Image>()->raycastTarget = false;
    auto& title = Label(engine, canvas, "Title", {0, 480}, {1000, 90}, 60);
    title.bold = true;
    title.text = engine.localization().Get("LAUNCHER_TITLE");

    auto newsletter = MakeButton(engine, canvas, "EmailInputPopupButton", {330, 370}, {520, 100}, kLinkColour, 40, {});
    newsletter.caption.text = engine.localization().Get("NEWSLETTER_BUTTON");
    auto& newsletterButton = newsletter.object().AddComponent<services::EmailInputPopupButton>();

    BuildGroups(engine, canvas, newsletterButton, backKey);
}

const content::ScreenRegistration registration("launcher", 0, BuildLauncherScreen);

}  // namespace
}  // namespace content::launcher
