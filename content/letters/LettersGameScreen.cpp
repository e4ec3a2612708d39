// Screen 1 of the letters build: the game screen. Scenery, task holder and train from the
// shared scene builders; the money display, the repeat and pause buttons, the pause menu, the
// wrong-answer picture, the score and success panels, and the reference holder that hands all
// of it to GameManager when the screen starts.

#include "content/Layout.h"
#include "content/Registry.h"
#include "content/core/Landscape.h"
#include "content/core/Train.h"
#include "content/letters/GameScreenControls.h"
#include "content/letters/RoundEndScreens.h"
#include "core/BackgroundMover.h"
#include "core/TobbuTrainHolder.h"
#include "core/gamescreen/RepeatButtonBehavior.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "letters/MoneyHolder.h"
#include "letters/ReferenceHolder.h"
#include "letters/ScoreScreen.h"
#include "letters/SuccessScreen.h"

#include <string>

namespace {

using content::Anchor;
using content::Place;
using content::PlaceAnchored;

using engine::Vec2;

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
    content::UiPicture(engine, money, "Coin", {-100, 0}, {110, 110}, "Coin").raycastTarget = false;
    auto& moneyLabel = Place(engine, money, "MoneyText", {60, 0}, {190, 110}).AddComponent<engine::Text>();
    moneyLabel.fontSize = 72;
    moneyLabel.bold = true;
    moneyLabel.color = {0.15f, 0.15f, 0.3f, 1};  // dark on the light sky, like the task texts
    moneyLabel.text.assign(1, '0');  // not = "0": g++ 12 warns falsely (-Wrestrict) on that
    moneyLabel.raycastTarget = false;
    moneyHolder.moneyLabel = &moneyLabel;
    moneyHolder.lerpDuration = 1;

    auto& repeatBehavior = content::BuildRepeatButton(engine, canvasObject);

    // Beside the character, who sulks at a wrong answer: the task's options stay in sight.
    auto& wrongAnswer = content::UiPicture(engine, canvasObject, "WrongAnswerImage", content::CharacterMarkPosition(engine),
                                           {130, 130}, "WrongAnswer");
    wrongAnswer.raycastTarget = false;
    wrongAnswer.gameObject().SetActive(false);

    // Under the pause button, which stays at hand on the score screen.
    auto& scoreScreen = content::BuildScoreScreen(engine, canvasObject);

    content::BuildPauseControls(engine, canvasObject);

    // The game's end covers every control; its replay button is the way on.
    auto& successScreen = content::BuildSuccessScreen(engine, canvasObject);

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
