// The demo build: one screen with a title, a picture and a button that counts its taps, enough
// to see the window, the input path, the drawing of texts and placeholders and the voice work.

#include "content/Registry.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"

#include <fmt/format.h>

namespace {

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
    canvasObject.AddComponent<engine::Canvas>();

    auto& title = AddLabel(engine, canvasObject, "Title", "Hello!", 96);
    title.gameObject().transform().localPosition = {0, 250, 0};

    // A sprite without a picture file: drawn as its placeholder card.
    const auto& atlas = engine.resources().RegisterAtlas("Demo", {"A"}, {220, 220});
    auto& picture = engine.CreateObject("Picture", &canvasObject);
    picture.transform().size = {220, 220};
    picture.transform().localPosition = {-550, 0, 0};
    picture.AddComponent<engine::Image>().sprite = atlas.GetSprite("A");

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
