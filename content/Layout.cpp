/*
 * Places objects under a parent and turns screen anchors into local positions measured from the
 * screen's centre. One choice, matching the width or the height, drives both the canvas's scaling
 * and the size worked out for it, so anchored positions agree with what the canvas shows. The
 * positions are computed from the engine's screen size at the moment of the call, and nothing here
 * moves an object afterwards.
 */
#include "content/Layout.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace content {

engine::GameObject& Place(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                          engine::Vec2 size) {
    auto& object = engine.CreateObject(std::move(name), &parent);
    object.transform().localPosition = {position.x, position.y, 0};
    object.transform().size = size;
    return object;
}

namespace {

// Narrower than the play area: match the width (the canvas grows taller); otherwise the height
// (the canvas grows wider).
float MatchFor(const engine::Engine& engine) {
    // Without a screen size the division below would be by zero; ScreenSize has the same guard and
    // answers with the play area.
    if (engine.screenWidth() <= 0 || engine.screenHeight() <= 0) return 1;
    const float aspect = float(engine.screenWidth()) / float(engine.screenHeight());
    return aspect < kPlayArea.x / kPlayArea.y ? 0.0f : 1.0f;
}

}  // namespace

engine::Canvas& AddScreenCanvas(engine::GameObject& root) {
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.referenceResolution = kPlayArea;
    canvas.matchWidthOrHeight = MatchFor(root.engine());
    return canvas;
}

engine::Vec2 ScreenSize(const engine::Engine& engine) {
    if (engine.screenWidth() <= 0 || engine.screenHeight() <= 0) return kPlayArea;
    const float w = float(engine.screenWidth());
    const float h = float(engine.screenHeight());
    // A 1024 x 768 screen has aspect 1.33, under 1.78, so the width is matched and the height
    // becomes 1920 * 768 / 1024 = 1440.
    if (MatchFor(engine) == 0) return {kPlayArea.x, kPlayArea.x * h / w};
    return {kPlayArea.y * w / h, kPlayArea.y};
}

engine::Vec2 Anchored(const engine::Engine& engine, Anchor anchor, engine::Vec2 inset, engine::Vec2 size) {
    const engine::Vec2 half = ScreenSize(engine) * 0.5f;
    // Column and row come from the enum's order, three to a row from the top left, so reordering
    // Anchor breaks this. TopRight is 2: column 2, row 0. On a 1920 x 1080 canvas with inset {40,
    // 30} and size {200, 100} it gives x = 960 - 40 - 100 = 820 and y = 540 - 30 - 50 = 460.
    const int column = static_cast<int>(anchor) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(anchor) / 3;     // 0 top, 1 middle, 2 bottom
    engine::Vec2 position;
    if (column == 0) position.x = -half.x + inset.x + size.x / 2;
    else if (column == 2) position.x = half.x - inset.x - size.x / 2;
    else position.x = inset.x;
    if (row == 0) position.y = half.y - inset.y - size.y / 2;
    else if (row == 2) position.y = -half.y + inset.y + size.y / 2;
    else position.y = inset.y;
    return position;
}

engine::GameObject& PlaceAnchored(engine::Engine& engine, engine::GameObject& parent, std::string name, Anchor anchor,
                                  engine::Vec2 inset, engine::Vec2 size) {
    return Place(engine, parent, std::move(name), Anchored(engine, anchor, inset, size), size);
}

float FitScale(engine::Vec2 content, engine::Vec2 box) {
    // Starting from 1 means small content is never enlarged. A block of 1200 x 300 in a box of 600
    // x 300 gives 0.5; an axis without extent is skipped, and a negative box ends at 0.
    float scale = 1;
    if (content.x > 0) scale = std::min(scale, box.x / content.x);
    if (content.y > 0) scale = std::min(scale, box.y / content.y);
    return std::max(scale, 0.0f);
}

}  // namespace content
