// The demo build: one screen with a title and a button that counts its taps, enough to see
// the window, the input path and the text drawing work.

#include "content/Registry.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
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

    auto& buttonObject = engine.CreateObject("TapButton", &canvasObject);
    buttonObject.transform().size = {500, 180};
    buttonObject.AddComponent<engine::Image>().color = {0.25f, 0.55f, 0.95f, 1};
    auto& button = buttonObject.AddComponent<engine::Button>();
    auto& caption = AddLabel(engine, buttonObject, "Caption", "Tap me", 64);
    caption.gameObject().transform().size = {500, 180};
    caption.raycastTarget = false;

    auto& counter = AddLabel(engine, canvasObject, "Taps", "0", 72);
    counter.gameObject().transform().localPosition = {0, -250, 0};
    button.onClick.AddListener([taps = 0, label = engine::Ref<engine::Text>(&counter)]() mutable {
        ++taps;
        if (label) label->text = fmt::format("{}", taps);
        engine::LogMessage("Demo button tapped {} times", taps);
    });
}

const content::ScreenRegistration demoScreen("demo", 0, BuildDemoScreen);

}  // namespace
