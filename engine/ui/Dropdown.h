#pragma once
// A drop-down: a list of entries, the selected one shown in the caption. A click opens the
// list over the screen (one button per entry, with a backdrop that closes it); picking an
// entry selects it. value is the selected index, -1 while nothing is selected (the caption
// is then empty): a new drop-down selects its first entry as soon as it has entries, one
// cleared with ClearOptions selects nothing until told. Changing the value through SetValue
// or a pick runs onValueChanged with the new index; picking the entry that is already
// selected changes nothing.
//
// Edit `options` freely, then call RefreshShownValue() to bring the caption and value in line.
//
// The opened list takes its look from `look` (plain white rows by default): a sprite with a
// border is drawn sliced, so a layout can give the list the app's own panel and row shapes.
//
// The list opens below the drop-down, or above it when there is more room there, and always
// inside the screen: when its entries do not all fit, it shows as many rows as fit, with a
// scroll bar, and scrolls a row at a time by a drag across it or by the wheel. The selected
// entry is among the rows shown when the list opens.

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace engine {

class Text;
struct Sprite;

struct DropdownLook {
    const Sprite* listSprite = nullptr;
    Color listColor{1, 1, 1, 1};
    const Sprite* itemSprite = nullptr;
    Color itemColor{1, 1, 1, 1};
    Color selectedItemColor{0.85f, 0.9f, 1, 1};
    Color textColor{0, 0, 0, 1};
    // Space between the list's edge and its rows, and between rows.
    float padding = 0;
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    Event<int> onValueChanged;
    float itemHeight = 90;
    DropdownLook look;

    int value() const { return options.empty() ? -1 : value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void AddOptions(const std::vector<std::string>& entries);
    // Removes every entry; nothing is selected afterwards.
    void ClearOptions();
    // Keeps the value within the entries and shows the selected entry in the caption.
    void RefreshShownValue();

    bool expanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    // The open list's rows: the first entry shown and how many are shown (0 while closed).
    int firstShown() const { return first_; }
    int rowsShown() const { return expanded() ? int(rows_.size()) : 0; }
    // Scrolls the open list by whole rows (positive: later entries), within the entries.
    void ScrollRows(int rows);

    void OnPointerClick(PointerEventData& eventData) override;
    void Awake() override;
    void OnDisable() override;

private:
    int Clamp(int index) const;
    void Pick(int index);
    GameObject& BuildList(GameObject& canvasRoot, Vec2 screenSize);
    // Gives the shown rows the entries from first_ on, and places the scroll bar's thumb.
    void ShowRows();

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> backdrop_;
    std::vector<Ref<GameObject>> rows_;
    Ref<GameObject> thumb_;
    int first_ = 0;
};

}  // namespace engine
