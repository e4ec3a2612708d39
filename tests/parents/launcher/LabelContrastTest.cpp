// Every label of the launcher reads against what lies behind it: a
// contrast of at least 4.5:1 (WCAG AA), in every language, on the main screen and in each popup.

#include "tests/parents/launcher/LauncherWorld.h"
#include "tests/support/LabelContrast.h"

#include "parents/groups/GroupDeletionConfirmation.h"
#include "parents/groups/GroupNameErrorPopup.h"
#include "services/newsletter/EmailInputErrorPopup.h"
#include "services/newsletter/EmailInputSuccessPopup.h"
#include "services/newsletter/MailchimpSubscriber.h"
#include "ui/AddressNotice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace launcher_tests {
namespace {

// Two tests check the measuring helper itself, first on pairs of colours with known ratios and
// then on a small hand-built canvas. The parameterised test then turns the helper on the launcher,
// once per language. It measures the main screen locked and unlocked in one world, then opens each
// popup from a table in a world of its own, steps two frames and measures again.
constexpr double kLeast = testing_support::kLeastContrast;

void ExpectReadable(engine::Engine& engine, const std::string& state) { testing_support::ExpectLabelsReadable(engine, state); }

TEST(LabelContrast, ContrastRatioIsTheWcagOne) {
    const struct {
        engine::Color a, b;
        double ratio;
    } cases[] = {{{0, 0, 0, 1}, {1, 1, 1, 1}, 21.0},
                 {{1, 1, 1, 1}, {1, 1, 1, 1}, 1.0},
                 {{0.4666f, 0.4666f, 0.4666f, 1}, {1, 1, 1, 1}, 4.48},  // #777 on white, just short of AA
                 {{1, 0, 0, 1}, {1, 1, 1, 1}, 4.0}};
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance. Black and white give
    // 1.05 / 0.05 = 21; pure red has luminance 0.2126, so on white it gives 1.05 / 0.2626, about
    // 4.0.
    for (const auto& c : cases) EXPECT_NEAR(testing_support::ContrastRatio(c.a, c.b), c.ratio, 0.01);
}

TEST(LabelContrast, TheLabelIsMeasuredAgainstWhatIsDrawnBehindIt) {
    // Grey ink on a half-dark layer over white: the layer counts.
    testing_support::TestWorld world;
    auto& root = world->CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    auto& paper = world->CreateObject("Paper", &root);
    paper.transform().size = {800, 400};
    paper.AddComponent<engine::Image>().color = {1, 1, 1, 1};
    auto& shade = world->CreateObject("Shade", &root);
    shade.transform().size = {800, 400};
    // Black at alpha 0.5 over the white paper blends to 0.5 in each channel, the grey the expected
    // ratio is worked out against.
    shade.AddComponent<engine::Image>().color = {0, 0, 0, 0.5f};
    auto& label = world->CreateObject("Label", &root);
    label.transform().size = {400, 100};
    auto& text = label.AddComponent<engine::Text>();
    text.text = "hello";
    text.color = {0.3f, 0.3f, 0.3f, 1};
    world.Frame();
    const auto labels = testing_support::LabelContrasts(world.engine());
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NEAR(labels[0].ratio, testing_support::ContrastRatio({0.3f, 0.3f, 0.3f, 1}, {0.5f, 0.5f, 0.5f, 1}), 0.01);
    // On the bare white paper this ink would reach about 8.5:1 and pass. Against the blended grey
    // it is about 2.1:1, so a result under the limit shows that the half-transparent layer was
    // counted.
    EXPECT_LT(labels[0].ratio, kLeast);
}

class LauncherContrast : public ::testing::TestWithParam<const char*> {};

// The result is dereferenced unchecked, so T must be a component the launcher screen holds.
template <typename T>
T& The(LauncherWorld& w) {
    return *w.engine().FindObjectOfType<T>(true);
}

TEST_P(LauncherContrast, EveryLabelOfEveryPanelReads) {
    engine::EngineConfig config;
    config.language = GetParam();
    {
        // The last argument keeps the world from unlocking itself at start, so the first
        // measurement sees the locked look. Setting the flag afterwards takes the place of
        // answering the gate, and the two frames let the screen follow.
        LauncherWorld w({}, config, false);
        ExpectReadable(w.engine(), "locked");
        core::GameData::SetIsParentUnlocked(true);
        w.world.Frames(2);
        ExpectReadable(w.engine(), "unlocked");
    }
    // Each popup in turn over the unlocked screen, each on a fresh start.
    using parents::GroupNameErrorPopup;
    // Some entries open their popup by touch, others call the component directly, which spares
    // them the steps that lead there. The add panel looks up its list entry through ADD_GROUP
    // because Pick matches the shown text, which differs by language.
    const std::vector<std::pair<const char*, std::function<void(LauncherWorld&)>>> popups = {
        {"group list", [](LauncherWorld& w) { w.Tap("GroupSelection"); }},
        {"add panel", [](LauncherWorld& w) { w.Pick("GroupSelection", w.engine().localization().Get("ADD_GROUP")); }},
        {"separator notice", [](LauncherWorld& w) { The<GroupNameErrorPopup>(w).ActivateSeparatorNotice(';'); }},
        {"duplicate notice", [](LauncherWorld& w) { The<GroupNameErrorPopup>(w).ActivateDuplicateNotice(); }},
        {"too-long notice", [](LauncherWorld& w) { The<GroupNameErrorPopup>(w).ActivateTooLongNotice(24); }},
        {"reserved notice", [](LauncherWorld& w) { The<GroupNameErrorPopup>(w).ActivateReservedNotice(); }},
        {"removal confirmation", [](LauncherWorld& w) { The<parents::GroupDeletionConfirmation>(w).Activate("Bears"); }},
        {"newsletter", [](LauncherWorld& w) { The<services::MailchimpSubscriber>(w).ActivateEmailInputPopup(); }},
        {"bad address", [](LauncherWorld& w) { The<services::EmailInputErrorPopup>(w).ActivateNameErrorPopup(); }},
        {"failed post", [](LauncherWorld& w) { The<services::EmailInputErrorPopup>(w).ActivateConnectionErrorPopup(); }},
        {"signed up", [](LauncherWorld& w) { The<services::EmailInputSuccessPopup>(w).Activate(); }},
        {"rate prompt", [](LauncherWorld& w) { The<services::RateMyApp>(w).TogglePanel(true); }},
        {"gate", [](LauncherWorld& w) { w.Tap("EmailInputPopupButton"); }},
        {"no address", [](LauncherWorld& w) { ui::AddressNotice::Tell(w.engine(), "storePageUrl"); }},
    };
    // A new world resets the shared flags and builds the screen again, so no popup from the entry
    // before lies over the labels or takes the tap.
    for (const auto& [name, open] : popups) {
        LauncherWorld w({}, config);
        open(w);
        w.world.Frames(2);
        ExpectReadable(w.engine(), name);
    }
}

// Each code becomes config.language for one run of the test; a further language is measured only
// once its code is added here.
INSTANTIATE_TEST_SUITE_P(AllLanguages, LauncherContrast, ::testing::Values("EN", "FI", "RU", "JA"));



}  // namespace
}  // namespace launcher_tests
