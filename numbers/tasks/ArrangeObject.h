#pragma once
// A draggable piece of the arrange and puzzle tasks: a picture (its object also carries a
// core::Draggable) and the text value a slot compares with. The arrange task gives it a number
// or a piece of a given size, or a shape's sprite; a puzzle piece keeps the picture its layout
// gave it and takes that picture's name as its value.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <string>

namespace engine {
struct Sprite;
}

namespace numbers {

class ArrangeObject : public engine::Component {
public:
    // --- Layout configuration (else the image on the piece's object)
    engine::Ref<engine::Image> mainImage;
    std::string Value;

    // Numbers 0-9 show "numberpink" + n, pieces 1-5 "object" + n (out-of-range values are
    // clamped); the value is that sprite name.
    void Initialize(int number, bool usingNumbers);
    void Initialize(const engine::Sprite* sprite);
    // The value is the name of the picture it already shows.
    void Initialize();

    void Awake() override { TakeMissingReferences(); }

private:
    void TakeMissingReferences();
};

}  // namespace numbers
