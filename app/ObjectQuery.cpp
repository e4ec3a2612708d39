/*
 * Finds scene objects by path and decides which are visible and which lies on top. A search walks
 * the tree from the engine's roots, comparing the cheap last name before the full path; the shown
 * variant then filters by visibility. Topmost takes such a list and looks it up in a freshly built
 * draw order. Nothing is cached between calls, so the results hold only for the scene as it is
 * now.
 */
#include "app/ObjectQuery.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <unordered_set>

namespace app {
namespace {

// leaf: the path's last name, which most objects fail at once (a script waits on the whole tree
// every frame). activeOnly leaves out inactive subtrees, where nothing is shown.
void CollectMatches(engine::GameObject& object, std::string_view path, std::string_view leaf, bool activeOnly,
                    std::vector<engine::GameObject*>& found) {
    // Returning here cuts off the whole subtree. Testing activeSelf is enough, because the walk
    // starts at the roots and has already passed every ancestor.
    if (object.destroyed() || (activeOnly && !object.activeSelf())) return;
    if (object.name() == leaf && MatchesPath(object, path)) found.push_back(&object);
    for (const auto& child : object.children()) CollectMatches(*child, path, leaf, activeOnly, found);
}

std::vector<engine::GameObject*> Find(const engine::Engine& engine, std::string_view path, bool activeOnly) {
    std::vector<engine::GameObject*> found;
    const auto slash = path.rfind('/');
    const auto leaf = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (const auto& root : engine.roots()) CollectMatches(*root, path, leaf, activeOnly, found);
    return found;
}

void CollectDrawn(engine::GameObject& object, std::vector<engine::GameObject*>& drawn) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    drawn.push_back(&object);
    for (const auto& child : object.children()) CollectDrawn(*child, drawn);
}

// Every active object on a canvas, in the order the front end draws them: root canvases by
// sorting order (equal orders in tree order), within one a parent before its children.
std::vector<engine::GameObject*> DrawOrder(const engine::Engine& engine) {
    auto canvases = engine.FindObjectsOfType<engine::Canvas>();
    // Nested canvases are left out because the walk from their root canvas reaches their objects
    // anyway; keeping them would list those objects twice.
    std::erase_if(canvases, [](const engine::Canvas* c) { return !c->enabled() || !c->isRootCanvas(); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const engine::Canvas* a, const engine::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<engine::GameObject*> drawn;
    for (auto* canvas : canvases) CollectDrawn(canvas->gameObject(), drawn);
    return drawn;
}

}  // namespace

// Compares names from the last one upwards while climbing the parents. For "/Canvas/TapButton" it
// checks TapButton, then Canvas, and must then have run out of parents; without the leading slash,
// more ancestors may remain. An empty path or a lone "/" compares no name, so the object is never
// left and nothing matches.
bool MatchesPath(const engine::GameObject& object, std::string_view path) {
    const bool anchored = path.starts_with('/');
    if (anchored) path.remove_prefix(1);
    const engine::GameObject* at = &object;
    while (!path.empty()) {
        if (!at) return false;
        const auto slash = path.rfind('/');
        const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (at->name() != name) return false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
        at = at->parent();
    }
    return at != &object && (!anchored || !at);
}

std::vector<engine::GameObject*> FindByPath(const engine::Engine& engine, std::string_view path) {
    return Find(engine, path, false);
}

std::vector<engine::GameObject*> FindShownByPath(const engine::Engine& engine, std::string_view path) {
    auto found = Find(engine, path, true);
    // The walk has only dropped inactive and destroyed objects; canvas group alphas and the
    // graphic are still to be checked.
    std::erase_if(found, [](const engine::GameObject* o) { return !IsShown(*o); });
    return found;
}

bool IsShown(const engine::GameObject& object) {
    if (object.destroyed() || !object.activeInHierarchy()) return false;
    float alpha = 1;
    // Starts at the object itself, so its own group counts too. Groups at 0.5 and 0.5 give 0.25,
    // still shown; a single 0 hides everything below it.
    for (auto* at = &object; at; at = at->parent())
        if (auto* group = at->GetComponent<engine::CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
    if (alpha <= 0) return false;
    if (auto* graphic = object.GetComponent<engine::Graphic>()) return graphic->enabled() && graphic->color.a > 0;
    return true;
}

const engine::Text* LabelOf(const engine::GameObject& object) {
    return object.GetComponentInChildren<engine::Text>(true);
}

engine::GameObject* Topmost(const engine::Engine& engine, const std::vector<engine::GameObject*>& candidates) {
    if (candidates.empty()) return nullptr;
    const auto onScreen = [&](engine::GameObject* object) {
        const auto centre = ScreenCentre(*object);
        return centre.x >= 0 && centre.y >= 0 && centre.x <= float(engine.screenWidth()) &&
               centre.y <= float(engine.screenHeight());
    };
    std::unordered_set<engine::GameObject*> wanted;
    for (auto* candidate : candidates)
        if (onScreen(candidate)) wanted.insert(candidate);
    // With no candidate on the screen, all of them compete.
    if (wanted.empty()) wanted.insert(candidates.begin(), candidates.end());
    const auto drawn = DrawOrder(engine);
    // Walking the draw order backwards makes the first wanted object the one drawn last.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (wanted.contains(*it)) return *it;
    // Reached when no wanted object is in the draw order, for example when none is on a canvas;
    // the last candidate is then taken.
    return candidates.back();
}

engine::Vec2 ScreenCentre(engine::GameObject& object) {
    const auto world = object.transform().position().xy();
    auto* canvas = object.GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->rootCanvas().WorldToScreen(world) : world;
}

}  // namespace app
