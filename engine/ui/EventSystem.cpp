/*
 * Queues pointer, key and text input and delivers it when ProcessInput runs, to handlers found
 * from the object under the pointer or to the selected input field. A press stores the click
 * target, drag target and canvas; Move turns enough motion into a drag, and Release sends the up
 * event, then either a click or a drop and drag end, before clearing that state. Hits come from
 * RaycastAll in top-first order, and its first element is the one that counts.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

#include <algorithm>

namespace engine {
namespace {

// Reverse drawing order: later children (and their subtrees) before earlier ones, children
// before their parent.
void CollectHits(GameObject& object, Vec2 world, std::vector<GameObject*>& hits) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    const auto& children = object.children();
    for (std::size_t i = children.size(); i-- > 0;) CollectHits(*children[i], world, hits);
    auto* graphic = object.GetComponent<Graphic>();
    // Only the object's own rectangle is tested here, so a child that reaches outside its parent
    // can still be hit.
    if (graphic && graphic->CatchesPointer() && object.transform().Contains(world)) hits.push_back(&object);
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

void EventSystem::PointerDown(Vec2 screenPosition) { queue_.push_back({Input::Kind::Down, screenPosition, {}, {}}); }
void EventSystem::PointerMove(Vec2 screenPosition) { queue_.push_back({Input::Kind::Move, screenPosition, {}, {}}); }
void EventSystem::PointerUp(Vec2 screenPosition) { queue_.push_back({Input::Kind::Up, screenPosition, {}, {}}); }
void EventSystem::Scroll(Vec2 screenPosition, Vec2 notches) {
    queue_.push_back({Input::Kind::Scroll, screenPosition, {}, notches});
}
void EventSystem::BackKey() { queue_.push_back({Input::Kind::Back, {}, {}, {}}); }
void EventSystem::TypeText(std::string text) { queue_.push_back({Input::Kind::Text, {}, std::move(text), {}}); }
void EventSystem::Backspace() { queue_.push_back({Input::Kind::Backspace, {}, {}, {}}); }
void EventSystem::Submit() { queue_.push_back({Input::Kind::Submit, {}, {}, {}}); }

void EventSystem::ProcessInput() {
    // Cleared at the start of each batch, so a back key is reported only until the next
    // ProcessInput.
    backKeyDown_ = false;
    // Copied before any handler runs, so a handler that changes backKeyLeavesApp affects the copy
    // from the next batch on.
    pressesLeave_ = backKeyLeavesApp;
    // Handlers may queue more input; that waits for the next frame.
    processing_.swap(queue_);
    for (const auto& input : processing_) Handle(input);
    processing_.clear();
}

void EventSystem::Handle(const Input& input) {
    // Looked up for each input, not once per batch: a press that selects a field is followed in
    // the same batch by text meant for that field.
    InputField* field = selected_ ? selected_->GetComponent<InputField>() : nullptr;
    if (field && !field->isActiveAndEnabled()) field = nullptr;
    switch (input.kind) {
        case Input::Kind::Down: Press(input.position); break;
        case Input::Kind::Move: Move(input.position); break;
        case Input::Kind::Up: Release(input.position); break;
        case Input::Kind::Scroll: Wheel(input.position, input.notches); break;
        case Input::Kind::Back:
            backKeyDown_ = true;
            onBackKey.Invoke();
            break;
        case Input::Kind::Text:
            if (field) field->InsertText(input.text);
            break;
        case Input::Kind::Backspace:
            if (field) field->DeleteBackward();
            break;
        case Input::Kind::Submit:
            if (field) field->SubmitText();
            break;
    }
}

void EventSystem::Press(Vec2 screen) {
    if (pressed_) return;  // one pointer: a second press before the release means nothing
    const auto hits = RaycastAll(screen);
    GameObject* hit = hits.empty() ? nullptr : hits.front();
    // Cleared before the new canvas is looked up, so a press that hits nothing does not convert
    // with an older canvas. Once set, it fixes the conversion until the release, even if the
    // pointer wanders over another canvas.
    pressCanvas_ = nullptr;
    if (auto* graphic = hit ? hit->GetComponent<Graphic>() : nullptr)
        if (auto* canvas = graphic->canvas()) pressCanvas_ = &canvas->rootCanvas();

    data_ = PointerEventData{};
    data_.screenPosition = screen;
    data_.position = data_.pressPosition = ToWorld(screen);
    data_.pointerPressRaycast = hit;
    data_.pointerCurrentRaycast = hit;
    pressed_ = true;

    GameObject* toSelect = events::FindHandler<ISelectHandler>(hit);
    // With no select handler found, toSelect is null and the current selection is dropped.
    if (toSelect != selected_.get()) SetSelectedObject(toSelect);

    GameObject* downTarget = events::FindHandler<IPointerDownHandler>(hit);
    events::Execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    clickTarget_ = events::FindHandler<IPointerClickHandler>(hit);
    // The objects handling the press and the click may differ, so clickTarget_ is kept apart for
    // the test in Release, and the click target stands in when nothing handles the press.
    data_.pointerPress = downTarget ? downTarget : clickTarget_.get();
    data_.pointerDrag = events::FindHandler<IDragHandler>(hit);
}

void EventSystem::Move(Vec2 screen) {
    data_.screenPosition = screen;
    if (!pressed_) return;
    const Vec2 previous = data_.position;
    Track(screen);
    data_.delta = data_.position - previous;
    // Distance is measured from the press, not from the last move: with a threshold of 10, two
    // moves of 6 the same way start a drag at 12. Without a drag target dragging stays false, so
    // the release can still be a click.
    if (!data_.dragging && data_.pointerDrag && (data_.position - data_.pressPosition).Length() > dragThreshold) {
        data_.dragging = true;
        // The first drag carries the whole way from the press, so a dragged item keeps to the finger.
        data_.delta = data_.position - data_.pressPosition;
        events::Execute<IBeginDragHandler>(data_.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    if (data_.dragging)
        events::Execute<IDragHandler>(data_.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(Vec2 screen) {
    if (!pressed_) return;
    // A release at a new position is played as a move first, so a jump past the threshold becomes
    // a drag instead of a click.
    if (screen != data_.screenPosition) Move(screen);
    GameObject* hit = Track(screen);
    data_.delta = {};

    events::Execute<IPointerUpHandler>(data_.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Compares the handlers and not the objects hit, so press and release may fall on different
    // graphics of one control.
    if (!data_.dragging && clickTarget_ && events::FindHandler<IPointerClickHandler>(hit) == clickTarget_.get())
        events::Execute<IPointerClickHandler>(clickTarget_.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    // The drop target hears of the drop before the dragged object hears that its drag ended.
    if (data_.dragging && data_.pointerDrag) {
        events::Execute<IDropHandler>(events::FindHandler<IDropHandler>(hit), [&](IDropHandler& h) { h.OnDrop(data_); });
        events::Execute<IEndDragHandler>(data_.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }

    // Reset only after the handlers have run, as they read data_ and its dragging flag. From here
    // on a new press is accepted and ToWorld falls back to the topmost canvas.
    pressed_ = false;
    data_.dragging = false;
    data_.pointerPress.Reset();
    data_.pointerDrag.Reset();
    clickTarget_.Reset();
    pressCanvas_.Reset();
}

void EventSystem::Wheel(Vec2 screen, Vec2 notches) {
    const auto hits = RaycastAll(screen);
    GameObject* hit = hits.empty() ? nullptr : hits.front();
    // An event of its own, so turning the wheel during a press leaves the delta and targets in
    // data_ untouched.
    PointerEventData wheel;
    wheel.screenPosition = screen;
    wheel.position = wheel.pressPosition = ToWorld(screen);
    wheel.pointerCurrentRaycast = hit;
    wheel.scrollDelta = notches;
    events::Execute<IScrollHandler>(events::FindHandler<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(wheel); });
}

GameObject* EventSystem::Track(Vec2 screen) {
    data_.screenPosition = screen;
    data_.position = ToWorld(screen);
    const auto hits = RaycastAll(screen);
    data_.pointerCurrentRaycast = hits.empty() ? nullptr : hits.front();
    return data_.pointerCurrentRaycast.get();
}

Vec2 EventSystem::ToWorld(Vec2 screen) const {
    if (pressCanvas_) return pressCanvas_->ScreenToWorld(screen);
    const auto canvases = CanvasesTopFirst();
    // With no press under way the topmost canvas sets the scale; without any canvas, screen
    // coordinates pass through unchanged.
    return canvases.empty() ? screen : canvases.front()->ScreenToWorld(screen);
}

std::vector<Canvas*> EventSystem::CanvasesTopFirst() const {
    auto canvases = engine_.FindObjectsOfType<Canvas>();
    // A nested canvas is reached through its root's children, so keeping it here would collect its
    // hits twice.
    std::erase_if(canvases, [](const Canvas* c) { return !c->enabled() || !c->isRootCanvas() || c->gameObject().destroyed(); });
    // Later roots over earlier ones, then the higher sorting order over the lower.
    std::reverse(canvases.begin(), canvases.end());
    // The sort must be stable to keep later roots ahead among equal orders: roots A, B, C with
    // orders 0, 1, 0 are reversed to C, B, A and end as B, C, A.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    return canvases;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screenPosition) const {
    std::vector<GameObject*> hits;
    for (auto* canvas : CanvasesTopFirst()) {
        canvas->Refresh();  // input comes before the canvases' update in a frame that resized the screen
        // Each canvas converts the point with its own scale, and appending in canvas order puts
        // the hits of a higher canvas before those of a lower one.
        CollectHits(canvas->gameObject(), canvas->ScreenToWorld(screenPosition), hits);
    }
    return hits;
}

void EventSystem::SetSelectedObject(GameObject* object) {
    if (object == selected_.get()) return;
    GameObject* previous = selected_.get();
    // Stored before the handlers run, so OnDeselect already sees the new selection, and a handler
    // that selects the same object again returns at the top instead of recursing.
    selected_ = object;
    events::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    events::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

}  // namespace engine
