#pragma once
// The gate panel's description ("CALCULATOR_DESCRIPTION", default section), set each time the
// panel is shown, so it is in the language of the moment.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace ui {

class CalculatorLocalizer : public engine::Component {
public:
    engine::Ref<engine::Text> _descriptionText;

    void OnEnable() override;
};

}  // namespace ui
