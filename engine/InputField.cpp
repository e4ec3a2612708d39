/*
 * Holds one line of text and whether it is being edited. Typing and deleting build a new string
 * and pass it to SetText, which refreshes the display before it tells the listeners; the ways of
 * ending an edit meet in EndEdit.
 */
#include "engine/InputField.h"

#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace engine {

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    Show();
}

void InputField::ActivateInputField() { engine().events().SetSelectedObject(&gameObject()); }

void InputField::DeactivateInputField() {
    if (engine().events().selectedObject() == &gameObject()) engine().events().SetSelectedObject(nullptr);
    // If clearing the selection has already led to OnDeselect, focused_ is false by now and this
    // call does nothing.
    EndEdit();
}

void InputField::InsertText(std::string_view typed) {
    if (!focused_) return;
    std::string added;
    for (char c : typed)
        if (c != '\n' && c != '\r') added += c;  // a single line: the front end submits on Enter
    if (!added.empty()) SetText(text_ + added);
}

void InputField::DeleteBackward() {
    if (!focused_ || text_.empty()) return;
    // Remove the whole last UTF-8 character: its continuation bytes and its lead byte.
    std::size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    // For "a" followed by a two-byte character, the bytes 61 C3 A9, end moves from 2 back to 1 and
    // "a" remains.
    SetText(text_.substr(0, end));
}

void InputField::SubmitText() {
    if (focused_) DeactivateInputField();
}

void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::Awake() { Show(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so a handler that deactivates the field again does not
    // report a second end.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Show() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

}  // namespace engine
