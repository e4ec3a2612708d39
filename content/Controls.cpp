#include "content/Controls.h"

#include "content/Layout.h"
#include "engine/io/Resources.h"
#include "engine/ui/SpriteAtlas.h"

namespace content {
namespace {

// The pictures are 192 pixels square (pictures/sizes.tsv) for 128 canvas pixels; the borders
// (canvas pixels) hold each drawing's rounded corners, and below also its thick edge and shadow.
constexpr engine::Vec2 kNaturalSize{128, 128};
constexpr engine::SpriteBorder kButtonBorder{36, 40, 36, 36};
constexpr engine::SpriteBorder kPanelBorder{40, 43, 40, 40};
constexpr engine::SpriteBorder kFieldBorder{27, 27, 27, 30};

const char* Name(ControlShape shape) {
    switch (shape) {
        case ControlShape::Button: return "Button";
        case ControlShape::Panel: return "Panel";
        case ControlShape::Field: return "Field";
    }
    return "Button";
}

engine::SpriteBorder Border(ControlShape shape) {
    switch (shape) {
        case ControlShape::Button: return kButtonBorder;
        case ControlShape::Panel: return kPanelBorder;
        case ControlShape::Field: return kFieldBorder;
    }
    return kButtonBorder;
}

}  // namespace

const engine::Sprite* ControlSprite(engine::Engine& engine, ControlShape shape) {
    // Registered again each time, as the other atlases are; the sprite stays where it was.
    return engine.resources()
        .RegisterAtlas(kControlsAtlas, {Name(shape)}, kNaturalSize, {}, Border(shape))
        .GetSprite(Name(shape));
}

engine::Image& ShapeImage(engine::Engine& engine, engine::Image& image, ControlShape shape) {
    image.sprite = ControlSprite(engine, shape);
    image.type = engine::ImageType::Sliced;
    return image;
}

engine::Image& AddControlImage(engine::Engine& engine, engine::GameObject& object, ControlShape shape,
                               engine::Color colour) {
    auto& image = ShapeImage(engine, object.AddComponent<engine::Image>(), shape);
    image.color = colour;
    return image;
}

engine::Image& AddFramedPanel(engine::Engine& engine, engine::GameObject& object, engine::Color frame,
                              engine::Color face) {
    AddControlImage(engine, object, ControlShape::Panel, frame).raycastTarget = false;
    const engine::Vec2 size = object.transform().size;
    auto& inner = Place(engine, object, "Face", {0, 0}, {size.x - 2 * kFrameWidth, size.y - 2 * kFrameWidth});
    auto& image = AddControlImage(engine, inner, ControlShape::Field, face);
    image.raycastTarget = false;
    return image;
}

}  // namespace content
