// Screen 1 of the letters build: the game screen. Scenery, task holder and train from the
// shared scene builders; the money display, the repeat and pause buttons, the pause menu, the
// wrong-answer picture, the score and success panels, and the reference holder that hands all
// of it to GameManager when the screen starts.

#include "content/Layout.h"
#include "content/Registry.h"
#include "content/core/Landscape.h"
#include "content/core/Train.h"
#include "content/letters/LettersUiSprites.h"
#include "content/letters/RoundEndScreens.h"
#include "core/BackgroundMover.h"
#include "core/TobbuTrainHolder.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "letters/MoneyHolder.h"
#include "letters/PauseButtonBehavior.h"
#include "letters/PauseMenu.h"
#include "letters/ReferenceHolder.h"
#include "letters/RepeatButtonBehavior.h"
#include "letters/ScoreScreen.h"
#include "letters/SuccessScreen.h"

#include <memory>
#include <string>

namespace {

using content::Anchor;
using content::Place;
using content::PlaceAnchored;

using engine::Vec2;

engine::Image& Picture(engine::Engine& engine, engine::GameObject& parent, std::string name, Vec2 position, Vec2 size,
                       std::string_view sprite) {
    auto& image = Place(engine, parent, std::move(name), position, size).AddComponent<engine::Image>();
    image.sprite = content::LettersUiSprite(engine, sprite);
    return image;
}

engine::Button& PictureButton(engine::Engine& engine, engine::GameObject& parent, std::string name, Vec2 position,
                              Vec2 size, std::string_view sprite) {
    auto& image = Picture(engine, parent, std::move(name), position, size, sprite);
    return image.gameObject().AddComponent<engine::Button>();
}

// A picture button at a corner or edge of the screen.
engine::Button& AnchoredButton(engine::Engine& engine, engine::GameObject& parent, std::string name, Anchor anchor,
                               Vec2 inset, Vec2 size, std::string_view sprite) {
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
    controller->states.push_back({"Hidden", {"Hidden", 0, false, {{AnimatedProperty::Alpha, {{0, 0}}}}, {}}, 1});
    controller->states.push_back(
        {"Appear", {"PauseMenuAppear", 0.3f, false, {{AnimatedProperty::Alpha, {{0, 0}, {0.3f, 1}}}}, {}}, 1});
    controller->states.push_back({"Disappear",
                                  {"PauseMenuDisappear", 0.3f, false, {{AnimatedProperty::Alpha, {{0, 1}, {0.3f, 0}}}},
                                   {{0.3f, "DisappearAnimationEvent"}}},
                                  1});
    using engine::ConditionMode;
    controller->transitions.push_back({"Hidden", "Appear", {{"Appear", ConditionMode::If, 0}}, false, false});
    controller->transitions.push_back({"Appear", "Disappear", {{"Appear", ConditionMode::IfNot, 0}}, false, false});
    controller->transitions.push_back({"Disappear", "Appear", {{"Appear", ConditionMode::If, 0}}, false, false});
    controller->transitions.push_back({"Disappear", "Hidden", {}, true, false});
    return controller;
}

letters::PauseMenu& BuildPauseMenu(engine::Engine& engine, engine::GameObject& canvas) {
    auto& screen = Place(engine, canvas, "PauseScreen", {0, 0}, content::ScreenSize(engine));
    screen.AddComponent<engine::CanvasGroup>();
    auto& menu = screen.AddComponent<letters::PauseMenu>();
    screen.AddComponent<engine::Animator>().SetController(PauseMenuController());

    // The backdrop dims the task and swallows its touches.
    auto& backdrop = Place(engine, screen, "BG", {0, 0}, content::ScreenSize(engine));
    backdrop.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    backdrop.SetActive(false);

    auto& panel = Picture(engine, screen, "PauseImage", {0, 60}, {900, 640}, "Paused").gameObject();
    panel.SetActive(false);
    // The buttons stand in the panel's lower part, below the middle where its picture's title is.
    auto& title = Place(engine, panel, "PausedText", {0, 230}, {800, 120}).AddComponent<engine::Text>();
    title.text = "II";
    title.fontSize = 96;
    title.raycastTarget = false;

    auto& resume = PictureButton(engine, panel, "ContinueButton", {-260, -190}, {220, 220}, "Continue");
    resume.onClick.AddPersistentListener([m = engine::Ref(menu)] { if (m) m->ContinueButtonBehavior(); }, &menu);
    auto& home = PictureButton(engine, panel, "HomeButton", {0, -190}, {220, 220}, "Home");
    home.onClick.AddPersistentListener([m = engine::Ref(menu)] { if (m) m->HomeButtonBehavior(); }, &menu);
    auto& music = PictureButton(engine, panel, "MusicButton", {260, -190}, {220, 220}, "MusicOn");
    music.onClick.AddPersistentListener([m = engine::Ref(menu)] { if (m) m->MusicButtonBehavior(); }, &menu);

    menu.musicButtonOnSprite = content::LettersUiSprite(engine, "MusicOn");
    menu.musicButtonOffSprite = content::LettersUiSprite(engine, "MusicOff");
    return menu;
}

void BuildLettersGameScreen(engine::Engine& engine) {
    auto& canvasObject = engine.CreateObject("Canvas");
    canvasObject.SetTag("Canvas");
    auto& canvas = content::AddScreenCanvas(canvasObject);

    auto& landscape = content::BuildLandscape(engine, &canvasObject);
    auto* track = canvasObject.child(static_cast<std::size_t>(landscape.siblingIndex() + 1));
    auto& taskHolder = Place(engine, canvasObject, "TaskHolder", {0, 0}, content::kPlayArea);
    auto& train = content::BuildTrain(engine, &canvasObject);
    content::AddGiftHolders(*train.GetComponent<core::TobbuTrainHolder>());

    auto& money = PlaceAnchored(engine, canvasObject, "MoneyHolder", Anchor::TopLeft, {40, 50}, {320, 120});
    auto& moneyHolder = money.AddComponent<letters::MoneyHolder>();
    Picture(engine, money, "Coin", {-100, 0}, {110, 110}, "Coin").raycastTarget = false;
    auto& moneyLabel = Place(engine, money, "MoneyText", {60, 0}, {190, 110}).AddComponent<engine::Text>();
    moneyLabel.fontSize = 72;
    moneyLabel.bold = true;
    moneyLabel.color = {0.15f, 0.15f, 0.3f, 1};  // dark on the light sky, like the task texts
    moneyLabel.text.assign(1, '0');  // not = "0": g++ 12 warns falsely (-Wrestrict) on that
    moneyLabel.raycastTarget = false;
    moneyHolder.moneyLabel = &moneyLabel;
    moneyHolder.lerpDuration = 1;

    auto& repeat = AnchoredButton(engine, canvasObject, "RepeatButton", Anchor::TopLeft, {50, 200}, {180, 180}, "Repeat");
    auto& repeatBehavior = repeat.gameObject().AddComponent<letters::RepeatButtonBehavior>();
    repeat.onClick.AddPersistentListener([b = engine::Ref(repeatBehavior)] { if (b) b->OnButtonPress(); }, &repeatBehavior);

    auto& wrongAnswer = Picture(engine, canvasObject, "WrongAnswerImage", {0, 80}, {420, 420}, "WrongAnswer");
    wrongAnswer.raycastTarget = false;
    wrongAnswer.gameObject().SetActive(false);

    auto& scoreScreen = content::BuildScoreScreen(engine, canvasObject);
    auto& successScreen = content::BuildSuccessScreen(engine, canvasObject);

    auto& pause = AnchoredButton(engine, canvasObject, "PauseButton", Anchor::TopRight, {40, 20}, {160, 160}, "Pause");
    auto& click = pause.gameObject().AddComponent<engine::AudioSource>();
    click.playOnAwake = false;
    auto& pauseBehavior = pause.gameObject().AddComponent<letters::PauseButtonBehavior>();
    pause.onClick.AddPersistentListener([b = engine::Ref(pauseBehavior)] { if (b) b->OnButtonPress(); }, &pauseBehavior);
    pauseBehavior.pauseMenu = &BuildPauseMenu(engine, canvasObject);

    auto& holder = engine.CreateObject("ReferenceHolder", &canvasObject).AddComponent<letters::ReferenceHolder>();
    holder.gameCanvas = &canvas;
    holder.taskHolder = &taskHolder;
    holder.wrongAnswerImage = &wrongAnswer.gameObject();
    holder.backgroundMover = landscape.GetComponent<core::BackgroundMover>();
    holder.tobbuTrainHolder = train.GetComponent<core::TobbuTrainHolder>();
    holder.moneyHolder = &moneyHolder;
    holder.scoreScreen = &scoreScreen;
    holder.successScreen = &successScreen;
    holder.repeatButton = &repeatBehavior;
    holder.trackHolder = track;
}

const content::ScreenRegistration registration("letters", 1, BuildLettersGameScreen);

}  // namespace
