// The demo build: one screen with a title, a button that counts its taps and a picture card that
// can be dragged into a basket, enough to see the window, the input path (taps, drags, drops),
// the drawing of texts and placeholders and the voice work.

#include "content/Layout.h"
#include "content/Registry.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace {

// Follows the finger while dragged and goes back home when let go; while it moves it lets the
// pointer through, so the drop reaches what lies under it.
class DemoCard : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData&) override {
        home_ = transform().localPosition;
        SetCatchesPointer(false);
    }
    void OnDrag(engine::PointerEventData& eventData) override {
        transform().localPosition.x += eventData.delta.x;
        transform().localPosition.y += eventData.delta.y;
    }
    void OnEndDrag(engine::PointerEventData&) override {
        transform().localPosition = home_;
        SetCatchesPointer(true);
    }

private:
    void SetCatchesPointer(bool catches) {
        if (auto* image = GetComponent<engine::Image>()) image->raycastTarget = catches;
    }
    engine::Vec3 home_{};
};

// Counts the cards dropped into it.
class DemoBasket : public engine::Component, public engine::IDropHandler {
public:
    engine::Ref<engine::Text> label;

    void OnDrop(engine::PointerEventData& eventData) override {
        if (!eventData.pointerDrag || !eventData.pointerDrag->GetComponent<DemoCard>()) return;
        ++drops_;
        if (label) label->text = fmt::format("{}", drops_);
        engine::LogMessage("Demo card dropped in the basket {} times", drops_);
    }

private:
    int drops_ = 0;
};

engine::Text& AddLabel(engine::Engine& engine, engine::GameObject& parent, std::string name, std::string text,
                       int fontSize) {
    auto& object = engine.CreateObject(std::move(name), &parent);
    object.transform().size = {1200, 140};
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    return label;
}

void BuildDemoScreen(engine::Engine& engine) {
    auto& canvasObject = engine.CreateObject("Canvas");
    canvasObject.SetTag("Canvas");
    content::AddScreenCanvas(canvasObject);

    auto& title = AddLabel(engine, canvasObject, "Title", "Hello!", 96);
    title.gameObject().transform().localPosition = {0, 250, 0};

    // A sprite without a picture file: drawn as its placeholder card.
    const auto& atlas = engine.resources().RegisterAtlas("Demo", {"A"}, {220, 220});
    auto& picture = engine.CreateObject("Picture", &canvasObject);
    picture.transform().size = {220, 220};
    picture.transform().localPosition = {-550, 0, 0};
    picture.AddComponent<engine::Image>().sprite = atlas.GetSprite("A");
    picture.AddComponent<DemoCard>();

    auto& basket = engine.CreateObject("Basket", &canvasObject);
    basket.transform().size = {300, 300};
    basket.transform().localPosition = {550, 0, 0};
    basket.AddComponent<engine::Image>().color = {0.95f, 0.75f, 0.3f, 1};
    auto& dropped = AddLabel(engine, basket, "Dropped", "0", 72);
    dropped.gameObject().transform().size = {300, 300};
    dropped.raycastTarget = false;
    basket.AddComponent<DemoBasket>().label = &dropped;

    auto& voice = canvasObject.AddComponent<engine::AudioSource>();
    voice.playOnAwake = false;
    voice.SetClip(engine.resources().LoadClip("Audio/Demo/EN/hello_EN"));
    voice.Play();
    const engine::AudioClip* tapVoice = engine.resources().LoadClip("Audio/Demo/EN/tap_EN");
    const engine::AudioClip* tapSound = engine.resources().LoadClip("Audio/Demo/SFX/tap");

    auto& buttonObject = engine.CreateObject("TapButton", &canvasObject);
    buttonObject.transform().size = {500, 180};
    buttonObject.AddComponent<engine::Image>().color = {0.25f, 0.55f, 0.95f, 1};
    auto& button = buttonObject.AddComponent<engine::Button>();
    auto& caption = AddLabel(engine, buttonObject, "Caption", "Tap me", 64);
    caption.gameObject().transform().size = {500, 180};
    caption.raycastTarget = false;

    auto& counter = AddLabel(engine, canvasObject, "Taps", "0", 72);
    counter.gameObject().transform().localPosition = {0, -250, 0};
    button.onClick.AddListener([taps = 0, label = engine::Ref<engine::Text>(&counter),
                                player = engine::Ref<engine::AudioSource>(&voice), tapVoice, tapSound]() mutable {
        ++taps;
        if (player) {
            player->PlayOneShot(tapSound);
            player->PlayOneShot(tapVoice);
        }
        if (label) label->text = fmt::format("{}", taps);
        engine::LogMessage("Demo button tapped {} times", taps);
    });
}

const content::ScreenRegistration demoScreen("demo", 0, BuildDemoScreen);

}  // namespace
