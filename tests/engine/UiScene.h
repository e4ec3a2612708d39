#pragma once
// A small user-interface scene for the event-system and control tests: canvases, boxes with an
// image, a component that writes every pointer event it hears into a journal, and pointer
// gestures driven through the engine's event system.

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <vector>

namespace ui_scene {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;

inline engine::Canvas& MakeCanvas(testing_support::TestWorld& world, std::string name, int sortingOrder = 0) {
    auto& object = world->CreateObject(std::move(name));
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

// A box with an image, at a local position (from the parent's centre) and a size.
inline GameObject& MakeBox(GameObject& parent, std::string name, Vec2 position, Vec2 size = {200, 200}) {
    auto& box = parent.AddChild(std::move(name));
    box.transform().localPosition = {position.x, position.y, 0};
    box.transform().size = size;
    box.AddComponent<engine::Image>();
    return box;
}

// Writes "<object>.<event>" for every pointer event that reaches it.
class PointerJournal : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IDropHandler {
public:
    explicit PointerJournal(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData& e) override {
        Note("begin");
        deltas.push_back(e.delta);
    }
    void OnDrag(PointerEventData& e) override {
        Note("drag");
        deltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData& e) override {
        Note("drop");
        dropped = e.pointerDrag.get();
    }
    std::vector<Vec2> deltas;
    GameObject* dropped = nullptr;

private:
    void Note(const char* what) { journal_.push_back(gameObject().name() + "." + what); }
    std::vector<std::string>& journal_;
};

// Pointer gestures at screen points.
using testing_support::Drag;
using testing_support::Tap;

}  // namespace ui_scene
