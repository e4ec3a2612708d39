#pragma once
// Base of every behaviour. The hooks fire in this order:
//   Awake       once, when the object is first active in the hierarchy
//   OnEnable    after Awake, and at every later activation while the component is enabled
//   Start       once, just before the first Update (a component made during a frame starts in
//               the next frame's update pass)
//   Update      every frame while the object is active and the component enabled
//   LateUpdate  every frame, after the routines have been resumed
//   OnDisable   at deactivation of the object or disabling of the component
//   OnDestroy   at destruction (deferred to the end of the frame)
// and the application events reach every component: pause, focus, quit.

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

class Component;
class Engine;
class GameObject;
class Transform;

// One animation clip event that a component answers (AnimationClip.h): the event's name and what
// it runs, given the component and the event's name.
struct ClipEventHandler {
    std::string_view event;
    void (*run)(Component& component, std::string_view event);
};

template <typename Method>
struct MethodOwner;
template <typename Owner>
struct MethodOwner<void (Owner::*)()> {
    using type = Owner;
};

// A handler that calls a method without arguments: {"AnimationEnd", RunMethod<&Light::AnimationEnd>}.
template <auto Method>
void RunMethod(Component& component, std::string_view /*event*/) {
    using Owner = typename MethodOwner<decltype(Method)>::type;
    (static_cast<Owner&>(component).*Method)();
}

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // The animation clip events this component answers; only a component that an animator's
    // clip calls back lists any. Everything else calls its methods directly.
    virtual std::span<const ClipEventHandler> ClipEvents() const { return {}; }
    // Runs the clip event of that name; false when the component does not answer it.
    bool Invoke(std::string_view event);
    bool AnswersClipEvent(std::string_view event) const;

    // Routines belong to their component: they stop when the object is deactivated or destroyed
    // (not when only the component is disabled).
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId routine);
    void StopAllCoroutines();

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
    bool updates_ = false;
    bool lateUpdates_ = false;
    bool destroyed_ = false;
    int routineCount_ = 0;
    std::uint64_t wokenInFrame_ = 0;  // the frame that woke it (0 between frames): no Start in it
};

}  // namespace engine

// The member templates above are defined with GameObject's; every user of a component gets them,
// so none links against an instance that another file happened to make.
#include "engine/scene/GameObject.h"
