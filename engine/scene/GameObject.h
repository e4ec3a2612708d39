#pragma once
// An object of a screen: name, tag, own active flag, parent, ordered children and components.
// Children are drawn after their parent, later siblings over earlier ones. The object owns its
// children and components; everything else refers to it through Ref.

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;

template <typename T>
concept ComponentType = std::is_base_of_v<Component, T>;

class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyPending_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Creates a child object (active, at the end of the children).
    GameObject& AddChild(std::string name);
    // Moves this object under a new parent (null: a root of the screen). With keepWorld the
    // world position stays where it is.
    void SetParent(GameObject* parent, bool keepWorld = false);

    // The descendant at a "/"-separated path of child names, active or not.
    GameObject* Find(std::string_view path) const;
    // The first descendant (depth first) of that name, active or not.
    GameObject* FindDeep(std::string_view name) const;
    std::string Path() const;

    template <ComponentType T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> component, bool updates, bool lateUpdates);
    void PropagateActive(bool parentActive);
    // The children as they are now, for walks whose hooks may move them.
    std::vector<Ref<GameObject>> ChildRefs() const;
    void WakeComponent(Component& component);
    // Depth first; stops as soon as visit returns false.
    template <typename T, typename Visit>
    bool VisitComponents(bool includeInactive, Visit& visit) const;

    Engine& engine_;
    std::string name_;
    std::string tag_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool survivesLoad_ = false;
};

template <ComponentType T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    // Per-frame work only for classes that override the hooks.
    constexpr bool updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    constexpr bool lateUpdates = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    AttachComponent(std::move(component), updates, lateUpdates);
    return ref;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
}

template <typename T, typename Visit>
bool GameObject::VisitComponents(bool includeInactive, Visit& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* typed = dynamic_cast<T*>(c.get()))
                if (!visit(typed)) return false;
    for (const auto& child : children_)
        if (!child->VisitComponents<T>(includeInactive, visit)) return false;
    return true;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto first = [&](T* c) {
        found = c;
        return false;
    };
    VisitComponents<T>(includeInactive, first);
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto all = [&](T* c) {
        found.push_back(c);
        return true;
    };
    VisitComponents<T>(includeInactive, all);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (auto* o = this; o; o = o->parent_)
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
