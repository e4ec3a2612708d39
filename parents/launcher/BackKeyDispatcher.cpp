#include "parents/launcher/BackKeyDispatcher.h"

#include "core/GameData.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace parents {
namespace {

// Where an object is drawn: its root canvas's sorting order, its root's place among the roots,
// then its sibling index at every level down. A larger key is drawn later, so on top.
std::vector<int> DrawKey(engine::GameObject& object) {
    std::vector<int> path;
    engine::GameObject* root = &object;
    for (engine::GameObject* at = &object; at; at = at->parent()) {
        path.push_back(at->parent() ? at->siblingIndex() : 0);
        root = at;
    }
    path.pop_back();
    std::reverse(path.begin(), path.end());
    const auto& roots = object.engine().roots();
    const auto place = std::find_if(roots.begin(), roots.end(), [root](const auto& r) { return r.get() == root; });
    const auto* canvas = root->GetComponent<engine::Canvas>();
    path.insert(path.begin(), {canvas ? canvas->sortingOrder : 0, int(place - roots.begin())});
    return path;
}

}  // namespace

void BackKeyDispatcher::AddPopup(engine::GameObject& popup, std::function<void()> close) {
    popups_.push_back({&popup, std::move(close)});
}

void BackKeyDispatcher::AddWitness(std::function<void()> heard) { witnesses_.push_back(std::move(heard)); }

void BackKeyDispatcher::Awake() {
    listener_ = engine().events().onBackKey.AddListener([this] { OnBackKey(); }, this);
}

void BackKeyDispatcher::OnDestroy() { engine().events().onBackKey.RemoveListener(listener_); }

void BackKeyDispatcher::OnBackKey() {
    if (!isActiveAndEnabled()) return;
    if (auto* popup = TopmostShown()) {
        popup->close();
    } else if (!core::GameData::GetIsPopup()) {
        return;  // nothing open: the platform's back key ends the app
    }
    core::GameData::SetIsPopup(false);
    engine().events().UseBackKey();
    for (const auto& witness : witnesses_) witness();
}

BackKeyDispatcher::Popup* BackKeyDispatcher::TopmostShown() {
    Popup* topmost = nullptr;
    std::vector<int> topmostKey;
    for (auto& popup : popups_) {
        if (!popup.object || !popup.object->activeInHierarchy() || !popup.close) continue;
        auto key = DrawKey(*popup.object);
        if (!topmost || key > topmostKey) {
            topmost = &popup;
            topmostKey = std::move(key);
        }
    }
    return topmost;
}

}  // namespace parents
