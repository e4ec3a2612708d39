// The score screen's one layout (ScoreScreenLayout.h); each game gives its look.

#include "content/core/ScoreScreenLayout.h"

#include "content/Controls.h"
#include "content/Layout.h"
#include "content/core/SceneSprites.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace content {
namespace {

using engine::AnimatedProperty;
using engine::ConditionMode;
using engine::ParameterType;
using engine::Vec2;

// Labels ignore raycasts, so text never takes a touch meant for something else.
engine::Text& Label(engine::Engine& engine, engine::GameObject& parent, std::string name, Vec2 position, Vec2 size,
                    int fontSize) {
    auto& text = Place(engine, parent, std::move(name), position, size).AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.bold = true;
    text.color = {0.2f, 0.15f, 0.4f, 1};
    text.raycastTarget = false;
    return text;
}

}  // namespace

// Built once, on the first call, and shared by every score screen; it is const because a change
// would reach them all.
std::shared_ptr<const engine::AnimatorController> ThumbsUpController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "ScoreTobbu";
        c->parameters = {{"ThumbsUpTrigger", ParameterType::Trigger, 0}};
        // Idle loops a 2 second breath that stretches the height by 3%. ThumbsUp plays once: up 60
        // and down again by 0.6 seconds, tilted 10 from 0.3 to 0.9 and upright at 1.2, where the
        // clip ends, so the return to Idle starts from a level pose.
        c->states = {
            {"Idle", {"ScoreTobbuIdle", 2, true, {{AnimatedProperty::ScaleY, {{0, 1}, {1, 1.03f}, {2, 1}}}}, {}}, 1},
            {"ThumbsUp",
             {"ThumbsUp", 1.2f, false,
              {{AnimatedProperty::OffsetY, {{0, 0}, {0.3f, 60}, {0.6f, 0}}},
               {AnimatedProperty::Rotation, {{0, 0}, {0.3f, 10}, {0.9f, 10}, {1.2f, 0}}}},
              {}},
             1},
        };
        // ThumbsUp depends on the trigger, whose name must match the parameter above; the way back
        // to Idle has no condition.
        c->transitions = {{"", "ThumbsUp", {{"ThumbsUpTrigger", ConditionMode::If, 0}}, false, true},
                          {"ThumbsUp", "Idle", {}, true, false}};
        return c;
    }();
    return controller;
}

// The game's addScreen puts its own kind of score screen on the root and returns it as the shared
// base; the rest of this function fills in that base's pointers.
core::RoundScoreScreen& BuildRoundScoreScreen(engine::Engine& engine, engine::GameObject& canvas,
                                              const ScoreScreenLook& look,
                                              core::RoundScoreScreen& (*addScreen)(engine::GameObject& root)) {
    auto& root = Place(engine, canvas, "ScoreScreen", {0, 0}, ScreenSize(engine));
    auto& screen = addScreen(root);
    // The visible parts sit under a child of their own, so they can be hidden while the root,
    // which carries the screen component, stays active.
    auto& objects = Place(engine, root, "Objects", {0, 0}, ScreenSize(engine));
    objects.AddComponent<engine::Image>().color = look.backdrop;  // swallows touches
    screen.objects = &objects;

    auto& board = Place(engine, objects, "Board", {150, 60}, {1100, 760});
    // The face is added before the labels and awards, so they lie on it; with a frame of 14 it
    // measures 1072 x 732 on this board.
    AddFramedPanel(engine, board, kFrameColour, {1, 0.97f, 0.85f, 1});
    screen.scorePercent = &Label(engine, board, "ScorePercent", {0, 220}, {700, 200}, 150);
    screen.awardLabel = &Label(engine, board, fmt::format("{}Label", look.award), {0, 60}, {1000, 110}, 80);
    for (int i = 0; i < 3; ++i) {
        // The awards stand at x = -300, 0 and 300; at 220 wide that leaves gaps of 80. Their names
        // count from 1, and they enter the screen's list from left to right.
        auto& award = Place(engine, board, fmt::format("{}{}", look.award, i + 1),
                            {-300.0f + 300.0f * static_cast<float>(i), -180}, {220, 220});
        auto& image = award.AddComponent<engine::Image>();
        image.sprite = look.awardSprite;
        image.raycastTarget = false;
        award.AddComponent<engine::Animator>().SetController(look.awardAnimation);
        // Optional: a game without extra decoration leaves it empty. It runs while the award is
        // still active, after its image and animator are in place.
        if (look.dressAward) look.dressAward(award);
        award.SetActive(false);
        screen.awards.emplace_back(&award);
    }

    auto& tobbu = Place(engine, objects, "Tobbu", {-650, -60}, {360, 450});
    auto& tobbuImage = tobbu.AddComponent<engine::Image>();
    tobbuImage.sprite = SceneSprite(engine, "Tobbu");
    tobbuImage.raycastTarget = false;
    auto& animator = tobbu.AddComponent<engine::Animator>();
    animator.SetController(ThumbsUpController());
    screen.tobbuAnimator = &animator;

    auto& next = Place(engine, objects, "ContinueButton", {150, -430}, {260, 170});
    next.AddComponent<engine::Image>().sprite = look.continueSprite;
    // The listener holds a Ref and tests it before the call, so a press does nothing once the
    // screen is gone.
    next.AddComponent<engine::Button>().onClick.AddPersistentListener(
        [s = engine::Ref(screen)] {
            if (s) s->OnContinueButtonPressed();
        },
        &screen);

    // Everything starts hidden, the backdrop included, so the finished layout neither covers the
    // game nor takes its touches until the objects are activated.
    objects.SetActive(false);
    return screen;
}

}  // namespace content
