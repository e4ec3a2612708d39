#include "content/parents/QuitGate.h"

#include "content/Layout.h"
#include "content/parents/CalculatorPanel.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/gate/ParentalCalculator.h"

namespace content {
namespace {

constexpr const char* kQuitGateName = "QuitGate";
// Over every screen's own canvases and their pop-ups.
constexpr int kQuitGateSortingOrder = 1000;

}  // namespace

void InstallQuitGate(engine::Engine& engine) {
    engine.OnQuitRequested([&engine] {
        // Built on the first request of each screen: a screen change takes it away with the rest.
        ui::ParentalCalculator* gate = nullptr;
        if (auto* root = engine.Find(kQuitGateName)) gate = root->GetComponentInChildren<ui::ParentalCalculator>(true);
        if (!gate) {
            auto& root = engine.CreateObject(kQuitGateName);
            AddScreenCanvas(root).sortingOrder = kQuitGateSortingOrder;
            gate = &BuildCalculatorPanel<ui::ParentalCalculator>(engine, root, "QuitCalculator");
            gate->SetSuccessMethod([&engine](bool) { engine.Quit(); });
        }
        if (!gate->isOpen()) gate->CreateQuestion();
    });
}

}  // namespace content
