/*
 * Builds the shared part of a parents' page as a tree of scene objects and returns pointers to the
 * pieces a caller goes on to use. BuildParentsPage stacks the left column downwards from one
 * running y, so the extra row of the letters page shifts everything after it. The label and button
 * helpers make the pieces, then click handlers are connected and the page's components receive
 * their references. The handlers hold engine::Ref handles and not raw pointers.
 */
#include "content/Controls.h"
#include "content/parents/ParentsPageLayout.h"

#include "content/Layout.h"
#include "content/parents/ParentsSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/QuarnLocalizedAsset.h"
#include "parents/ParentsLocalization.h"
#include "parents/ParentsSceneScaler.h"

namespace content {
namespace {

constexpr engine::Color kModeAbc{0.45f, 0.70f, 0.98f, 1};
constexpr engine::Color kModePhonic{1.0f, 0.72f, 0.30f, 1};
constexpr engine::Color kAboutButton{0.80f, 0.74f, 0.96f, 1};
constexpr engine::Color kAboutBox{1, 1, 1, 1};

// Centre of the left column: cards 640 wide span x from -680 to -40, which keeps the right half
// free.
constexpr float kLeftColumn = -360;

// Either pointer may be null. Hiding comes before showing, and pressing the same button twice
// simply leaves its text shown.
void ShowOnly(engine::GameObject* shown, engine::GameObject* hidden) {
    if (hidden) hidden->SetActive(false);
    if (shown) shown->SetActive(true);
}

}  // namespace

engine::Text& ParentsLabel(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                           engine::Vec2 size, int fontSize) {
    auto& label = Place(engine, parent, std::move(name), position, size).AddComponent<engine::Text>();
    label.fontSize = fontSize;
    label.color = kParentsInk;
    // A label must not take touches, or it would block the button it lies on.
    label.raycastTarget = false;
    return label;
}

engine::Button& ParentsCardButton(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                  std::string labelName, engine::Vec2 position, engine::Vec2 size, engine::Color tint) {
    auto& object = Place(engine, parent, std::move(name), position, size);
    AddControlImage(engine, object, ControlShape::Button, tint);
    // The label is inset from the card's edges: a 640 x 120 card gets a 600 x 110 text area.
    auto& label = ParentsLabel(engine, object, std::move(labelName), {0, 2}, {size.x - 40, size.y - 10}, 38);
    label.bold = true;
    return object.AddComponent<engine::Button>();
}

ParentsPageParts BuildParentsPage(engine::Engine& engine, engine::GameObject& parent, std::string name,
                                  parents::ParentsButtons::gameEnum game) {
    ParentsPageParts parts;
    auto& page = Place(engine, parent, std::move(name), {0, 0}, {6000, 3000});
    parts.page = &page;
    page.AddComponent<engine::Image>().color = kParentsPaper;  // catches every touch meant for below

    auto& back = Place(engine, page, "MenuButton", {-620, 430}, {150, 150});
    back.AddComponent<engine::Image>().sprite = ParentsSprite(engine, "Back");
    parts.menuButton = &back.AddComponent<engine::Button>();

    auto& sign = Place(engine, page, "ParentsSign", {0, 440}, {630, 140});
    sign.AddComponent<engine::Image>().sprite = ParentsSprite(engine, "ParentsSign_EN");
    sign.AddComponent<localisation::QuarnLocalizedAsset>().localizeTarget = &sign;

    const bool letters = game == parents::ParentsButtons::gameEnum::Letterloop;
    // Both stay null on a page without the mode row, and the code further down relies on that.
    engine::Button* abc = nullptr;
    engine::Button* phonic = nullptr;
    float y = 290;
    if (letters) {
        abc = &ParentsCardButton(engine, page, "AbcModeButton", "PhonicTextOFF", {kLeftColumn, y}, {640, 120}, kModeAbc);
        // Same position as the other mode button, so the pair takes up a single row and y drops
        // only once.
        phonic = &ParentsCardButton(engine, page, "PhonicModeButton", "PhonicTextON", {kLeftColumn, y}, {640, 120},
                                    kModePhonic);
        y -= 140;
    }
    auto& aboutGame =
        ParentsCardButton(engine, page, "AboutGameButton", "AboutGameText", {kLeftColumn, y}, {640, 96}, kAboutButton);
    auto& aboutUs =
        ParentsCardButton(engine, page, "QuarnButton", "QuarnText", {kLeftColumn, y - 110}, {640, 96}, kAboutButton);
    parts.likeTheAppButton = &ParentsCardButton(engine, page, "LikeTheAppButton", "LikeTheAppText",
                                                {kLeftColumn, y - 220}, {640, 96}, kAboutButton);

    // The box fills what is left of the column. On the letters page y is 150, so the top is -130
    // and the height 370; otherwise y is 290, the top 10 and the height 510. Positions are
    // centres, hence the half height subtracted below.
    const float boxTop = y - 280;
    const float boxHeight = boxTop + 500;  // down to y = -500
    auto& box = Place(engine, page, "AboutBox", {kLeftColumn, boxTop - boxHeight / 2}, {640, boxHeight});
    AddControlImage(engine, box, ControlShape::Panel, kAboutBox);
    // Clear of the panel's rounded outline.
    auto& about = ParentsLabel(engine, box, "About", {0, 2}, {580, boxHeight - 56}, 28);
    // Same rectangle as the other text, so only one of the two may be active for either to be
    // readable.
    auto& quarn = ParentsLabel(engine, box, "Quarn", {0, 2}, {580, boxHeight - 56}, 28);
    about.alignment = quarn.alignment = engine::TextAlignment::UpperLeft;
    aboutGame.onClick.AddPersistentListener(
        [a = engine::Ref(about.gameObject()), q = engine::Ref(quarn.gameObject())] { ShowOnly(a.get(), q.get()); });
    aboutUs.onClick.AddPersistentListener(
        [a = engine::Ref(about.gameObject()), q = engine::Ref(quarn.gameObject())] { ShowOnly(q.get(), a.get()); });

    auto& buttons = page.AddComponent<parents::ParentsButtons>();
    buttons.game = game;
    buttons._abcModeButton = abc;
    buttons._phonicModeButton = phonic;
    parts.buttons = &buttons;
    // Both buttons share one handler, and the null entries of a page without modes are skipped.
    for (auto* modeButton : {abc, phonic})
        if (modeButton)
            modeButton->onClick.AddPersistentListener([b = engine::Ref(buttons)] { if (b) b->PressPhonicButton(); },
                                                      &buttons);
    // On the page's last child: it wakes once every label of the page is active.
    engine.CreateObject("PageTexts", &page).AddComponent<parents::ParentsLocalization>()._buttonsScript = &buttons;
    page.AddComponent<parents::ParentsSceneScaler>();
    return parts;
}

}  // namespace content
