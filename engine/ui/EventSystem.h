#pragma once
// Turns the front end's input into user-interface events. The front end queues input at any
// time; the engine calls ProcessInput() first in every frame, which delivers it in order:
//   press    PointerDown -> selection changes -> down to the pressed object
//   move     begin-drag once the pointer is more than dragThreshold canvas pixels from the
//            press point, then drag with the movement on every move while dragging
//   release  up to the pressed object -> click (released over the object that took the press
//            and no drag happened) -> drop to the topmost target under the pointer -> end-drag
//            to the dragged object
//   wheel    scroll to the first object with a scroll handler upward from the topmost hit
//            under the pointer (not to a pressed or dragged object)
//   keys     the back key (Escape), typed text, backspace and submit for the focused field
// Hits are the graphics that catch the pointer (see Graphic), topmost first: across root
// canvases the higher sortingOrder, then the later root; within a canvas, children over their
// parent and later siblings over earlier ones.
//
// The back key is both polled and heard: backKeyDown() is true during the frame in which it
// was pressed (for components that check it in Update), and onBackKey runs its listeners. A
// listener that handles the press for the whole screen calls UseBackKey(): backKeyDown() then
// reads false for the rest of the frame, so no component that polls acts on it a second time.
//
// As on a phone, the back key leaves the app unless the app says otherwise: while
// backKeyLeavesApp is set (the default), a press that nothing used (UseBackKey) by the end of its
// frame ends the app there (the engine calls Engine::Quit). Whether a press may leave is decided
// by the switch as it stands when the press arrives, before any component hears of it, so a
// component that switches it on again while handling the press (the rate prompt) leaves the app
// only at the next press.

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"

#include <string>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class GameObject;

class EventSystem {
public:
    explicit EventSystem(Engine& engine);

    // --- Front end input, in screen pixels (origin bottom-left, y up)
    void PointerDown(Vec2 screenPosition);
    void PointerMove(Vec2 screenPosition);
    void PointerUp(Vec2 screenPosition);
    // A wheel's turn over that point, in notches (y positive away from the user).
    void Scroll(Vec2 screenPosition, Vec2 notches);
    void BackKey();
    void TypeText(std::string text);
    void Backspace();
    void Submit();

    void ProcessInput();

    // Every object whose graphic catches the pointer at that point, topmost first. The
    // pointers hold until the end of the frame (destruction is deferred to then).
    std::vector<GameObject*> RaycastAll(Vec2 screenPosition) const;

    // --- State
    bool pointerPressed() const { return pressed_; }
    bool dragging() const { return data_.dragging; }
    const PointerEventData& pointer() const { return data_; }
    bool backKeyDown() const { return backKeyDown_; }
    Event<> onBackKey;
    void UseBackKey() { backKeyDown_ = false; }
    bool backKeyLeavesApp = true;
    // A press of this frame that may leave the app and that nothing used; the engine asks at the
    // end of the frame.
    bool backKeyLeavingApp() const { return backKeyDown_ && pressesLeave_; }

    // The selected object (the focused text field, for instance); selecting another first
    // deselects the current one.
    GameObject* selectedObject() const { return selected_.get(); }
    void SetSelectedObject(GameObject* object);

    float dragThreshold = 10;  // canvas pixels

private:
    struct Input {
        enum class Kind { Down, Move, Up, Scroll, Back, Text, Backspace, Submit } kind;
        Vec2 position;
        std::string text;
        Vec2 notches{};
    };

    void Press(Vec2 screen);
    void Move(Vec2 screen);
    void Release(Vec2 screen);
    void Wheel(Vec2 screen, Vec2 notches);
    void Handle(const Input& input);
    // Moves the pointer there and finds what lies under it; returns the topmost hit.
    GameObject* Track(Vec2 screen);
    // Screen to world through the canvas of the pressed object (or the topmost canvas).
    Vec2 ToWorld(Vec2 screen) const;
    std::vector<Canvas*> CanvasesTopFirst() const;

    Engine& engine_;
    std::vector<Input> queue_;
    std::vector<Input> processing_;
    PointerEventData data_;
    bool pressed_ = false;
    Ref<GameObject> clickTarget_;  // the click handler found at the press
    Ref<Canvas> pressCanvas_;
    Ref<GameObject> selected_;
    bool backKeyDown_ = false;
    bool pressesLeave_ = false;  // backKeyLeavesApp as this frame's presses arrived
};

}  // namespace engine
