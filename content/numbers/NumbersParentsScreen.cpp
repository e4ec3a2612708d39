// Screen 3 of the numbers build, the parents' screen: the shared parents' page (about the
// game, about us, like the app) for the numbers game, and on its right the character in the
// locomotive's cab. Its menu button loads the main menu (screen 1).

#include "content/Layout.h"
#include "content/Registry.h"
#include "content/core/Train.h"
#include "content/parents/AddressNoticeLayout.h"
#include "content/parents/ParentsPageLayout.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "parents/ParentsButtons.h"

namespace {

using content::Place;

void BuildNumbersParentsScreen(engine::Engine& engine) {
    auto& canvas = engine.CreateObject("Canvas");
    canvas.SetTag("Canvas");
    content::AddScreenCanvas(canvas);
    auto parts = content::BuildParentsPage(engine, canvas, "ParentsScreen", parents::ParentsButtons::gameEnum::Numberloop);
    parts.menuButton->onClick.AddPersistentListener(
        [b = engine::Ref(*parts.buttons)] { if (b) b->MainMenu(); }, parts.buttons);
    parts.likeTheAppButton->onClick.AddPersistentListener(
        [b = engine::Ref(*parts.buttons)] { if (b) b->OpenSetting("rateAppLink"); }, parts.buttons);

    content::BuildLocomotivePicture(engine, *parts.page, {380, 40}, 1.8f);
    content::BuildAddressNotice(engine, canvas);
}

const content::ScreenRegistration registration("numbers", 3, BuildNumbersParentsScreen);

}  // namespace
