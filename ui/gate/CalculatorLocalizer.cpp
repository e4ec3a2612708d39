#include "ui/gate/CalculatorLocalizer.h"

#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Text.h"

namespace ui {

void CalculatorLocalizer::OnEnable() {
    if (_descriptionText) _descriptionText->text = engine().localization().Get("CALCULATOR_DESCRIPTION");
}

}  // namespace ui
