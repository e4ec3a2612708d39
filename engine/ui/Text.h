#pragma once
// A text label: UTF-8 text drawn inside the object's rectangle in the graphic's colour.

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 40;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
};

}  // namespace engine
