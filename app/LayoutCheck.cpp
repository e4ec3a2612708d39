#include "app/LayoutCheck.h"

#include "app/ObjectQuery.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <vector>

namespace app {
namespace {

using Box = CanvasBox;

struct Control {
    const engine::GameObject* object;
    Box box;
    bool text;
};

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (auto* parent = object.parent(); parent; parent = parent->parent()) path = parent->name() + "/" + path;
    return path;
}

// Strict: an object does not count as its own ancestor.
bool IsAncestor(const engine::GameObject& ancestor, const engine::GameObject& object) {
    for (auto* parent = object.parent(); parent; parent = parent->parent())
        if (parent == &ancestor) return true;
    return false;
}

// The sibling indices from the root down to the object: drawing order within one tree.
std::vector<int> TreePlace(const engine::GameObject& object) {
    std::vector<int> place;
    for (auto* o = &object; o; o = o->parent()) place.push_back(o->siblingIndex());
    return {place.rbegin(), place.rend()};
}

// Whether a is drawn after b in their tree (children after their parent, later siblings after
// earlier ones and their subtrees).
bool DrawnAfter(const engine::GameObject& a, const engine::GameObject& b) { return TreePlace(a) > TreePlace(b); }

// Keeps climbing after a match, so with nested canvases the outermost one is returned; null when
// there is none.
const engine::Canvas* CanvasOf(const engine::GameObject& object) {
    const engine::Canvas* found = nullptr;
    for (auto* o = &object; o; o = o->parent())
        if (auto* canvas = o->GetComponent<engine::Canvas>()) found = canvas;
    return found;
}

// A finger at the button's centre reaches it (no panel, blocker or other control on top).
bool Reachable(engine::Engine& engine, engine::GameObject& object) {
    // Only the first hit counts. It may be the button itself or something below it in the tree,
    // such as its caption.
    const auto hits = engine.events().RaycastAll(ScreenCentre(object));
    if (hits.empty()) return false;
    return hits.front() == &object || IsAncestor(object, *hits.front());
}

// A text is hidden behind a panel when what a finger at its centre meets first, other than the
// text's own button or panel, is a picture that is no button (a backdrop, a screen's panel), or
// anything on another canvas drawn over the text's (a page or a gate over the menu). Buttons
// drawn over the text are looked through to what they lie on: a popup's panel or an opened
// list over the text hides it with their buttons.
bool HiddenBehindAPanel(engine::Engine& engine, engine::GameObject& text) {
    bool underAButton = false;  // a button drawn over the text: a popup's, whose panel may lie below it
    for (auto* hit : engine.events().RaycastAll(ScreenCentre(text))) {
        if (hit == &text || IsAncestor(*hit, text)) return false;
        if (CanvasOf(*hit) != CanvasOf(text)) return true;
        if (hit->GetComponent<engine::Button>() == nullptr) return !underAButton || DrawnAfter(*hit, text);
        if (!DrawnAfter(*hit, text)) return false;
        underAButton = true;
    }
    return false;
}

void Collect(engine::Engine& engine, engine::GameObject& object, std::vector<Control>& controls) {
    // Returning here skips the whole subtree as well.
    if (!IsShown(object)) return;
    auto* button = object.GetComponent<engine::Button>();
    if (button && button->enabled() && Reachable(engine, object)) controls.push_back({&object, CanvasBoxOf(object), false});
    auto* text = object.GetComponent<engine::Text>();
    if (text && !text->text.empty() && !HiddenBehindAPanel(engine, object)) controls.push_back({&object, CanvasBoxOf(object), true});
    for (const auto& child : object.children()) Collect(engine, *child, controls);
}

void CollectPlaceholders(const engine::GameObject& object, std::set<std::string>& seen, std::vector<std::string>& names) {
    if (!object.activeInHierarchy()) return;
    // A card whose own picture is switched off can still show its children.
    if (auto* image = object.GetComponent<engine::Image>(); image && image->sprite && IsShown(object)) {
        const auto& sprite = *image->sprite;
        if (sprite.picture.empty() && !sprite.pixels) {
            auto name = sprite.atlas.empty() ? sprite.name : sprite.atlas + "/" + sprite.name;
            if (seen.insert(name).second) names.push_back(std::move(name));
        }
    }
    for (const auto& child : object.children()) CollectPlaceholders(*child, seen, names);
}

}  // namespace

std::vector<std::string> PlaceholdersShown(const engine::Engine& engine) {
    std::set<std::string> seen;
    std::vector<std::string> names;
    for (const auto& root : engine.roots()) CollectPlaceholders(*root, seen, names);
    return names;
}

// Takes the smallest upright box around the four transformed corners, so a turned object gets the
// box that encloses it. A 100x40 object centred on (200,100) gives 150 to 250 by 80 to 120; after
// a quarter turn it gives 180 to 220 by 50 to 150.
CanvasBox CanvasBoxOf(const engine::GameObject& object) {
    const auto& transform = object.transform();
    const auto matrix = transform.WorldMatrix();
    const engine::Vec2 half = transform.size * 0.5f;
    // Starts inside out, so that the first corner replaces all four sides.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vec2 corner : {engine::Vec2{-half.x, -half.y}, engine::Vec2{half.x, -half.y},
                                      engine::Vec2{half.x, half.y}, engine::Vec2{-half.x, half.y}}) {
        const auto p = matrix.Apply(corner);
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x), std::max(box.top, p.y)};
    }
    return box;
}

// The shared width or height is negative when the boxes are apart. With a tolerance of 2, boxes
// spanning 0 to 100 and 99 to 200 share 1 pixel and do not overlap; if the second starts at 95
// they share 5 and do, provided the heights also share more than 2.
bool Overlap(const CanvasBox& a, const CanvasBox& b, float tolerance) {
    const float wide = std::min(a.right, b.right) - std::max(a.left, b.left);
    const float high = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    return wide > tolerance && high > tolerance;
}

std::vector<std::string> LayoutFaults(engine::Engine& engine) {
    std::vector<Control> controls;
    for (const auto& root : engine.roots()) Collect(engine, *root, controls);

    // What lies wholly off the screen (the next tasks waiting along the track) is not seen.
    std::erase_if(controls, [](const Control& control) {
        const auto* canvas = CanvasOf(*control.object);
        // Dropping controls without a canvas is what lets the loop below dereference CanvasOf
        // unchecked.
        if (!canvas) return true;
        const auto screen = canvas->canvasSize();
        const Box& b = control.box;
        return b.right <= 0 || b.left >= screen.x || b.top <= 0 || b.bottom >= screen.y;
    });
    std::vector<std::string> faults;
    for (const auto& control : controls) {
        const auto screen = CanvasOf(*control.object)->canvasSize();
        const Box& b = control.box;
        // A left edge at -2 still passes, one at -3 is reported.
        if (b.left < -kOverlapTolerance || b.bottom < -kOverlapTolerance || b.right > screen.x + kOverlapTolerance ||
            b.top > screen.y + kOverlapTolerance)
            faults.push_back(fmt::format("{} leaves the screen ({:.0f},{:.0f})-({:.0f},{:.0f} of {:.0f}x{:.0f})",
                                         PathOf(*control.object), b.left, b.bottom, b.right, b.top, screen.x, screen.y));
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 tests each pair once and no entry against itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const auto& a = controls[i];
            const auto& b = controls[j];
            // A button's own label, a label's own parts.
            if (IsAncestor(*a.object, *b.object) || IsAncestor(*b.object, *a.object)) continue;
            if (Overlap(a.box, b.box, kOverlapTolerance))
                faults.push_back(fmt::format("{} and {} overlap", PathOf(*a.object), PathOf(*b.object)));
        }
    }
    return faults;
}

}  // namespace app
