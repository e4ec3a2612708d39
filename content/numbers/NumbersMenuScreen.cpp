// Screens 0 and 1 of the numbers build. Screen 0 passes straight on to screen 1. Screen 1 is the
// menu: the title and the play button, which hands over to the intro panel 0.75 s after a tap
// (IntroHandOver), and the intro panel itself (IntroLayout.cpp). The menu music plays here.

#include "content/Layout.h"
#include "content/Registry.h"
#include "content/core/SceneSprites.h"
#include "content/numbers/NumbersScreens.h"
#include "content/numbers/NumbersSprites.h"
#include "core/AudioManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/Text.h"
#include "numbers/IntroHandOver.h"
#include "numbers/IntroScreen.h"
#include "numbers/NumberloopGameManager.h"

namespace {

using content::Place;

void BuildSplashScreen(engine::Engine& engine) { engine.LoadScreen(1); }

void BuildNumbersMenuScreen(engine::Engine& engine) {
    auto& canvas = engine.CreateObject("Canvas");
    canvas.SetTag("Canvas");
    content::AddScreenCanvas(canvas);

    auto& menu = Place(engine, canvas, "MainMenu", {0, 0}, content::ScreenSize(engine));
    auto& objects = Place(engine, menu, "MainMenuObjects", {0, 0}, content::ScreenSize(engine));
    objects.AddComponent<engine::Image>().sprite = content::SceneSprite(engine, "Sky");
    auto& title = Place(engine, objects, "Title", {0, 300}, {1400, 220}).AddComponent<engine::Text>();
    title.fontSize = 130;
    title.bold = true;
    title.color = {0.15f, 0.15f, 0.3f, 1};
    title.raycastTarget = false;
    title.text = engine.localization().Get("NUMBERLOOP_TITLE", "Numberloop");
    auto& tobbu = Place(engine, objects, "Tobbu", {-520, -160}, {300, 380}).AddComponent<engine::Image>();
    tobbu.sprite = content::SceneSprite(engine, "Tobbu");
    tobbu.raycastTarget = false;

    auto& handOver = menu.AddComponent<numbers::IntroHandOver>();
    handOver.mainMenuObjects = &objects;
    auto& play = Place(engine, objects, "PlayButton", {0, -160}, {360, 360});
    play.AddComponent<engine::Image>().sprite = content::NumbersUiSprite(engine, "Play");
    play.AddComponent<engine::Button>().onClick.AddPersistentListener(
        [h = engine::Ref(handOver)] {
            if (h) h->StartGame();
        },
        &handOver);

    handOver.introScreen = &content::BuildIntroScreen(engine, canvas, &objects);

    if (auto* driver = numbers::NumberloopGameManager::Instance(); driver && driver->audioManager()) {
        auto* music = driver->audioManager()->audioSource.get();
        if (!music || !music->isPlaying()) driver->audioManager()->ChangeBGM("bgmusic", true);
    }
}

const content::ScreenRegistration splash("numbers", 0, BuildSplashScreen);
const content::ScreenRegistration menu("numbers", 1, BuildNumbersMenuScreen);

}  // namespace
