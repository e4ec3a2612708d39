/*
 * Builds a canvas with a button and a gate panel, then lets a test open the gate, tap digits and
 * read the texts. The gate's success callback fills actions and lastValue, which show how often it
 * reported and with what.
 */
#pragma once
// A screen with one guarded button in front of a ParentalCalculator built from the shared gate
// panel, worked with taps on the screen.

#include "content/parents/CalculatorPanel.h"
#include "core/GameData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestWorld.h"
#include "ui/gate/ParentalCalculator.h"

#include <gtest/gtest.h>

#include <string_view>

namespace testing_support {

class GateWorld {
public:
    GateWorld() {
        core::GameData::Reset();
        // A fixed seed before the first question gives each test the same questions.
        ui::CalculatorGate::Seed(5);
        auto& canvasObject = world->CreateObject("Canvas");
        canvasObject.SetTag("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        auto& button = world->CreateObject("Guarded", &canvasObject);
        button.transform().localPosition = {-600, -300, 0};
        button.transform().size = {200, 120};
        button.AddComponent<engine::Image>();
        gate = &content::BuildCalculatorPanel<ui::ParentalCalculator>(world.engine(), canvasObject, "Gate");
        button.AddComponent<engine::Button>().onClick.AddPersistentListener([this] { gate->CreateQuestion(); });
        // This callback and the button's hold this, so a GateWorld must stay at the address where
        // it was built.
        gate->SetSuccessMethod([this](bool value) {
            ++actions;
            lastValue = value;
        });
        world.Frame();
    }
    // GameData outlives the world, so it is reset at both ends.
    ~GateWorld() { core::GameData::Reset(); }

    void TapObject(std::string_view name) {
        auto* object = world->FindWithTag("Canvas")->FindDeep(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(world, ScreenOf(world.engine(), *object));
    }
    void Open() { TapObject("Guarded"); }
    // Taps each digit of the text on the pad.
    void Type(std::string_view digits) {
        // The view points at the loop's own character and is valid only during the call.
        for (char digit : digits) TapObject(std::string_view(&digit, 1));
    }
    const std::string& answerText() const { return gate->AnswerText->text; }
    const std::string& questionText() const { return gate->QuestionText->text; }
    bool open() const { return gate->isOpen(); }

    TestWorld world;
    ui::ParentalCalculator* gate = nullptr;
    int actions = 0;
    bool lastValue = false;
};

}  // namespace testing_support
