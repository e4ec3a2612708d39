#pragma once
// The gate's panel, shared by every gate: a darkened backdrop over the whole screen that catches
// every touch, a card with the description, the question, the answer (with the picture that
// flashes after the right answer), the digit pad 1-9 and 0, delete and close. The panel starts
// hidden; its gate component sits on it, so hiding it stops the gate.
//
//   auto& gate = content::BuildCalculatorPanel<ui::ParentalCalculator>(engine, canvas, "FlagCalculator");
//   button.onClick.AddPersistentListener([g = engine::Ref(gate)] { if (g) g->CreateQuestion(); });
//
// Build it as the last child of its canvas, so it lies over everything else.

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/gate/CalculatorGate.h"
#include "ui/gate/CalculatorLocalizer.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace content {

struct CalculatorPanelParts {
    engine::GameObject* panel = nullptr;
    std::vector<engine::Button*> digits;  // "0" .. "9"
    engine::Text* question = nullptr;
    engine::Text* answer = nullptr;
    engine::Text* description = nullptr;
    engine::Image* answeredImage = nullptr;
    engine::Button* deleteButton = nullptr;
    engine::Button* closeButton = nullptr;
};

// The panel's objects without a gate, hidden, so nothing on it wakes before it is wired.
CalculatorPanelParts BuildCalculatorPanelObjects(engine::Engine& engine, engine::GameObject& parent, std::string name);

template <typename Gate>
Gate& BuildCalculatorPanel(engine::Engine& engine, engine::GameObject& parent, std::string name) {
    const auto parts = BuildCalculatorPanelObjects(engine, parent, std::move(name));
    auto& gate = parts.panel->AddComponent<Gate>();
    gate.Calculator = parts.panel;
    for (auto* digit : parts.digits) gate.Buttons.emplace_back(digit);
    gate.QuestionText = parts.question;
    gate.AnswerText = parts.answer;
    gate.AnsweredImage = parts.answeredImage;
    parts.panel->AddComponent<ui::CalculatorLocalizer>()._descriptionText = parts.description;
    parts.deleteButton->onClick.AddPersistentListener([g = engine::Ref(gate)] { if (g) g->RemoveLetter(); }, &gate);
    parts.closeButton->onClick.AddPersistentListener([g = engine::Ref(gate)] { if (g) g->Close(); }, &gate);
    return gate;
}

}  // namespace content
