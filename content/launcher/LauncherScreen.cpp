// The launcher build's one screen (screen 0): the maker's apps as tiles on the games' own scene
// (sky, hills, meadow, the track with Tobbu on the train), and behind the lock the grown-up
// controls: player groups and the newsletter button; the rate prompt; the gates; the notice
// that says when a link has no address. Sections are built in drawing order, popups last so
// they cover the rest (the lock's buttons too), the gates over everything; the back key goes
// through one dispatcher for the whole screen.
//
// The canvas is a screen canvas (content/Layout.h): the play area in the middle is always seen
// whole; the title, the grown-ups' row and the lock are placed from the screen's top and bottom
// edges, the scene reaches every edge.
#include "content/Controls.h"
#include "content/Layout.h"
#include "content/Registry.h"
#include "content/core/SceneSprites.h"
#include "content/core/Train.h"
#include "content/launcher/LauncherSections.h"
#include "content/launcher/LauncherWidgets.h"
#include "content/parents/AddressNoticeLayout.h"
#include "content/parents/CalculatorPanel.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "parents/gates/CalculatorPopUp.h"
#include "parents/gates/GroupRemoveCalculator.h"
#include "parents/gates/MailchimpCalculator.h"
#include "parents/launcher/LauncherStartup.h"
#include "parents/launcher/LockScreen.h"
#include "parents/launcher/androidUtilities.h"
#include "services/FirebaseHandler.h"
#include "ui/gate/ParentalCalculator.h"

#include <algorithm>
#include <string_view>

namespace content::launcher {
namespace {

engine::Image& ScenePicture(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                            engine::Vec2 size, std::string_view sprite) {
    auto& image = Place(engine, parent, std::move(name), position, size).AddComponent<engine::Image>();
    image.sprite = SceneSprite(engine, sprite);
    image.raycastTarget = false;
    return image;
}

// The games' scene to the screen's edges, and Tobbu on his train at the bottom left, smaller
// than in the games so that it stays clear of the tiles.
constexpr float kTrainScale = 0.6f;
constexpr engine::Vec2 kTrainSize{760, 300};  // the train picture's rectangle (content/core/Train.h)

void BuildScene(engine::Engine& engine, engine::GameObject& canvas) {
    const auto screen = ScreenSize(engine);
    auto& scene = Place(engine, canvas, "Scene", {0, 0}, screen);
    const float bottom = -screen.y / 2;
    // The sky keeps its picture's shape (a round sun): as wide as its height asks, cut at the sides.
    const float skyHeight = screen.y - 100;
    ScenePicture(engine, scene, "Sky", {0, bottom + 100 + skyHeight / 2},
                 {std::max(screen.x + 4, skyHeight * 1920 / 680), skyHeight}, "Sky");
    ScenePicture(engine, scene, "Hills", {0, bottom + 480}, {screen.x + 4, 420}, "Hills");
    ScenePicture(engine, scene, "Meadow", {0, bottom + 195}, {screen.x + 4, 390}, "Meadow");
    ScenePicture(engine, scene, "Track", {0, bottom + 70}, {screen.x + 4, 80}, "Track");
    auto& train = BuildTrainPicture(engine, scene);
    const engine::Vec2 at = Anchored(engine, Anchor::BottomLeft, {20, 40}, kTrainSize * kTrainScale);
    train.transform().localPosition = {at.x, at.y, 0};
    train.transform().localScale = {kTrainScale, kTrainScale};
}

template <typename Gate>
Gate& BuildGate(engine::Engine& engine, engine::GameObject& canvas, std::string name, parents::BackKeyDispatcher& backKey) {
    auto& gate = content::BuildCalculatorPanel<Gate>(engine, canvas, std::move(name));
    backKey.AddPopup(gate.gameObject(), Call<ui::CalculatorGate>(gate, &ui::CalculatorGate::Close));
    return gate;
}

void BuildLauncherScreen(engine::Engine& engine) {
    auto& canvas = engine.CreateObject("Canvas");
    canvas.SetTag("Canvas");
    AddScreenCanvas(canvas);
    auto& backKey = canvas.AddComponent<parents::BackKeyDispatcher>();
    const auto& localization = engine.localization();

    auto& background = Place(engine, canvas, "Background", {0, 0}, {4000, 3000}).AddComponent<engine::Image>();
    background.color = {0.62f, 0.82f, 0.95f, 1};
    background.raycastTarget = false;
    BuildScene(engine, canvas);
    // The title on a board of its own, so it reads on any part of the sky.
    auto& board = PlaceAnchored(engine, canvas, "TitleBoard", Anchor::Top, {0, 20}, {760, 96});
    AddControlImage(engine, board, ControlShape::Panel, kPanelColour).raycastTarget = false;
    auto& title = Label(engine, board, "Title", {0, 0}, {720, 84}, 56);
    title.bold = true;
    title.text = localization.Get("LAUNCHER_TITLE");

    BuildTiles(engine, canvas);

    // The grown-up controls, hidden while the lock is closed.
    auto& parentsArea = PlaceAnchored(engine, canvas, "ParentsArea", Anchor::Top, {0, 135}, {1360, 100});
    auto& parentsGroup = parentsArea.AddComponent<engine::CanvasGroup>();
    auto newsletter = MakeButton(engine, parentsArea, "EmailInputPopupButton", {310, 0}, {560, 100}, kLinkColour, 40, {});
    newsletter.caption.text = localization.Get("NEWSLETTER_BUTTON");
    auto& newsletterButton = newsletter.object().AddComponent<services::EmailInputPopupButton>();
    // The lock's buttons lie under every popup, whose darkened layer covers and blocks them.
    const engine::Vec2 lockAt = Anchored(engine, Anchor::Bottom, {0, 14}, {420, 96});
    auto lock = MakeButton(engine, canvas, "LockButton", lockAt, {420, 96}, kQuietColour, 40, {});
    lock.caption.text = localization.Get("LOCK");
    auto unlock = MakeButton(engine, canvas, "UnlockButton", lockAt, {420, 96}, kQuietColour, 40, {});
    unlock.caption.text = localization.Get("UNLOCK");
    const auto groups = BuildGroups(engine, canvas, parentsArea, newsletterButton, backKey);
    auto& subscriber = BuildNewsletter(engine, canvas, newsletterButton, backKey);
    auto& rater = BuildRatePrompt(engine, canvas, backKey);
    auto& startup = canvas.AddComponent<parents::LauncherStartup>();
    startup._mailchimpSubscriber = &subscriber;
    startup._firebaseHandler = &canvas.AddComponent<services::FirebaseHandler>();
    canvas.AddComponent<parents::androidUtilities>()._className = parents::UtilitiesClassName(engine.settings());

    auto& lockScreen = canvas.AddComponent<parents::LockScreen>();
    lockScreen.lockButton = &lock.button;
    lockScreen.unlockButton = &unlock.button;
    lockScreen._parentsArea = &parentsGroup;
    lock.button.onClick.AddPersistentListener(Call(lockScreen, &parents::LockScreen::Lock));

    auto& removeGate = BuildGate<parents::GroupRemoveCalculator>(engine, canvas, "GroupRemoveCalculator", backKey);
    removeGate._groupDropdown = &groups.dropdown;
    groups.confirmButton.GetComponent<engine::Button>()->onClick.AddPersistentListener(
        Call<ui::CalculatorGate>(removeGate, &ui::CalculatorGate::CreateQuestion));
    auto& newsletterGate = BuildGate<parents::MailchimpCalculator>(engine, canvas, "MailchimpCalculator", backKey);
    newsletterGate._mailchimpSubscriber = &subscriber;
    newsletter.button.onClick.AddPersistentListener(Call<ui::CalculatorGate>(newsletterGate, &ui::CalculatorGate::CreateQuestion));

    auto& darkener = Place(engine, canvas, "UnlockDarkener", {0, 0}, {4000, 3000});
    darkener.AddComponent<engine::Image>().color = {0, 0, 0, 0.3f};
    darkener.SetActive(false);
    auto& unlockGate = BuildGate<parents::CalculatorPopUp>(engine, canvas, "CalculatorPopUp", backKey);
    unlockGate.BgDarkener = &darkener;
    unlock.button.onClick.AddPersistentListener(Call(unlockGate, &parents::CalculatorPopUp::createQuestion));
    // The rate prompt's answers open the store or a mail: a grown-up's, behind a gate too.
    rater._answerCalculator = &BuildGate<ui::ParentalCalculator>(engine, canvas, "RateCalculator", backKey);

    content::BuildAddressNotice(engine, canvas);
}

// Constructing this object during static initialisation registers the builder, so it needs no
// direct call from here.
const content::ScreenRegistration registration("launcher", 0, BuildLauncherScreen);

}  // namespace
}  // namespace content::launcher
