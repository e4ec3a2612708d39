#pragma once
// The launcher build's screen in a test world: the real layout, a stand-in for the device's
// apps, the shared flags reset, and taps on named objects as a finger would make them.

#include "content/Registry.h"
#include "core/GameData.h"
#include "engine/io/Preferences.h"
#include "engine/platform/AppBridge.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/rating/CalendarDate.h"
#include "services/rating/RateMyApp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestWorld.h"
#include "ui/gate/CalculatorGate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace launcher_tests {

class LauncherWorld {
public:
    // The day the launcher starts on, as far as the rate prompt knows.
    static constexpr const char* kToday = "01/10/2024";

    // `prepare` runs on the fresh engine before the screen is built (stored values, installed apps).
    // `startUnlocked`: past the lock's gate, as most tests want the grown-up controls.
    explicit LauncherWorld(std::function<void(LauncherWorld&)> prepare = {}, engine::EngineConfig config = {},
                           bool startUnlocked = true)
        : world(std::move(config)), unlocked(startUnlocked) {
        Open(prepare);
    }

    // Quits and starts the app again on the same data folder, as a restart does.
    void Restart(std::function<void(LauncherWorld&)> prepare = {}) {
        world->Quit();
        world.Restart();
        Open(prepare);
    }

    engine::Engine& engine() { return world.engine(); }
    engine::Preferences& prefs() { return world->preferences(); }
    engine::StandInAppBridge& apps() { return *apps_; }

    // The first object (shown ones first) whose path from its root ends with `path`.
    engine::GameObject* Find(std::string_view path) {
        engine::GameObject* hidden = nullptr;
        for (const auto& root : world->roots())
            if (auto* found = Search(*root, path, hidden)) return found;
        return hidden;
    }
    bool Shown(std::string_view path) {
        auto* object = Find(path);
        return object && object->activeInHierarchy();
    }
    std::string TextOf(std::string_view path) {
        auto* object = Find(path);
        if (!object) return "<none>";
        auto* text = object->GetComponent<engine::Text>();
        if (!text) text = object->GetComponentInChildren<engine::Text>();
        return text ? text->text : "<no text>";
    }
    void Tap(std::string_view path) {
        auto* object = Find(path);
        ASSERT_TRUE(object) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path << " is hidden";
        testing_support::Tap(world, testing_support::ScreenOf(engine(), *object));
    }
    // Taps the object of that name anywhere below `root`.
    void TapIn(std::string_view root, const std::string& name) {
        auto* object = Find(root);
        ASSERT_TRUE(object) << root;
        auto* target = object->FindDeep(name);
        ASSERT_TRUE(target) << name << " in " << root;
        testing_support::Tap(world, testing_support::ScreenOf(engine(), *target));
    }
    void Type(std::string_view fieldPath, const std::string& text) {
        Tap(fieldPath);
        world->events().TypeText(text);
        world.Frame();
    }
    // How many log lines hold the text once lines still on their way (the analytics client
    // writes from its own thread) have come: frames are stepped until `expected` are there or a
    // few seconds have passed.
    std::size_t LogCount(std::string_view text, std::size_t expected) {
        testing_support::StepUntil([this] { world.Frame(); }, [&] { return log.Count(text) >= expected; },
                                   std::chrono::seconds(3));
        return log.Count(text);
    }
    void BackKey() {
        world->events().BackKey();
        world.Frame();
    }
    // Answers the open gate of that name right, with taps on its digit pad, and waits out its
    // flash: the guarded action runs.
    void PassGate(std::string_view gateName) {
        auto* panel = Find(gateName);
        ASSERT_TRUE(panel && panel->activeInHierarchy()) << gateName << " is not open";
        auto* gate = panel->GetComponent<ui::CalculatorGate>();
        ASSERT_TRUE(gate);
        for (const char digit : gate->answer()) {
            auto* key = panel->FindDeep(std::string(1, digit));
            ASSERT_TRUE(key) << "no key " << digit;
            testing_support::Tap(world, testing_support::ScreenOf(engine(), *key));
        }
        world.Seconds(2);
    }
    // Opens the drop-down and picks the entry with that text.
    void Pick(std::string_view dropdownPath, const std::string& entry) {
        Tap(dropdownPath);
        auto* list = Find("Dropdown List");
        ASSERT_TRUE(list) << "the list did not open";
        Tap(std::string("Dropdown List/") + entry);
    }

    testing_support::LogCapture log;
    testing_support::TestWorld world;
    bool unlocked;

private:
    static engine::GameObject* Search(engine::GameObject& object, std::string_view path, engine::GameObject*& hidden) {
        const std::string full = object.Path();
        if (!object.destroyed() && (full == path || (full.size() > path.size() && full.ends_with(path) &&
                                                     full[full.size() - path.size() - 1] == '/'))) {
            if (object.activeInHierarchy()) return &object;
            if (!hidden) hidden = &object;
        }
        for (std::size_t i = 0; auto* child = object.child(i); ++i)
            if (auto* found = Search(*child, path, hidden)) return found;
        return nullptr;
    }
    void Open(const std::function<void(LauncherWorld&)>& prepare) {
        core::GameData::Reset();
        auto bridge = std::make_unique<engine::StandInAppBridge>();
        apps_ = bridge.get();
        world->SetAppBridge(std::move(bridge));
        // The newsletter popup opens by itself at a first start; tests that want it say so.
        if (!world->preferences().HasKey("ShowNewsletterSubscriptionAtStartup"))
            world->preferences().SetInt("ShowNewsletterSubscriptionAtStartup", 0);
        if (prepare) prepare(*this);
        ASSERT_TRUE(content::Install(world.engine(), "launcher"));
        world->LoadScreen(0);
        world.Frame();
        if (auto* rater = world->FindObjectOfType<services::RateMyApp>()) rater->today = [] { return *services::CalendarDate::Parse(kToday); };
        // The start-up is over once Firebase has answered and the rate prompt has decided.
        const auto decided = [this] { return log.Count("AppRater activation not authorized!") + log.Count("Activating AppRater..."); };
        const auto before = decided();
        ASSERT_TRUE(testing_support::StepUntil([this] { world.Frame(); }, [&] { return decided() > before; }));
        world.Frame();
        if (unlocked) {
            core::GameData::SetIsParentUnlocked(true);
            world.Frame();
        }
    }
    engine::StandInAppBridge* apps_ = nullptr;
};

}  // namespace launcher_tests
