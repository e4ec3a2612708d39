// Screen 0 of the letters build: the title, one button per difficulty (each starts a game
// through GameManager.StartGame), a row of language buttons and the music switch.
//
//   language button -> Localization::SetLanguage(code) -> onLanguageChanged -> MenuScreen:
//                      the driver's AudioManager::ChangeLanguage (voice), every menu text
//                      again, the chosen button marked
//   music button    -> AudioManager::MuteBGM(!muted); the button shows MusicOn or MusicOff
// The menu music plays while the screen is shown. A language switched by other means (the
// automation's `lang`) reaches the menu the same way.

#include "content/Controls.h"
#include "content/Layout.h"
#include "content/Registry.h"
#include "content/core/SceneSprites.h"
#include "content/core/Train.h"
#include "content/letters/LettersUiSprites.h"
#include "content/parents/CalculatorPanel.h"
#include "core/AudioManager.h"
#include "core/Enums.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "letters/GameManager.h"
#include "ui/gate/ParentalCalculator.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using content::Anchor;
using content::Place;
using content::PlaceAnchored;

using quarn::enums::GameDifficulty;

struct MenuLanguage {
    const char* code;
    const char* name;  // in the language itself, so a child's parent finds their own
};
constexpr std::array<MenuLanguage, 4> kLanguages{{{"EN", "English"}, {"FI", "Suomi"}, {"RU", "Русский"}, {"JA", "日本語"}}};

constexpr engine::Color kLanguageIdle{0.85f, 0.85f, 0.85f, 1};
constexpr engine::Color kLanguageChosen{1.0f, 0.8f, 0.2f, 1};
constexpr engine::Color kLanguageText{0.15f, 0.15f, 0.25f, 1};
constexpr engine::Color kMenuText{0.12f, 0.14f, 0.32f, 1};  // dark on the light sky

core::AudioManager* DriverAudio() {
    auto* driver = letters::GameManager::Instance();
    return driver ? driver->audioManager() : nullptr;
}

// Keeps the menu in step with the language and the music: texts by key, the chosen language
// marked, the music button's picture.
class MenuScreen : public engine::Component {
public:
    struct LocalizedLabel {
        engine::Ref<engine::Text> label;
        std::string key;
    };
    struct LanguageButton {
        engine::Ref<engine::Image> image;
        std::string code;
    };

    std::vector<LocalizedLabel> labels;
    std::vector<LanguageButton> languageButtons;
    engine::Ref<engine::Image> musicButtonImage;
    const engine::Sprite* musicOnSprite = nullptr;
    const engine::Sprite* musicOffSprite = nullptr;

    // A label that follows the language; it shows its text at once.
    void AddLabel(engine::Text& label, std::string key) {
        label.text = engine().localization().Get(key, "Letterloop");
        labels.push_back({&label, std::move(key)});
    }

    void Awake() override {
        engine().localization().onLanguageChanged.AddListener([this](const std::string&) { OnLanguageChanged(); }, this);
    }

    void Start() override {
        if (auto* audio = DriverAudio()) audio->ChangeBGM("bgmusic", true);
        ShowMusicState();
    }

    void ToggleMusic() {
        auto* audio = DriverAudio();
        if (!audio) return;
        audio->MuteBGM(!audio->BGMMuted());
        ShowMusicState();
    }

private:
    void OnLanguageChanged() {
        if (auto* audio = DriverAudio()) audio->ChangeLanguage();
        ShowTexts();
    }

    void ShowTexts() {
        const auto& localization = engine().localization();
        for (auto& entry : labels)
            if (entry.label) entry.label->text = localization.Get(entry.key, "Letterloop");
        for (auto& button : languageButtons)
            if (button.image) button.image->color = button.code == localization.language() ? kLanguageChosen : kLanguageIdle;
    }

    void ShowMusicState() {
        auto* audio = DriverAudio();
        if (musicButtonImage) musicButtonImage->sprite = audio && audio->BGMMuted() ? musicOffSprite : musicOnSprite;
    }
};

engine::Text& Label(engine::Engine& engine, engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size,
                    int fontSize) {
    auto& label = Place(engine, parent, "Label", position, size).AddComponent<engine::Text>();
    label.fontSize = fontSize;
    label.raycastTarget = false;
    return label;
}

engine::Image& ScenePicture(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                            engine::Vec2 size, std::string_view sprite) {
    auto& image = Place(engine, parent, std::move(name), position, size).AddComponent<engine::Image>();
    image.sprite = content::SceneSprite(engine, sprite);
    image.raycastTarget = false;
    return image;
}

// The game's own scene behind the menu: sky, hills and meadow to the screen's edges, the track,
// and Tobbu waiting on the train at the bottom left.
void BuildScene(engine::Engine& engine, engine::GameObject& canvas) {
    const auto screen = content::ScreenSize(engine);
    auto& scene = Place(engine, canvas, "Scene", {0, 0}, screen);
    const float bottom = -screen.y / 2;
    // The sky keeps its picture's shape (a round sun): as wide as its height asks, cut at the sides.
    const float skyHeight = screen.y - 100;
    ScenePicture(engine, scene, "Sky", {0, bottom + 100 + skyHeight / 2},
                 {std::max(screen.x + 4, skyHeight * 1920 / 680), skyHeight}, "Sky");
    ScenePicture(engine, scene, "Hills", {0, bottom + 480}, {screen.x + 4, 420}, "Hills");
    ScenePicture(engine, scene, "Meadow", {0, bottom + 195}, {screen.x + 4, 390}, "Meadow");
    ScenePicture(engine, scene, "Track", {0, bottom + 120}, {screen.x + 4, 80}, "Track");
    // Only the locomotive is in sight, left of the language buttons: the train rolls in.
    content::BuildTrainPicture(engine, scene, 480);
}

void DifficultyButton(engine::Engine& engine, MenuScreen& menu, GameDifficulty difficulty, float x) {
    const auto name = quarn::enums::ToString(difficulty);
    auto& object = Place(engine, menu.gameObject(), name + "Button", {x, 120}, {380, 270});
    object.AddComponent<engine::Image>().sprite = content::LettersUiSprite(engine, name);
    object.AddComponent<engine::Button>().onClick.AddPersistentListener([difficulty] {
        if (auto* driver = letters::GameManager::Instance()) driver->StartGame(difficulty);
    });
    auto& label = Label(engine, object, {0, -180}, {380, 80}, 56);
    label.bold = true;
    label.color = kMenuText;
    menu.AddLabel(label, "DIFFICULTY_" + name);
}

// Choosing the language is a grown-up's: the button opens the gate, whose right answer switches.
void LanguageButton(engine::Engine& engine, MenuScreen& menu, const MenuLanguage& language, float x,
                    ui::ParentalCalculator& gate) {
    auto& object = Place(engine, menu.gameObject(), std::string("Language") + language.code, {x, -250}, {300, 100});
    auto& image = content::ShapeImage(engine, object.AddComponent<engine::Image>(), content::ControlShape::Button);
    object.AddComponent<engine::Button>().onClick.AddPersistentListener(
        [&engine, g = engine::Ref(gate), code = std::string(language.code)] {
            if (!g) return;
            g->SetSuccessMethod([&engine, code](bool) { engine.localization().SetLanguage(code); });
            g->CreateQuestion();
        },
        &gate);
    auto& name = Label(engine, object, {0, 0}, {280, 90}, 38);
    name.text = language.name;
    name.color = kLanguageText;
    image.color = language.code == engine.localization().language() ? kLanguageChosen : kLanguageIdle;
    menu.languageButtons.push_back({&image, language.code});
}

void BuildLettersMenuScreen(engine::Engine& engine) {
    auto& canvas = engine.CreateObject("Canvas");
    canvas.SetTag("Canvas");
    content::AddScreenCanvas(canvas);
    auto& menu = canvas.AddComponent<MenuScreen>();
    BuildScene(engine, canvas);

    auto& title = Place(engine, canvas, "Title", {0, 410}, {1200, 170}).AddComponent<engine::Text>();
    title.fontSize = 120;
    title.bold = true;
    title.color = kMenuText;
    title.raycastTarget = false;
    menu.AddLabel(title, "LETTERLOOP_TITLE");

    DifficultyButton(engine, menu, GameDifficulty::Easy, -440);
    DifficultyButton(engine, menu, GameDifficulty::Medium, 0);
    DifficultyButton(engine, menu, GameDifficulty::Hard, 440);

    auto& languageTitle = Place(engine, canvas, "LanguageTitle", {0, -150}, {800, 60}).AddComponent<engine::Text>();
    languageTitle.fontSize = 44;
    languageTitle.color = kMenuText;
    languageTitle.raycastTarget = false;
    menu.AddLabel(languageTitle, "MENU_LANGUAGE");
    // Built now, wired to the buttons below; moved over everything once the menu is complete.
    auto& languageGate = content::BuildCalculatorPanel<ui::ParentalCalculator>(engine, canvas, "LanguageCalculator");
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        LanguageButton(engine, menu, kLanguages[i], -480.0f + 320.0f * static_cast<float>(i), languageGate);

    auto& music = PlaceAnchored(engine, canvas, "MusicButton", Anchor::BottomRight, {60, 110}, {150, 150});
    menu.musicButtonImage = &music.AddComponent<engine::Image>();
    music.AddComponent<engine::Button>().onClick.AddPersistentListener(
        [m = engine::Ref(menu)] { if (m) m->ToggleMusic(); }, &menu);
    menu.musicOnSprite = content::LettersUiSprite(engine, "MusicOn");
    menu.musicOffSprite = content::LettersUiSprite(engine, "MusicOff");
    menu.musicButtonImage->sprite = menu.musicOnSprite;
    auto& musicLabel = Label(engine, music, {0, -105}, {260, 56}, 36);
    musicLabel.bold = true;
    musicLabel.color = kMenuText;
    menu.AddLabel(musicLabel, "MENU_MUSIC");
    languageGate.gameObject().SetAsLastSibling();
}

const content::ScreenRegistration registration("letters", 0, BuildLettersMenuScreen);

}  // namespace
