#pragma once
// Weak handles: a Ref reads as none once its target is destroyed, so a component can keep a
// reference to another object without ever dangling.

#include <memory>

namespace engine {

class Object;

namespace detail {
struct Lifeline {
    Object* target;
};
}  // namespace detail

// Base of everything that lives in the object tree (objects and components).
class Object {
public:
    Object() : lifeline_(std::make_shared<detail::Lifeline>(detail::Lifeline{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { lifeline_->target = nullptr; }

    const std::shared_ptr<detail::Lifeline>& lifeline() const { return lifeline_; }

private:
    std::shared_ptr<detail::Lifeline> lifeline_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) lifeline_ = static_cast<const Object*>(target)->lifeline();
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return lifeline_ && lifeline_->target ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    void Reset() { *this = Ref(); }

private:
    std::shared_ptr<detail::Lifeline> lifeline_;
    T* target_ = nullptr;
};

}  // namespace engine
