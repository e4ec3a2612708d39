#pragma once
// A single-line text field. A press on it selects it in the event system, which gives it the
// focus; while focused, the front end's typing (EventSystem::TypeText, Backspace, Submit)
// edits its text. Every change of the text runs onValueChanged; losing the focus (a submit, a
// press elsewhere, deactivation) runs onEndEdit. The text shows in textComponent; the
// placeholder shows while the text is empty.

#include "engine/scene/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

class Text;

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    // Most characters (code points) typing can make the text hold; 0 is no limit.
    int characterLimit = 0;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool isFocused() const { return focused_; }
    // Focus the field (select it) and take it away again, as a press on it or elsewhere would.
    void ActivateInputField();
    void DeactivateInputField();

    // Typing while focused (the event system forwards the front end's keys).
    void InsertText(std::string_view typed);
    void DeleteBackward();
    void SubmitText();

    void OnSelect() override;
    void OnDeselect() override;
    void Awake() override;
    void OnDisable() override;

private:
    void EndEdit();
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
