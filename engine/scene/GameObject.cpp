/*
 * Keeps the object tree and works out which objects are effectively active. SetActive and
 * SetParent both end in PropagateActive, which combines an object's own flag with its parent's
 * state, runs the component hooks and passes the result down to the children. WakeComponent is the
 * one place that delivers Awake and OnEnable, for propagation as well as for newly attached
 * components. An object is owned either by its parent's child list or by the engine's roots, and
 * SetParent moves that ownership between them.
 */
#include "engine/scene/GameObject.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // An object awaiting destruction can still be switched off, but switching it on only records
    // the flag.
    if (destroyPending_ && active) return;
    PropagateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::PropagateActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged state ends the walk here. A child whose own flag is off stays inactive when its
    // parent turns on, so nothing below it is visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: hooks may add components or children while we walk.
    if (now) {
        // A hook may deactivate this object again; the nested call has then done the disabling, so
        // waking stops. During construction only components that were already awoken are woken.
        for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
            if (!engine_.constructing() || components_[i]->awoken_) WakeComponent(*components_[i]);
    } else {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            auto& c = *components_[i];
            if (c.enableDelivered_) {
                // Cleared before the hook, so a nested deactivation cannot deliver OnDisable
                // twice.
                c.enableDelivered_ = false;
                c.OnDisable();
            }
            engine_.StopRoutinesOf(c);
        }
    }
    // A child's hook may move it (or a sibling) away: walk the children as they were. Those
    // added meanwhile took this object's state when they came.
    for (auto& ref : ChildRefs())
        if (auto* child = ref.get(); child && child->parent_ == this) child->PropagateActive(activeInHierarchy_);
}

std::vector<Ref<GameObject>> GameObject::ChildRefs() const {
    std::vector<Ref<GameObject>> refs;
    refs.reserve(children_.size());
    for (const auto& child : children_) refs.emplace_back(child.get());
    return refs;
}

void GameObject::WakeComponent(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        // Set before Awake, so a hook that toggles the object cannot cause a second Awake.
        c.awoken_ = true;
        engine_.Register(c);
        c.Awake();
    }
    // Checked after Awake, which may itself have disabled or destroyed the component or
    // deactivated the object.
    if (activeInHierarchy_ && c.enabled_ && !c.enableDelivered_ && !c.destroyed_) {
        c.enableDelivered_ = true;
        c.OnEnable();
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, bool updates, bool lateUpdates) {
    auto& c = *component;
    c.gameObject_ = this;
    c.updates_ = updates;
    c.lateUpdates_ = lateUpdates;
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !engine_.constructing()) WakeComponent(c);
}

GameObject& GameObject::AddChild(std::string name) {
    auto child = std::make_unique<GameObject>(engine_, std::move(name));
    auto& ref = *child;
    ref.parent_ = this;
    // A new object has no components to notify, so copying the parent's state is enough;
    // components attached later read it.
    ref.activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    return ref;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused as
    // well.
    for (auto* p = parent; p; p = p->parent_)
        if (p == this) {
            LogError("Cannot parent {} under its own descendant", name_);
            return;
        }
    // Read before the move, because it depends on the old parent chain.
    const auto world = transform_.position();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = engine_.Release(*this);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        engine_.Adopt(std::move(self));
    }
    if (keepWorld) transform_.SetPosition(world);
    // Comes last, so that hooks see the new parent and position.
    PropagateActive(parent ? parent->activeInHierarchy_ : true);
}

int GameObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : engine_.roots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : engine_.roots_;
    const int from = siblingIndex();
    if (from < 0) return;
    // The index counts places after the object has been taken out: moving A to 2 in A B C D leaves
    // B C D, then gives B C A D.
    const int to = std::clamp(index, 0, int(siblings.size()) - 1);
    auto self = std::move(siblings[std::size_t(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void GameObject::SetAsLastSibling() {
    const auto& siblings = parent_ ? parent_->children_ : engine_.roots();
    SetSiblingIndex(int(siblings.size()) - 1);
}

// Takes the first matching child at each level and never backtracks: if two children are called
// "Row" and only the second holds "Icon", "Row/Icon" gives null. An empty path gives null too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == part && !child->destroyPending_) {
                next = child.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name && !child->destroyPending_) return child.get();
        if (auto* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    // Starts with the root's name, whereas Find expects a path that begins below the object it is
    // called on.
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

}  // namespace engine
