// Screen 3 of the numbers build, the parents' screen: the shared parents' page (about the
// game, about us, like the app) for the numbers game, and on its right the character with the
// train. Its menu button loads the main menu (screen 1).

#include "content/Layout.h"
#include "content/Registry.h"
#include "content/core/SceneSprites.h"
#include "content/parents/AddressNoticeLayout.h"
#include "content/parents/ParentsPageLayout.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Settings.h"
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

    auto& train = Place(engine, *parts.page, "Train", {380, -60}, {560, 300}).AddComponent<engine::Image>();
    train.sprite = content::SceneSprite(engine, "Train");
    train.preserveAspect = true;
    train.raycastTarget = false;
    auto& tobbu = Place(engine, *parts.page, "Tobbu", {380, 200}, {260, 330}).AddComponent<engine::Image>();
    tobbu.sprite = content::SceneSprite(engine, "Tobbu");
    tobbu.preserveAspect = true;
    tobbu.raycastTarget = false;
    content::BuildAddressNotice(engine, canvas);
}

const content::ScreenRegistration registration("numbers", 3, BuildNumbersParentsScreen);

}  // namespace
