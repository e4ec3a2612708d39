/*
 * Writes the gate's localized description into its label on each enable, if a label is set.
 */
#include "parents/CalculatorLocalizer.h"

#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Text.h"

namespace parents {

void CalculatorLocalizer::OnEnable() {
    if (_descriptionText) _descriptionText->text = engine().localization().Get("CALCULATOR_DESCRIPTION");
}

}  // namespace parents
