#include "engine/ui/InputField.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

int CodePoints(std::string_view text) {
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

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
    EndEdit();
}

void InputField::InsertText(std::string_view raw) {
    if (!focused_) return;
    // What is typed becomes a stored name or a form field: a stray byte from the front end
    // would break the text, so it is U+FFFD from here on.
    const std::string valid = ValidUtf8(raw);
    const std::string_view typed = valid;
    std::string added;
    int length = CodePoints(text_);
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t end = i + 1;
        while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) ++end;
        const std::string_view character = typed.substr(i, end - i);
        i = end;
        if (character == "\n" || character == "\r") continue;  // a single line: the front end submits on Enter
        if (characterLimit > 0 && length >= characterLimit) break;
        added += character;
        ++length;
    }
    if (!added.empty()) SetText(text_ + added);
}

void InputField::DeleteBackward() {
    if (!focused_ || text_.empty()) return;
    // Remove the whole last UTF-8 character: its continuation bytes and its lead byte.
    std::size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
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
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Show() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

}  // namespace engine
