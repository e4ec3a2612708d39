#pragma once
// Whole letters rounds on the real game screen, headless, with a fixed seed: the letters build
// with its real shop, score and success screens, and probe tasks for the ten letter and word
// tasks of a round (solved by reporting their answer, as a task does). The shop is played with
// the pointer: press on a gift, move in steps, release over a seat of the train.

#include "tests/letters/LettersWorld.h"

#include "core/Draggable.h"
#include "core/TobbuTrainHolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "letters/GiftHolder.h"
#include "letters/MoneyHolder.h"
#include "letters/ScoreScreen.h"
#include "letters/Shop.h"
#include "letters/ShopItem.h"
#include "letters/SuccessScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace letters_tests {

class RoundWorld {
public:
    explicit RoundWorld(std::string language = "EN") : world(Config(std::move(language))) {
        core::ListExtensions::Seed(11);
        content::Install(engine(), "letters");
        for (const auto type : quarn::enums::Values<LetterloopTaskType>()) {
            if (type == LetterloopTaskType::None || type == LetterloopTaskType::Shop) continue;
            engine().templates().Register("Tasks/" + quarn::enums::ToString(type),
                                          [type](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
                                              auto& root = e.CreateObject(quarn::enums::ToString(type), parent);
                                              root.AddComponent<ProbeTask>().type = type;
                                              e.CreateObject("TouchBlocker", &root);
                                              return root;
                                          });
        }
    }

    engine::Engine& engine() { return world.engine(); }
    letters::GameManager& driver() { return *letters::GameManager::Instance(); }

    // Opens the game screen; round 1's first task is started.
    void StartGame(GameDifficulty difficulty = GameDifficulty::Easy) {
        driver().StartGame(difficulty);
        world.Frames(2);
    }

    // Solves every task up to the shop, each at the first try, and lets the train arrive.
    letters::Shop& SolveTasksUpToShop() {
        for (int guard = 0; guard < 12 && !CurrentShop(); ++guard) {
            auto* task = driver().currentTask();
            EXPECT_NE(task, nullptr);
            if (!task) break;
            task->OnCorrectAnswer();
            world.Seconds(1.05);  // the move to the next task
        }
        auto* shop = CurrentShop();
        EXPECT_NE(shop, nullptr) << "the train did not reach the shop";
        return *shop;
    }

    letters::Shop* CurrentShop() { return dynamic_cast<letters::Shop*>(driver().currentTask()); }

    // Waits through the window slide and the first hint, after which the gifts can be dragged.
    void WaitForShopToOpen(const letters::Shop& shop) {
        world.Seconds(shop.shopWindowAnimationLength() + shop.exampleGiftAnimationLength() + 0.05);
    }

    core::TobbuTrainHolder& train() { return *driver().trainHolder(); }
    letters::GiftHolder& seat(int index) {
        return *dynamic_cast<letters::GiftHolder*>(train().giftHolders.at(static_cast<std::size_t>(index)).get());
    }
    letters::GiftHolder* FreeSeat() {
        for (std::size_t i = 0; i < train().giftHolders.size(); ++i)
            if (seat(static_cast<int>(i)).Free()) return &seat(static_cast<int>(i));
        return nullptr;
    }
    letters::MoneyHolder& money() { return *driver().scoreHolder(); }
    letters::ScoreScreen& scoreScreen() { return *engine().FindObjectOfType<letters::ScoreScreen>(); }
    letters::SuccessScreen& successScreen() { return *engine().FindObjectOfType<letters::SuccessScreen>(); }

    engine::Vec2 ScreenOf(const engine::GameObject& object) { return testing_support::ScreenOf(engine(), object); }

    void Tap(const engine::GameObject& object) { testing_support::Tap(world, ScreenOf(object)); }

    // Presses on the item, moves the finger in steps and lifts it over the target.
    void Drag(const engine::GameObject& from, const engine::GameObject& to) {
        testing_support::Drag(world, ScreenOf(from), ScreenOf(to), 5);
    }

    // A whole round: tasks solved, shop opened, the given gift (or the first on sale) dropped on
    // the first free seat; returns the gift bought.
    letters::ShopItem& PlayRound(int giftIndex = 0) {
        auto& shop = SolveTasksUpToShop();
        WaitForShopToOpen(shop);
        auto& item = *shop.shopItems.at(static_cast<std::size_t>(giftIndex));
        Drag(item.gameObject(), FreeSeat()->gameObject());
        return item;
    }

    // Presses the score screen's continue button.
    void Continue() {
        Tap(*scoreScreen().objects->FindDeep("ContinueButton"));
        world.Frames(2);
    }

    testing_support::TestWorld world;

private:
    static engine::EngineConfig Config(std::string language) {
        engine::EngineConfig config;
        config.language = std::move(language);
        config.seed = 7;
        return config;
    }
};

}  // namespace letters_tests
