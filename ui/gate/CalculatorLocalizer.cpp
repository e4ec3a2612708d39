/*
 * Fills the description text from the localization table on every enable, doing nothing without a
 * label.
 */
#include "ui/gate/CalculatorLocalizer.h"

#include "engine/scene/Engine.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace ui {

void CalculatorLocalizer::OnEnable() {
    if (_descriptionText) _descriptionText->text = engine().localization().Get("CALCULATOR_DESCRIPTION");
}

}  // namespace ui
