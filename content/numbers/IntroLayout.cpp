// The intro panel of the numbers menu screen (NumbersScreens.h): "IntroCanvas" with the
// IntroScreen, its content "IntroObjects" (hidden until the menu hands over): the board with the
// character (whose player speaks the story and the level prompt), "IntroText", the play button
// "IntroPlayButton" (IntroScreenButton) in the middle, the level buttons "EasyButton",
// "MediumButton", "HardButton" hidden 350 units below their places until the play button brings
// them in, and "HomeButton" at the top left.

#include "content/Controls.h"
#include "content/Layout.h"
#include "content/core/SceneSprites.h"
#include "content/letters/GameScreenControls.h"
#include "content/numbers/NumbersScreens.h"
#include "content/numbers/NumbersSprites.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "numbers/IntroScreen.h"
#include "numbers/IntroScreenButton.h"

#include <array>

namespace content {
namespace {

using engine::Vec2;

// Builds the intro panel as an object tree and wires its parts together by plain pointers. One
// text and one audio source are shared by the screen component and the play button's component, so
// both work on the same story display and voice. The play button's component also receives the
// three level buttons, which start inactive below their places, while the screen component
// receives their labels and their start calls. The finished screen component is returned so that
// the main menu can keep it.
constexpr float kLevelsY = -230;  // where the level buttons end up, clear of the board

// Leaves the text empty; the caller passes the label on to the component that fills it. Touches
// are switched off because a label lies over its button or board and would otherwise be hit in its
// place.
engine::Text& IntroLabel(engine::Engine& engine, engine::GameObject& parent, std::string name, Vec2 position, Vec2 size,
                         int fontSize) {
    auto& text = Place(engine, parent, std::move(name), position, size).AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.bold = true;
    text.color = {0.15f, 0.15f, 0.3f, 1};
    text.raycastTarget = false;
    return text;
}

}  // namespace

// Siblings added later are drawn over earlier ones, so the scenery comes first, then the board and
// then the buttons. `menuObjects` is stored as it is passed, with no null check here.
numbers::IntroScreen& BuildIntroScreen(engine::Engine& engine, engine::GameObject& canvas, engine::GameObject* menuObjects) {
    auto& root = Place(engine, canvas, "IntroCanvas", {0, 0}, ScreenSize(engine));
    auto& objects = Place(engine, root, "IntroObjects", {0, 0}, ScreenSize(engine));
    objects.AddComponent<engine::Image>().color = kMenuSkyColour;
    AddMenuScene(engine, objects);

    auto& board = Place(engine, objects, "Board", {0, 200}, {1500, 540});
    AddControlImage(engine, board, ControlShape::Panel, {1, 0.97f, 0.85f, 1});
    auto& tobbu = Place(engine, board, "Tobbu", {-560, 0}, {300, 380});
    auto& tobbuImage = tobbu.AddComponent<engine::Image>();
    tobbuImage.sprite = SceneSprite(engine, "Tobbu");
    tobbuImage.raycastTarget = false;
    auto& voice = tobbu.AddComponent<engine::AudioSource>();
    voice.playOnAwake = false;
    // The text spans x = -375 to 675 on the board and the character ends at x = -410, which leaves
    // 35 units between them. Widening either one uses up that gap.
    auto& text = IntroLabel(engine, board, "IntroText", {150, 0}, {1050, 440}, 52);

    // The button stands where the middle level button ends up. Its top is at -230 + 150 = -80,
    // just under the board's lower edge at 200 - 270 = -70.
    auto& play = Place(engine, objects, "IntroPlayButton", {0, kLevelsY}, {300, 300});
    play.AddComponent<engine::Image>().sprite = NumbersUiSprite(engine, "Play");
    play.AddComponent<engine::Button>();
    auto& slide = play.AddComponent<numbers::IntroScreenButton>();
    slide.introText = &text;
    slide.audio = &voice;

    auto& intro = root.AddComponent<numbers::IntroScreen>();
    intro.mainMenuObjects = menuObjects;
    intro.objects = &objects;
    intro.introText = &text;
    intro.tobbuAudioSource = &voice;

    struct Level {
        const char* name;
        const char* sprite;
        float x;
        void (numbers::IntroScreen::*start)();
    };
    // The sign of x also decides, in the loop below, which fields a button fills, so the middle
    // entry must keep x at exactly 0.
    const std::array<Level, 3> levels{{{"EasyButton", "Easy", -520, &numbers::IntroScreen::StartGameEasy},
                                       {"MediumButton", "Medium", 0, &numbers::IntroScreen::StartGameMedium},
                                       {"HardButton", "Hard", 520, &numbers::IntroScreen::StartGameHard}}};
    for (const auto& level : levels) {
        // With a slide of 350 the start is y = -230 - 350 = -580. On a screen 1080 units high, the
        // top of the 260 high picture would still show at -450, so the button is made inactive as
        // well.
        auto& image = UiPicture(engine, objects, level.name, {level.x, kLevelsY - numbers::IntroScreenButton::kSlide}, {380, 260},
                                level.sprite);
        image.gameObject().SetActive(false);
        auto& button = image.gameObject().AddComponent<engine::Button>();
        button.onClick.AddPersistentListener(
            [i = engine::Ref(intro), start = level.start] {
                if (i) ((*i).*start)();
            },
            &intro);
        auto& label = IntroLabel(engine, image.gameObject(), "Label", {0, -100}, {380, 70}, 48);
        // The easy button hands the screen only its label, while medium and hard also hand over
        // their button and picture.
        if (level.x < 0) {
            slide.easy = &image.gameObject();
            intro.easyButtonLabel = &label;
        } else if (level.x == 0) {
            slide.med = &image.gameObject();
            intro.mediumButton = &button;
            intro.mediumButtonImage = &image;
            intro.MediumButtonLabel = &label;
        } else {
            slide.hard = &image.gameObject();
            intro.hardButton = &button;
            intro.hardButtonImage = &image;
            intro.HardButtonLabel = &label;
        }
    }

    auto& home = UiPicture(engine, objects, "HomeButton", Anchored(engine, Anchor::TopLeft, {40, 40}, {170, 170}), {170, 170},
                           "Home");
    auto& homeButton = home.gameObject().AddComponent<engine::Button>();
    homeButton.onClick.AddPersistentListener(
        [i = engine::Ref(intro)] {
            if (i) i->BackToMainMenu();
        },
        &intro);
    intro.homeButton = &homeButton;
    return intro;
}

}  // namespace content
