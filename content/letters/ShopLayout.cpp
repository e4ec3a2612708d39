// Tasks/Shop: the last stop of every round. The shop front with six gifts on two shelves, each
// with its price; the shop window over them that slides up when the shop opens
// ("ShopWindowSlideOffAnimation"); the hint: a hand ("ExampleGift") that drags from the first
// gift to the train along a dotted line ("ShopExampleDragAnimation"); the touch blocker.
// The shop stands in the middle of the screen when the train is at it, so the hint aims at the
// gift seats of the train (content/core/Train.cpp) in canvas coordinates. The gifts' ghosts
// are in their own layer, which the shop lifts over the train when it opens.

#include "content/Controls.h"
#include "content/Registry.h"
#include "content/core/Train.h"
#include "content/letters/RoundEndSprites.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "core/Draggable.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "letters/Shop.h"
#include "letters/ShopItem.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <numbers>

namespace {

using engine::AnimatedProperty;
using engine::ConditionMode;
using engine::ParameterType;
using engine::Vec2;

constexpr float kGiftSize = 190;
struct Stock {
    Vec2 position;
    int price;
};
// The shop stands right of the middle, its awning below the pause button's corner at 16:9.
constexpr Vec2 kShopCentre{260, 0};
constexpr std::array<Stock, 6> kStock{{
    {{-40, 150}, 10}, {{260, 150}, 15}, {{560, 150}, 20},
    {{-40, -150}, 30}, {{260, -150}, 45}, {{560, -150}, 60},
}};
constexpr float kWindowSlide = 1.5f;
constexpr float kHintLength = 2.4f;

// Closed until "WindowSlideOffTrigger"; the slid-off window stays out of sight.
std::shared_ptr<const engine::AnimatorController> WindowController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "ShopWindow";
    c->parameters = {{"WindowSlideOffTrigger", ParameterType::Trigger, 0}};
    c->states = {
        {"Closed", {"ShopWindowClosed", 0, false, {}, {}}, 1},
        {"SlideOff",
         {"ShopWindowSlideOffAnimation", kWindowSlide, false,
          {{AnimatedProperty::OffsetY, {{0, 0}, {0.3f, -30}, {kWindowSlide, 1100}}}}, {}},
         1},
    };
    c->transitions = {{"Closed", "SlideOff", {{"WindowSlideOffTrigger", ConditionMode::If, 0}}, false, false}};
    return c;
}

// Invisible at rest; "ShowExampleTrigger" plays one drag from the gift to the train and back to
// rest; "ToDefaultTrigger" breaks it off.
std::shared_ptr<const engine::AnimatorController> ExampleController(Vec2 travel) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "ExampleGift";
    c->parameters = {{"ShowExampleTrigger", ParameterType::Trigger, 0}, {"ToDefaultTrigger", ParameterType::Trigger, 0}};
    c->states = {
        {"Default", {"ExampleHidden", 0, false, {{AnimatedProperty::Alpha, {{0, 0}}}}, {}}, 1},
        {"Drag",
         {"ShopExampleDragAnimation", kHintLength, false,
          {{AnimatedProperty::Alpha, {{0, 0}, {0.3f, 1}, {2.0f, 1}, {kHintLength, 0}}},
           {AnimatedProperty::OffsetX, {{0, 0}, {0.5f, 0}, {1.9f, travel.x}}},
           {AnimatedProperty::OffsetY, {{0, 0}, {0.5f, 0}, {1.9f, travel.y}}},
           {AnimatedProperty::Scale, {{0, 1}, {0.4f, 0.85f}, {1.9f, 0.85f}, {2.1f, 1}}}},
          {}},
         1},
    };
    c->transitions = {
        {"", "Default", {{"ToDefaultTrigger", ConditionMode::If, 0}}, false, false},
        {"Default", "Drag", {{"ShowExampleTrigger", ConditionMode::If, 0}}, false, false},
        {"Drag", "Default", {}, true, false},
    };
    return c;
}

engine::Image& Panel(engine::Engine& engine, engine::GameObject& parent, std::string name, Vec2 position, Vec2 size,
                     engine::Color colour, std::string_view sprite = {}) {
    auto& image = content::tasks::Object(engine, parent, std::move(name), position, size).AddComponent<engine::Image>();
    image.color = colour;
    if (!sprite.empty()) image.sprite = content::RoundEndSprite(engine, sprite);
    image.raycastTarget = false;
    return image;
}

letters::ShopItem& Gift(engine::Engine& engine, engine::GameObject& shelf, engine::GameObject& ghosts, int index,
                        const Stock& stock) {
    const auto name = fmt::format("Gift{}", index);
    auto& ghost = content::tasks::Object(engine, ghosts, name + "Ghost", stock.position, {kGiftSize, kGiftSize});
    auto& ghostImage = ghost.AddComponent<engine::Image>();
    ghostImage.preserveAspect = true;
    ghostImage.raycastTarget = false;
    ghost.SetActive(false);

    auto& object = content::tasks::Object(engine, shelf, name, stock.position, {kGiftSize, kGiftSize});
    object.AddComponent<engine::Image>().preserveAspect = true;
    auto& drag = object.AddComponent<core::Draggable>();
    drag.SetGhost(&ghostImage);  // two shops stand side by side: never look the ghost up by name
    auto& item = object.AddComponent<letters::ShopItem>();
    item.price = stock.price;

    auto& tag = content::ShapeImage(engine, Panel(engine, object, "PriceTag", {0, -125}, {130, 64}, {1, 0.95f, 0.7f, 1}),
                                    content::ControlShape::Field);
    auto& price = content::tasks::Label(engine, tag.gameObject(), "Price", {0, 0}, {120, 56}, 40);
    price.text = std::to_string(stock.price);
    price.bold = true;
    return item;
}

engine::GameObject& BuildShop(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "Shop");
    auto& shop = root.AddComponent<letters::Shop>();

    Panel(engine, root, "ShopFront", kShopCentre, {980, 760}, {0.95f, 0.75f, 0.55f, 1}, "ShopFront");
    Panel(engine, root, "Shelf0", {kShopCentre.x, 35}, {900, 24}, {0.55f, 0.35f, 0.2f, 1});
    Panel(engine, root, "Shelf1", {kShopCentre.x, -265}, {900, 24}, {0.55f, 0.35f, 0.2f, 1});

    auto& shelf = content::tasks::Object(engine, root, "Gifts", {0, 0}, {1920, 1080});
    auto& ghosts = content::tasks::Object(engine, root, "Ghosts", {0, 0}, {1920, 1080});
    for (std::size_t i = 0; i < kStock.size(); ++i)
        shop.shopItems.emplace_back(&Gift(engine, shelf, ghosts, static_cast<int>(i), kStock[i]));
    shop.ghostLayer = &ghosts;

    auto& window = Panel(engine, root, "ShopWindow", kShopCentre, {920, 700}, {0.7f, 0.85f, 1, 1}, "ShopWindow");
    auto& windowAnimator = window.gameObject().AddComponent<engine::Animator>();
    windowAnimator.SetController(WindowController());
    shop.shopWindowAnimator = &windowAnimator;

    // The hint's line, from the first gift to the middle of the train's gift seats.
    const Vec2 from = kStock[0].position;
    const Vec2 target = content::GiftSeatsCentre(engine);
    const Vec2 travel{target.x - from.x, target.y - from.y};
    const float length = std::sqrt(travel.x * travel.x + travel.y * travel.y);
    auto& line = Panel(engine, root, "ExampleLine", {from.x + travel.x / 2, from.y + travel.y / 2}, {length, 14},
                       {1, 1, 1, 0.7f});
    line.transform().localRotation = std::atan2(travel.y, travel.x) * 180 / std::numbers::pi_v<float>;
    line.gameObject().SetActive(false);
    shop.exampleLine = &line.gameObject();

    auto& hand = Panel(engine, root, "ExampleGift", from, {150, 150}, {1, 1, 1, 1}, "ExampleHand");
    hand.gameObject().AddComponent<engine::Animator>().SetController(ExampleController(travel));

    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/Shop", BuildShop);

}  // namespace
