// Screens 0 and 1 of the numbers build.
//
// Screen 0, the splash: InitializeSettings and the DynamicAdDownloader (services/ads) on a sky
// with a spinner; it opens screen 1 once the services have started (at once without network or
// settings). The advertisement, when the feed gives one, waits behind its own gate.
//
// Screen 1, the main menu: the play button hands over to the intro panel 0.75 s after a tap; the
// flag (language menu), parents (screen 3), progress (the parents' web page) and more-games
// buttons each open their own gate first; the music switch mutes and unmutes.
//
//   PlayButton       MainMenu::StartGame -> IntroScreen (IntroLayout.cpp)
//   FlagButton       FlagCalculator -> LanguageMenu -> ChangeLanguage(code)
//   ParentsButton    ParentsCalculator -> screen 3 (NumbersParentsScreen.cpp)
//   ProgressButton   ProgressTrackerCalculator -> the statistics page link
//   MoreGamesButton  MoreGamesCalculator -> MoreGamesScript (hidden by the menu at start)

#include "content/CloseButton.h"
#include "content/Controls.h"
#include "content/Layout.h"
#include "content/Registry.h"
#include "content/core/SceneSprites.h"
#include "content/letters/LettersUiSprites.h"
#include "content/numbers/NumbersScreens.h"
#include "content/numbers/NumbersSprites.h"
#include "content/parents/AddressNoticeLayout.h"
#include "content/parents/CalculatorPanel.h"
#include "content/parents/ParentsPageLayout.h"
#include "content/parents/ParentsSprites.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/QuarnLocalizeAssetWithName.h"
#include "localisation/QuarnLocalizedAsset.h"
#include "numbers/IntroScreen.h"
#include "parents/InitializeSettings.h"
#include "parents/menus/LanguageMenu.h"
#include "parents/menus/MainMenu.h"
#include "services/ads/DynamicAdDownloader.h"
#include "services/ads/MoreGamesScript.h"
#include "ui/LoadingIndicator.h"
#include "ui/gate/ParentalCalculator.h"

#include <array>

namespace {

using content::Anchor;
using content::Place;
using content::PlaceAnchored;

// Builds the splash screen and the main menu as object trees and registers both builders under
// their screen numbers. Components find each other through pointers that the builders fill in, so
// an object has to exist before its address is handed on. Main menu data flows one way: captions
// and the intro screen are stored in the menu component first, and the language menu then copies
// them from there. A guarded button does nothing but open its gate, and the gate is also stored in
// the component that owns the action behind it. Objects built later on the canvas lie over earlier
// ones, which puts the gates above the menus.
struct MenuLanguage {
    const char* code;
    const char* name;  // in the language itself, so a parent finds their own
};
// The order here is the order of the buttons from left to right. The code becomes part of the
// button's object name, such as LanguageFI, and is also what the language change receives.
constexpr std::array<MenuLanguage, 4> kLanguages{{{"EN", "English"}, {"FI", "Suomi"}, {"RU", "Русский"}, {"JA", "日本語"}}};

// Adds no listener: the caller connects the returned button, and reaches its object through it
// when a caption or a menu field needs that.
engine::Button& PictureButton(engine::Engine& engine, engine::GameObject& parent, std::string name, Anchor anchor,
                              engine::Vec2 inset, engine::Vec2 size, const engine::Sprite* sprite) {
    auto& object = PlaceAnchored(engine, parent, std::move(name), anchor, inset, size);
    object.AddComponent<engine::Image>().sprite = sprite;
    return object.AddComponent<engine::Button>();
}

// Places the caption relative to the button's own height. For a button 150 high the centre is at
// -75 - 30 = -105, so the 56 high label starts 2 units under the picture. The text is left for the
// menu component that gets the label.
engine::Text& CaptionBelow(engine::Engine& engine, engine::GameObject& button, std::string name) {
    const auto size = button.transform().size;
    // Narrower than the gap to the screen edge beside the corner buttons.
    auto& label = content::ParentsLabel(engine, button, std::move(name), {0, -size.y / 2 - 30}, {240, 56}, 34);
    label.bold = true;
    return label;
}

// A tap only asks the question; the guarded action is not connected here, so the caller must also
// store the gate where that action is handled. A tap after the gate is destroyed does nothing.
void Guard(engine::Button& button, ui::ParentalCalculator& gate) {
    button.onClick.AddPersistentListener([g = engine::Ref(gate)] { if (g) g->CreateQuestion(); }, &gate);
}

// Spinner, paw and advertisement frame are built inactive and handed to the downloader, which
// receives their addresses in order to control them.
void BuildSplashScreen(engine::Engine& engine) {
    auto& canvas = engine.CreateObject("Canvas");
    canvas.SetTag("Canvas");
    content::AddScreenCanvas(canvas);
    auto& splash = Place(engine, canvas, "Splash", {0, 0}, content::ScreenSize(engine));
    splash.AddComponent<engine::Image>().color = content::kMenuSkyColour;
    content::AddMenuScene(engine, splash);
    splash.AddComponent<parents::InitializeSettings>();

    auto& spinner = Place(engine, splash, "Spinner", {0, -80}, {200, 200});
    auto& ring = spinner.AddComponent<engine::Image>();
    ring.sprite = content::ParentsSprite(engine, "Ring");
    ring.color = {1, 1, 1, 0.9f};
    // Filling 0.7 of the circle draws 252 degrees and leaves a gap of 108. A closed ring would
    // look the same at every angle, so its turning could not be seen.
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.fillAmount = 0.7f;
    spinner.AddComponent<ui::LoadingIndicator>().SpinSpeed = -240;
    spinner.SetActive(false);

    auto& paw = Place(engine, splash, "LoadingPaw", {0, -80}, {240, 280});
    paw.AddComponent<engine::Image>().sprite = content::SceneSprite(engine, "Tobbu");
    paw.SetActive(false);

    // The picture is a child 40 units smaller each way, so 20 units of the border's colour frame
    // it on each side. The button sits on the border, which makes the frame tappable too, and
    // switching the border off takes picture and button with it.
    auto& border = Place(engine, splash, "AdBorder", {0, 120}, {760, 460});
    auto& borderImage = border.AddComponent<engine::Image>();
    borderImage.color = {1, 0.85f, 0.3f, 1};
    auto& adImage = Place(engine, border, "AdImage", {0, 0}, {720, 420}).AddComponent<engine::Image>();
    adImage.preserveAspect = true;
    auto& adButton = border.AddComponent<engine::Button>();
    border.SetActive(false);

    auto& ads = splash.AddComponent<services::DynamicAdDownloader>();
    ads._spinner = &spinner;
    ads._loadingPaw = &paw;
    ads._adBorder = &borderImage;
    ads._adImage = &adImage;
    ads.downloadAdAtStart = true;
    // The gate is a child of the canvas, not of the border, so it does not depend on the border
    // being active, and being built after the splash it lies over it.
    auto& gate = content::BuildCalculatorPanel<ui::ParentalCalculator>(engine, canvas, "AdCalculator");
    ads._adButtonCalculator = &gate;
    Guard(adButton, gate);
}

// The flag button shows the language chosen last.
void BuildLanguageMenu(engine::Engine& engine, engine::GameObject& canvas, parents::MainMenu& menu,
                       engine::GameObject& flag) {
    // Far larger than the screen, so the dimming reaches past the edges on wide and tall shapes
    // and touches beside the card do not get to the menu below.
    auto& panel = Place(engine, canvas, "LanguageMenu", {0, 0}, {6000, 3000});
    panel.AddComponent<engine::Image>().color = {0.05f, 0.05f, 0.12f, 0.6f};
    auto& card = Place(engine, panel, "Card", {0, 0}, {1400, 420});
    content::AddControlImage(engine, card, content::ControlShape::Panel, content::kParentsPaper);
    auto& languages = panel.AddComponent<parents::LanguageMenu>();
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const auto& language = kLanguages[i];
        // Centres are at -480, -160, 160 and 480, leaving 20 units between buttons 300 wide. The
        // row ends at 630, inside the card's edge at 700; a fifth entry would be centred at 800,
        // outside the card, so adding a language means changing this spacing.
        auto& button = content::ParentsCardButton(engine, card, std::string("Language") + language.code, "Name",
                                                  {-480.0f + 320.0f * static_cast<float>(i), 0}, {300, 120},
                                                  {0.80f, 0.74f, 0.96f, 1});
        // The lookup is used without a null check, so the name must stay the same as the label
        // name passed to the button's builder above.
        button.gameObject().FindDeep("Name")->GetComponent<engine::Text>()->text = language.name;
        button.onClick.AddPersistentListener(
            [l = engine::Ref(languages), f = engine::Ref(flag), code = std::string(language.code)] {
                if (!l) return;
                // The language changes before the flag is localised, so that the flag is picked
                // for the new language. If the flag object is gone, only the picture update is
                // skipped.
                l->ChangeLanguage(code);
                if (f) localisation::QuarnLocalizeAssetWithName::LocalizeAsset(f.get(), "Flag_EN");
            },
            &languages);
    }
    // 60 units in from the card's right and top edges, which are at 700 and 210.
    content::AddCloseButton(engine, card, "Close", {640, 150}).onClick.AddPersistentListener(
        [l = engine::Ref(languages)] { if (l) l->ChangeActiveState(false); }, &languages);
    // These are copies of the menu's pointers as they stand now, so the captions and the intro
    // screen must be stored in the menu before this function is called. A field set later would
    // not reach the language menu.
    languages._introScreen = menu._introScreen;
    languages._parentsButtonLabel = menu._parentsButtonLabel;
    languages._moreGamesButtonLabel = menu._moreGamesButtonLabel;
    menu._languageMenu = &languages;
    // Hidden until it is opened through the pointer just stored in the menu.
    panel.SetActive(false);
}

void BuildNumbersMenuScreen(engine::Engine& engine) {
    auto& canvas = engine.CreateObject("Canvas");
    canvas.SetTag("Canvas");
    content::AddScreenCanvas(canvas);

    auto& menuObject = Place(engine, canvas, "MainMenu", {0, 0}, content::ScreenSize(engine));
    // The visible content has its own object under the one that carries the menu component, sound
    // and more-games script. The content can therefore be switched off while those stay active.
    auto& objects = Place(engine, menuObject, "MainMenuObjects", {0, 0}, content::ScreenSize(engine));
    // A backdrop that takes the touches the menu's buttons do not, under the scenery.
    objects.AddComponent<engine::Image>().color = content::kMenuSkyColour;
    content::AddMenuScene(engine, objects);
    auto& menu = menuObject.AddComponent<parents::MainMenu>();
    auto& startSound = menuObject.AddComponent<engine::AudioSource>();
    startSound.playOnAwake = false;  // the play button's sound, on its tap only
    // The clip itself, as a layout names one: the round driver that this screen may create
    // wakes (and fills its sound tables) only once the whole screen exists.
    startSound.SetClip(engine.resources().LoadClip("Audio/Numberloop/SFX/playTap"));
    menu._startButtonAudioSource = &startSound;

    auto& titleObject = Place(engine, objects, "FullTitle", {0, 300}, {1300, 220});
    auto& title = titleObject.AddComponent<engine::Text>();
    title.fontSize = 130;
    title.bold = true;
    title.color = {0.15f, 0.15f, 0.3f, 1};
    title.raycastTarget = false;
    title.text = engine.localization().Get("NUMBERLOOP_TITLE", "Numberloop");
    menu._fullTitle = &titleObject;
    auto& tobbu = Place(engine, objects, "Tobbu", {-520, -160}, {300, 380}).AddComponent<engine::Image>();
    tobbu.sprite = content::SceneSprite(engine, "Tobbu");
    tobbu.raycastTarget = false;

    auto& play = Place(engine, objects, "PlayButton", {0, -160}, {360, 360});
    play.AddComponent<engine::Image>().sprite = content::NumbersUiSprite(engine, "Play");
    play.AddComponent<engine::Button>().onClick.AddPersistentListener(
        [m = engine::Ref(menu)] { if (m) m->StartGame(); }, &menu);

    const auto* musicOn = content::LettersUiSprite(engine, "MusicOn");
    // Both music buttons share one place and one listener, and the menu gets both so that it can
    // show the one that fits. The picture tells the present state, not the action: the button that
    // mutes shows the music as on.
    auto& mute = PictureButton(engine, objects, "MuteMusicButton", Anchor::BottomRight, {40, 40}, {150, 150}, musicOn);
    auto& unmute = PictureButton(engine, objects, "UnmuteMusicButton", Anchor::BottomRight, {40, 40}, {150, 150},
                                 content::LettersUiSprite(engine, "MusicOff"));
    for (auto* button : {&mute, &unmute})
        button->onClick.AddPersistentListener([m = engine::Ref(menu)] { if (m) m->ToggleMusic(); }, &menu);
    menu._muteMusicButton = &mute;
    menu._unmuteMusicButton = &unmute;

    // The flag starts with the English picture; the object is passed to the language menu further
    // down, which updates it after a choice.
    auto& flag = PictureButton(engine, objects, "FlagButton", Anchor::BottomLeft, {40, 40}, {180, 120},
                               content::ParentsSprite(engine, "Flag_EN"));
    flag.gameObject().AddComponent<localisation::QuarnLocalizedAsset>().localizeTarget = &flag.gameObject();
    auto& parentsButton = PictureButton(engine, objects, "ParentsButton", Anchor::TopRight, {60, 40}, {150, 150},
                                        content::ParentsSprite(engine, "Parents"));
    menu._parentsButtonLabel = &CaptionBelow(engine, parentsButton.gameObject(), "ParentsLabel");
    auto& progress = PictureButton(engine, objects, "ProgressButton", Anchor::TopLeft, {60, 40}, {150, 150},
                                   content::ParentsSprite(engine, "Progress"));
    menu._progressTrackerButton = &progress.gameObject();
    auto& moreGames = PictureButton(engine, objects, "MoreGamesButton", Anchor::TopRight, {260, 40}, {150, 150},
                                    content::ParentsSprite(engine, "MoreGames"));
    menu._moreGamesButtonLabel = &CaptionBelow(engine, moreGames.gameObject(), "MoreGamesLabel");
    menu._moreGamesButton = &moreGames.gameObject();

    auto& moreGamesScript = menuObject.AddComponent<services::MoreGamesScript>();
    menu._moreGamesScript = &moreGamesScript;

    menu._mainMenuObjects = &objects;
    // The intro is built after the menu's content, so it lies over it, and it receives that
    // content's address to be able to bring it back. It must come before the language menu, which
    // copies this pointer.
    menu._introScreen = &content::BuildIntroScreen(engine, canvas, &objects);
    BuildLanguageMenu(engine, canvas, menu, flag.gameObject());

    // Builds one separate gate for each button. The return type is spelled out because a plain
    // lambda would return the calculator by value, and the menu needs the address of the one in
    // the scene.
    auto gate = [&](const char* name, engine::Button& guarded) -> ui::ParentalCalculator& {
        auto& calculator = content::BuildCalculatorPanel<ui::ParentalCalculator>(engine, canvas, name);
        Guard(guarded, calculator);
        return calculator;
    };
    // The button passed here and the field on the left must belong together. A swapped pair would
    // open one gate from the button while the menu knows that gate as another button's.
    menu._flagButtonCalculator = &gate("FlagCalculator", flag);
    menu._parentsButtonCalculator = &gate("ParentsCalculator", parentsButton);
    menu._progressTrackerButtonCalculator = &gate("ProgressTrackerCalculator", progress);
    menu._moreGamesButtonCalculator = &gate("MoreGamesCalculator", moreGames);
    // Built last on the canvas, so the notice lies over the menus and the gates.
    content::BuildAddressNotice(engine, canvas);
}

// Constructing these constants at program start only hands over the builder functions; no screen
// is built by the registration itself.
const content::ScreenRegistration splash("numbers", 0, BuildSplashScreen);
const content::ScreenRegistration menu("numbers", 1, BuildNumbersMenuScreen);

}  // namespace
