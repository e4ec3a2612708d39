// The success screen of the letters game (see RoundEndScreens.h). Its content holds, in this
// order, the trophy view (praise, trophy, money earned, time played), the gift-giving scene
// (praise, the character with the giraffe and the six gift pictures, centred) and the replay
// button; the screen's own player speaks the praise.

#include "content/Controls.h"
#include "content/Layout.h"
#include "content/core/SceneSprites.h"
#include "content/core/Train.h"
#include "content/letters/RoundEndScreens.h"
#include "content/letters/RoundEndSprites.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "letters/SuccessScreen.h"

#include <fmt/format.h>
#include <memory>

namespace content {
namespace {

using engine::AnimatedProperty;
using engine::ConditionMode;
using engine::ParameterType;
using engine::Vec2;

constexpr engine::Color kBandColour{0.22f, 0.32f, 0.66f, 1};  // a lighter blue than the night sky

engine::Image& Picture(engine::Engine& engine, engine::GameObject& parent, std::string name, Vec2 position, Vec2 size,
                       const engine::Sprite* sprite) {
    auto& image = Place(engine, parent, std::move(name), position, size).AddComponent<engine::Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::Text& Label(engine::Engine& engine, engine::GameObject& parent, std::string name, Vec2 position, int fontSize) {
    auto& text = Place(engine, parent, std::move(name), position, {400, 120}).AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.bold = true;
    text.color = {1, 1, 1, 1};
    text.alignment = engine::TextAlignment::MiddleLeft;
    text.raycastTarget = false;
    return text;
}

// A line of praise across the top of a view, big and bright on the night sky.
engine::Text& PraiseLabel(engine::Engine& engine, engine::GameObject& parent, std::string name, Vec2 position,
                          Vec2 size) {
    auto& text = Place(engine, parent, std::move(name), position, size).AddComponent<engine::Text>();
    text.fontSize = 76;
    text.bold = true;
    text.color = {1, 0.9f, 0.4f, 1};
    text.raycastTarget = false;
    return text;
}

constexpr float kPresentLength = 1.6f;

// "GivePresentTrigger": the character leans over to the giraffe with a gift and back.
std::shared_ptr<const engine::AnimatorController> PresentController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "TobbuGiraffe";
        c->parameters = {{"GivePresentTrigger", ParameterType::Trigger, 0}};
        c->states = {
            {"Idle", {"TobbuGiraffeIdle", 2, true, {{AnimatedProperty::ScaleY, {{0, 1}, {1, 1.02f}, {2, 1}}}}, {}}, 1},
            {"Present",
             {"PresentAnimation", kPresentLength, false,
              {{AnimatedProperty::OffsetX, {{0, 0}, {0.6f, 120}, {1.0f, 120}, {kPresentLength, 0}}},
               {AnimatedProperty::Rotation, {{0, 0}, {0.6f, -12}, {1.0f, -12}, {kPresentLength, 0}}}},
              {}},
             1},
        };
        c->transitions = {{"", "Present", {{"GivePresentTrigger", ConditionMode::If, 0}}, false, true},
                          {"Present", "Idle", {}, true, false}};
        return c;
    }();
    return controller;
}

}  // namespace

letters::SuccessScreen& BuildSuccessScreen(engine::Engine& engine, engine::GameObject& canvas) {
    auto& root = Place(engine, canvas, "SuccessScreen", {0, 0}, ScreenSize(engine));
    auto& screen = root.AddComponent<letters::SuccessScreen>();
    auto& objects = Place(engine, root, "Objects", {0, 0}, ScreenSize(engine));
    // Its own background, opaque: nothing of the last shop shows through; it swallows touches.
    objects.AddComponent<engine::Image>().color = {0.13f, 0.2f, 0.45f, 1};
    const auto screenSize = ScreenSize(engine);
    Picture(engine, objects, "Meadow", {0, -screenSize.y / 2 + 160}, {screenSize.x + 4, 320},
            SceneSprite(engine, "Meadow"))
        .preserveAspect = false;
    screen.objects = &objects;

    auto& trophyView = Place(engine, objects, "Trophy", {0, 0}, {1920, 1080});
    screen.praiseLabel = &PraiseLabel(engine, trophyView, "PraiseLabel", {0, 445}, {1500, 130});
    Picture(engine, trophyView, "TrophyPicture", {0, 90}, {460, 496}, RoundEndSprite(engine, "Trophy"));
    // The round's money and time on a band of their own, clear of the meadow's flowers.
    AddControlImage(engine, Place(engine, trophyView, "ScoreBand", {60, -280}, {1000, 180}), ControlShape::Panel,
                    kBandColour)
        .raycastTarget = false;
    Picture(engine, trophyView, "CoinIcon", {-330, -280}, {110, 110}, RoundEndSprite(engine, "Coin"));
    screen.moneyLabel = &Label(engine, trophyView, "MoneyLabel", {-50, -280}, 80);
    Picture(engine, trophyView, "ClockIcon", {170, -280}, {110, 110}, RoundEndSprite(engine, "Clock"));
    screen.timeLabel = &Label(engine, trophyView, "TimeLabel", {450, -280}, 80);
    screen.trophy = &trophyView;

    auto& win = Place(engine, objects, "WinScreen", {0, 0}, {1920, 1080});
    // Under the gifts, left of the giraffe's head.
    screen.giftsPraiseLabel = &PraiseLabel(engine, win, "GiftsPraiseLabel", {-250, 255}, {1000, 140});
    Picture(engine, win, "Giraffe", {350, -90}, {360, 550}, RoundEndSprite(engine, "Giraffe"));
    auto& tobbu = Picture(engine, win, "Tobbu", {-250, -60}, {300, 380}, SceneSprite(engine, "Tobbu"));
    auto& animator = tobbu.gameObject().AddComponent<engine::Animator>();
    animator.SetController(PresentController());
    screen.tobbuGiraffeAnimator = &animator;
    // The gifts' row lies on a band like the trophy view's money and time, centred at the top.
    AddControlImage(engine, Place(engine, win, "GiftBand", {0, 430}, {1260, 200}), ControlShape::Panel, kBandColour)
        .raycastTarget = false;
    for (int i = 0; i < kGiftSeatCount; ++i) {
        const float x = 200.0f * (static_cast<float>(i) - static_cast<float>(kGiftSeatCount - 1) / 2);
        auto& gift = Picture(engine, win, fmt::format("Gift{}", i + 1), {x, 430}, {150, 150}, nullptr);
        gift.gameObject().SetActive(false);
        screen.gifts.emplace_back(&gift);
    }
    screen.winScreen = &win;
    auto& voice = root.AddComponent<engine::AudioSource>();
    voice.playOnAwake = false;
    screen.voice = &voice;

    auto& replay = Place(engine, objects, "ReplayButton", {780, -420}, {220, 180});
    replay.AddComponent<engine::Image>().sprite = RoundEndSprite(engine, "Replay");
    replay.AddComponent<engine::Button>().onClick.AddPersistentListener(
        [s = engine::Ref(screen)] {
            if (s) s->ReplayButtonBehavior();
        },
        &screen);
    return screen;
}

}  // namespace content
