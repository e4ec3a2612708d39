// The parents' area of the letters build, a layer over its menu (screen 0): the parents' button
// in the top right corner opens the gate; a right answer shows the parents' page with the
// phonic mode switch, the about texts and the progress tracker. The page's back button loads
// screen 0 again, which builds the menu with the page closed. The layer also carries the
// build's buttonSettings: the letters build starts on this screen, and from then on the back
// key never ends the game (the gate still closes on it).
//
//   ParentsButton -> ParentsGate.CreateQuestion() -> right answer -> ParentsPage shown
//   ParentsPage:  AbcModeButton / PhonicModeButton -> ParentsButtons::PressPhonicButton
//                 ProgressTracker: rings, overall rate, play time, solved tasks, ResetButton
//                 MenuButton -> ProgressTracker::ReturnToMainMenu

#include "content/Controls.h"
#include "content/Layout.h"
#include "content/Registry.h"
#include "content/parents/AddressNoticeLayout.h"
#include "content/parents/CalculatorPanel.h"
#include "content/parents/ParentsPageLayout.h"
#include "content/parents/ParentsSprites.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "letters/ProgressTracker.h"
#include "letters/RadialProgressBar.h"
#include "parents/buttonSettings.h"
#include "ui/gate/ParentalCalculator.h"

namespace {

using content::ParentsLabel;
using content::Place;

constexpr float kRightColumn = 380;
constexpr engine::Color kRingColors[] = {{0.30f, 0.69f, 0.31f, 1}, {0.13f, 0.59f, 0.95f, 1}, {1.0f, 0.60f, 0.0f, 1}};
constexpr engine::Color kReset{0.94f, 0.42f, 0.31f, 1};

letters::RadialProgressBar& Ring(engine::Engine& engine, engine::GameObject& parent, std::string name, float x,
                                 engine::Color color, engine::Ref<engine::Text>& label) {
    auto& group = Place(engine, parent, std::move(name), {x, 170}, {200, 260});
    auto& track = Place(engine, group, "Track", {0, 40}, {180, 180});
    track.AddComponent<engine::Image>().sprite = content::ParentsSprite(engine, "RingTrack");
    auto& ringObject = Place(engine, group, "Ring", {0, 40}, {180, 180});
    auto& ring = ringObject.AddComponent<engine::Image>();
    ring.sprite = content::ParentsSprite(engine, "Ring");
    ring.color = color;
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.fillOrigin = 2;  // from the top, clockwise
    ring.fillAmount = 0;
    auto& percent = ParentsLabel(engine, ringObject, "Percent", {0, 0}, {130, 70}, 40);
    percent.bold = true;
    percent.text = "0%";
    label = &ParentsLabel(engine, group, "Label", {0, -100}, {205, 80}, 28);  // narrower than the rings' spacing
    return ringObject.AddComponent<letters::RadialProgressBar>();
}

// A label and its value on one row.
void Row(engine::Engine& engine, engine::GameObject& parent, const std::string& name, float y,
         engine::Ref<engine::Text>& label, engine::Ref<engine::Text>& value) {
    auto& l = ParentsLabel(engine, parent, name + "Label", {-90, y}, {440, 60}, 34);
    l.alignment = engine::TextAlignment::MiddleLeft;
    label = &l;
    auto& v = ParentsLabel(engine, parent, name, {230, y}, {180, 60}, 38);
    v.alignment = engine::TextAlignment::MiddleRight;
    v.bold = true;
    value = &v;
}

void BuildProgressTracker(engine::Engine& engine, engine::GameObject& page) {
    auto& panel = Place(engine, page, "ProgressTracker", {kRightColumn, -75}, {680, 830});
    content::AddControlImage(engine, panel, content::ControlShape::Panel, {1, 1, 1, 1});
    auto& tracker = panel.AddComponent<letters::ProgressTracker>();
    auto& header = ParentsLabel(engine, panel, "ProgressHeader", {0, 350}, {640, 80}, 48);
    header.bold = true;
    tracker._header = &header;
    tracker._letterRecognitionBar = &Ring(engine, panel, "LetterRecognition", -215, kRingColors[0], tracker._letterRecognitionLabel);
    tracker._spellingBar = &Ring(engine, panel, "Spelling", 0, kRingColors[1], tracker._spellingLabel);
    tracker._memoryGamesBar = &Ring(engine, panel, "MemoryGames", 215, kRingColors[2], tracker._memoryGamesLabel);

    auto& total = ParentsLabel(engine, panel, "Total", {0, -40}, {640, 60}, 40);
    total.bold = true;
    tracker._total = &total;
    Row(engine, panel, "SuccessPercent", -105, tracker._successPercentLabel, tracker._successPercent);
    Row(engine, panel, "PlayTime", -170, tracker._playTimeLabel, tracker._playTime);
    Row(engine, panel, "TasksCleared", -235, tracker._tasksClearedLabel, tracker._tasksCleared);

    auto& reset = content::ParentsCardButton(engine, panel, "ResetButton", "ResetLabel", {0, -340}, {500, 100}, kReset);
    tracker._resetButtonLabel = reset.gameObject().FindDeep("ResetLabel")->GetComponent<engine::Text>();
    reset.onClick.AddPersistentListener([t = engine::Ref(tracker)] { if (t) t->ResetSaveData(); }, &tracker);
}

void BuildLettersParentsArea(engine::Engine& engine) {
    auto& root = engine.CreateObject("ParentsCanvas");
    content::AddScreenCanvas(root).sortingOrder = 10;
    root.AddComponent<parents::buttonSettings>();

    auto& button = content::PlaceAnchored(engine, root, "ParentsButton", content::Anchor::TopRight, {40, 40}, {140, 140});
    button.AddComponent<engine::Image>().sprite = content::ParentsSprite(engine, "Parents");
    auto& parentsButton = button.AddComponent<engine::Button>();

    auto parts = content::BuildParentsPage(engine, root, "ParentsPage", parents::ParentsButtons::gameEnum::Letterloop);
    BuildProgressTracker(engine, *parts.page);
    auto* tracker = parts.page->GetComponentInChildren<letters::ProgressTracker>(true);
    parts.menuButton->onClick.AddPersistentListener([t = engine::Ref(tracker)] { if (t) t->ReturnToMainMenu(); }, tracker);
    parts.likeTheAppButton->onClick.AddPersistentListener(
        [b = engine::Ref(*parts.buttons)] { if (b) b->OpenSetting("rateAppLink"); }, parts.buttons);
    parts.page->SetActive(false);

    auto& gate = content::BuildCalculatorPanel<ui::ParentalCalculator>(engine, root, "ParentsGate");
    gate.SetSuccessMethod([page = engine::Ref(*parts.page)](bool) {
        if (page) page->SetActive(true);
    });
    parentsButton.onClick.AddPersistentListener([g = engine::Ref(gate)] { if (g) g->CreateQuestion(); }, &gate);
    content::BuildAddressNotice(engine, root);
}

const content::ScreenLayerRegistration registration("letters", 0, "parents", BuildLettersParentsArea);

}  // namespace
