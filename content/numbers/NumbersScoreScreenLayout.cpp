// The numbers score screen (NumbersScreens.h): a dimmed backdrop that keeps touches from the
// track, a board with the percentage and the praise, three stars that pop in, the character
// giving a thumbs-up, and the continue button.

#include "content/Controls.h"
#include "content/Layout.h"
#include "content/core/SceneSprites.h"
#include "content/letters/RoundEndScreens.h"
#include "content/letters/RoundEndSprites.h"
#include "content/numbers/NumbersScreens.h"
#include "content/numbers/NumbersSprites.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "numbers/NumberloopScoreScreen.h"

#include <fmt/format.h>

#include <memory>

namespace content {
namespace {

using engine::AnimatedProperty;
using engine::Vec2;

// Builds the score screen as a root that carries the component and a separate content object below
// it, so the contents can be hidden while the component's own object stays active. The percentage,
// the star caption, the stars and the character's animator are handed to the component, which
// fills in and plays them. The continue button reports back to the same component. The stars share
// one animation, made on first use by StarController.
engine::Text& Label(engine::Engine& engine, engine::GameObject& parent, std::string name, Vec2 position, Vec2 size,
                    int fontSize) {
    auto& text = Place(engine, parent, std::move(name), position, size).AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.bold = true;
    text.color = {0.2f, 0.15f, 0.4f, 1};
    text.raycastTarget = false;
    return text;
}

// Pops in whenever the star is shown.
std::shared_ptr<const engine::AnimatorController> StarController() {
    // Built once, on the first call, and then shared by all three stars; it can be shared because
    // it is handed out as const.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Star";
        // The star grows from nothing to 1.25 times its size at 0.25 s and settles at full size at
        // 0.4 s, while it turns from -40 degrees to upright. Both tracks end at the clip's length
        // of 0.4, so a change to the length needs new last keys.
        c->states = {{"Pop",
                      {"StarPop", 0.4f, false,
                       {{AnimatedProperty::Scale, {{0, 0}, {0.25f, 1.25f}, {0.4f, 1}}},
                        {AnimatedProperty::Rotation, {{0, -40}, {0.4f, 0}}}},
                       {}},
                      1}};
        return c;
    }();
    return controller;
}

}  // namespace

numbers::NumberloopScoreScreen& BuildNumbersScoreScreen(engine::Engine& engine, engine::GameObject& canvas) {
    auto& root = Place(engine, canvas, "ScoreScreen", {0, 0}, ScreenSize(engine));
    auto& objects = Place(engine, root, "Objects", {0, 0}, ScreenSize(engine));
    objects.AddComponent<engine::Image>().color = {0.1f, 0.3f, 0.35f, 0.85f};  // swallows touches
    auto& screen = root.AddComponent<numbers::NumberloopScoreScreen>();
    screen.objects = &objects;

    // The board is set 150 to the right to make room for the character: it spans -400 to 700, and
    // the character, centred at -650 and 360 wide, ends at -470.
    auto& board = Place(engine, objects, "Board", {150, 60}, {1100, 760});
    AddFramedPanel(engine, board, kFrameColour, {1, 0.97f, 0.85f, 1});
    screen.scorePercent = &Label(engine, board, "ScorePercent", {0, 220}, {700, 200}, 150);
    screen.starLabel = &Label(engine, board, "StarLabel", {0, 60}, {1000, 110}, 80);
    // The stars stand at -300, 0 and 300 and enter the list from left to right, so the first entry
    // is the leftmost star, named Star1.
    for (int i = 0; i < 3; ++i) {
        auto& star = Place(engine, board, fmt::format("Star{}", i + 1), {-300.0f + 300.0f * static_cast<float>(i), -180},
                           {220, 220});
        auto& image = star.AddComponent<engine::Image>();
        image.sprite = NumbersUiSprite(engine, "Star");
        image.raycastTarget = false;
        star.AddComponent<engine::Animator>().SetController(StarController());
        // Each star starts hidden, so its pop is not spent before the score is shown.
        star.SetActive(false);
        screen.stars.emplace_back(&star);
    }

    auto& tobbu = Place(engine, objects, "Tobbu", {-650, -60}, {360, 450});
    auto& tobbuImage = tobbu.AddComponent<engine::Image>();
    tobbuImage.sprite = SceneSprite(engine, "Tobbu");
    tobbuImage.raycastTarget = false;
    auto& animator = tobbu.AddComponent<engine::Animator>();
    animator.SetController(ThumbsUpController());
    screen.tobbuAnimator = &animator;

    // Shares the board's centre at x = 150 and sits just under it: the board ends at 60 - 380 =
    // -320 and the button begins at -430 + 85 = -345.
    auto& next = Place(engine, objects, "ContinueButton", {150, -430}, {260, 170});
    next.AddComponent<engine::Image>().sprite = RoundEndSprite(engine, "Continue");
    next.AddComponent<engine::Button>().onClick.AddPersistentListener(
        [s = engine::Ref(screen)] {
            if (s) s->OnContinueButtonPressed();
        },
        &screen);
    return screen;
}

}  // namespace content
