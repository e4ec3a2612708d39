/*
 * Builds the controls laid over a letters game screen: a repeat button at the top left, and a
 * pause button at the top right with its menu. A click reaches its behaviour component through a
 * checked reference, so a press after that component is gone does nothing. The menu's fade is run
 * by an animator that follows the bool "Appear", and the end of the fade-out is reported back by
 * an event.
 */
#include "content/letters/GameScreenControls.h"

#include "content/Layout.h"
#include "content/letters/LettersUiSprites.h"
#include "core/gamescreen/PauseButtonBehavior.h"
#include "core/gamescreen/PauseMenu.h"
#include "core/gamescreen/RepeatButtonBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace content {

using engine::Vec2;

engine::Image& UiPicture(engine::Engine& engine, engine::GameObject& parent, std::string name, Vec2 position, Vec2 size,
                         std::string_view sprite) {
    auto& image = Place(engine, parent, std::move(name), position, size).AddComponent<engine::Image>();
    image.sprite = content::LettersUiSprite(engine, sprite);
    return image;
}

namespace {

engine::Button& PictureButton(engine::Engine& engine, engine::GameObject& parent, std::string name, Vec2 position,
                              Vec2 size, std::string_view sprite) {
    auto& image = UiPicture(engine, parent, std::move(name), position, size, sprite);
    return image.gameObject().AddComponent<engine::Button>();
}

// A picture button at a corner or edge of the screen.
engine::Button& AnchoredButton(engine::Engine& engine, engine::GameObject& parent, std::string name, Anchor anchor,
                               Vec2 inset, Vec2 size, std::string_view sprite) {
    // Anchored turns an inset from the screen's edge into the centre that Place expects, which is
    // why it needs the size too. The pause button, inset {40, 20} and 160 square, gets its centre
    // 120 from the right edge and 100 below the top.
    return PictureButton(engine, parent, std::move(name), content::Anchored(engine, anchor, inset, size), size, sprite);
}

// Hidden -> Appear (bool "Appear" on) -> Disappear (off) -> Hidden; the disappear clip's end
// calls DisappearAnimationEvent.
std::shared_ptr<const engine::AnimatorController> PauseMenuController() {
    using engine::AnimatedProperty;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "PauseMenu";
    controller->parameters.push_back({"Appear", engine::ParameterType::Bool, 0});
    controller->defaultState = "Hidden";
    // A single key at alpha 0 keeps the menu invisible from the start, as this is the default
    // state.
    controller->states.push_back({"Hidden", {"Hidden", 0, false, {{AnimatedProperty::Alpha, {{0, 0}}}}, {}}, 1});
    controller->states.push_back(
        {"Appear", {"PauseMenuAppear", 0.3f, false, {{AnimatedProperty::Alpha, {{0, 0}, {0.3f, 1}}}}, {}}, 1});
    // The event stands at 0.3, where the alpha reaches 0. The clip's length, its last key and the
    // event time belong together: change one and the others must follow. The event name is plain
    // text, so renaming the method it calls won't be caught by the compiler.
    controller->states.push_back({"Disappear",
                                  {"PauseMenuDisappear", 0.3f, false, {{AnimatedProperty::Alpha, {{0, 1}, {0.3f, 0}}}},
                                   {{0.3f, "DisappearAnimationEvent"}}},
                                  1});
    using engine::ConditionMode;
    controller->transitions.push_back({"Hidden", "Appear", {{"Appear", ConditionMode::If, 0}}, false, false});
    // The only way out of Appear leads through Disappear, so closing the menu passes through the
    // clip that carries the event.
    controller->transitions.push_back({"Appear", "Disappear", {{"Appear", ConditionMode::IfNot, 0}}, false, false});
    // Lets the menu be reopened during the fade-out without waiting for Hidden.
    controller->transitions.push_back({"Disappear", "Appear", {{"Appear", ConditionMode::If, 0}}, false, false});
    // Has no condition, so it waits for the clip to run out instead; leaving earlier would cut off
    // the fade and its event.
    controller->transitions.push_back({"Disappear", "Hidden", {}, true, false});
    return controller;
}

core::PauseMenu& BuildPauseMenu(engine::Engine& engine, engine::GameObject& canvas) {
    auto& screen = Place(engine, canvas, "PauseScreen", {0, 0}, content::ScreenSize(engine));
    // The clips animate alpha, and the group applies it to the backdrop, panel and buttons
    // together. It shares one object with the animator and with PauseMenu.
    screen.AddComponent<engine::CanvasGroup>();
    auto& menu = screen.AddComponent<core::PauseMenu>();
    screen.AddComponent<engine::Animator>().SetController(PauseMenuController());

    // The backdrop dims the task and swallows its touches.
    auto& backdrop = Place(engine, screen, "BG", {0, 0}, content::ScreenSize(engine));
    backdrop.AddComponent<engine::Image>().color = {0.02f, 0.03f, 0.1f, 0.72f};
    // Only the backdrop and the panel start inactive; the screen object stays active so that its
    // menu and animator can run. Alpha 0 alone would hide the backdrop but not take it out of the
    // way of touches.
    backdrop.SetActive(false);

    auto& panel = UiPicture(engine, screen, "PauseImage", {0, 60}, {900, 640}, "Paused").gameObject();
    panel.SetActive(false);
    // The buttons stand in the panel's lower part, below the middle where its picture's title is,
    // each with its name under it, so a grown-up reads what the icon does; buttons and names lie
    // between the shop's rows of price tags, which the dimmed shop still shows.
    const auto& localization = engine.localization();
    auto& title = Place(engine, panel, "PausedText", {0, 230}, {800, 120}).AddComponent<engine::Text>();
    title.text = localization.Get("PAUSED", "Letterloop");
    title.fontSize = 80;
    title.bold = true;
    title.color = {0.55f, 0.3f, 0.05f, 1};  // dark on the panel's pale yellow band
    title.raycastTarget = false;

    // One row per button. The x is measured from the panel's middle, and the member pointer lets
    // one loop wire all the buttons.
    struct Choice {
        const char* name;
        const char* sprite;
        const char* labelKey;
        float x;
        void (core::PauseMenu::*behavior)();
    };
    const Choice choices[] = {
        {"ContinueButton", "Continue", "PAUSE_CONTINUE", -260, &core::PauseMenu::ContinueButtonBehavior},
        {"HomeButton", "Home", "PAUSE_HOME", 0, &core::PauseMenu::HomeButtonBehavior},
        {"MusicButton", "MusicOn", "PAUSE_MUSIC", 260, &core::PauseMenu::MusicButtonBehavior},
    };
    for (const auto& choice : choices) {
        // With the panel reaching 320 below its middle, the button spans -68 to -248 and its name
        // -260 to -304, leaving 12 between them and 16 under the name. Names are 250 wide at a
        // spacing of 260, so a wider one would run into its neighbour.
        auto& button = PictureButton(engine, panel, choice.name, {choice.x, -158}, {180, 180}, choice.sprite);
        // The member pointer is copied into the handler, because the table is a local that is gone
        // by the time of a click.
        button.onClick.AddPersistentListener(
            [m = engine::Ref(menu), behavior = choice.behavior] {
                if (m) (m.get()->*behavior)();
            },
            &menu);
        auto& label = Place(engine, panel, std::string(choice.name) + "Label", {choice.x, -282}, {250, 44})
                          .AddComponent<engine::Text>();
        label.text = localization.Get(choice.labelKey, "Letterloop");
        label.fontSize = 38;
        label.bold = true;
        label.color = {0.35f, 0.2f, 0.05f, 1};
        label.raycastTarget = false;
    }

    // The table above already gives the button "MusicOn" as its first picture; keep the name there
    // and here the same.
    menu.musicButtonOnSprite = content::LettersUiSprite(engine, "MusicOn");
    menu.musicButtonOffSprite = content::LettersUiSprite(engine, "MusicOff");
    return menu;
}

}  // namespace

core::RepeatButtonBehavior& BuildRepeatButton(engine::Engine& engine, engine::GameObject& canvas) {
    auto& repeat = AnchoredButton(engine, canvas, "RepeatButton", Anchor::TopLeft, {50, 200}, {180, 180}, "Repeat");
    auto& behavior = repeat.gameObject().AddComponent<core::RepeatButtonBehavior>();
    repeat.onClick.AddPersistentListener([b = engine::Ref(behavior)] { if (b) b->OnButtonPress(); }, &behavior);
    return behavior;
}

// The menu is built after the button, so its backdrop is drawn over the button too. Controls added
// to the canvas after this call would lie over the menu.
core::PauseMenu& BuildPauseControls(engine::Engine& engine, engine::GameObject& canvas) {
    auto& pause = AnchoredButton(engine, canvas, "PauseButton", Anchor::TopRight, {40, 20}, {160, 160}, "Pause");
    auto& click = pause.gameObject().AddComponent<engine::AudioSource>();
    // Keeps the source silent until it is told to play, rather than starting with the screen.
    click.playOnAwake = false;
    auto& pauseBehavior = pause.gameObject().AddComponent<core::PauseButtonBehavior>();
    pause.onClick.AddPersistentListener([b = engine::Ref(pauseBehavior)] { if (b) b->OnButtonPress(); }, &pauseBehavior);
    auto& menu = BuildPauseMenu(engine, canvas);
    // Can only be set now that the menu exists, and has to be in place before the first press.
    pauseBehavior.pauseMenu = &menu;
    return menu;
}

}  // namespace content
