/*
 * Keeps a selected index in step with a list of strings and, while open, shows the strings as a
 * column of buttons. A new index goes through Clamp and then RefreshShownValue, which writes the
 * caption. A click runs Show, which puts a backdrop and the list under the root canvas; a row's
 * click runs Pick, which closes the list and hands the row's index to SetValue.
 */
#include "engine/Dropdown.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

#include <algorithm>

namespace engine {

void Dropdown::SetValue(int index) {
    const int clamped = Clamp(index);
    // Compares with value(), which is -1 without entries, so a call on an empty drop-down returns
    // here and leaves the waiting value_ as it was.
    if (clamped == value()) return;
    value_ = clamped;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Clamp(index);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& entries) {
    options.insert(options.end(), entries.begin(), entries.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = -1;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Without entries the value waits (a layout may add them after the drop-down woke).
    if (!options.empty()) value_ = Clamp(value_);
    if (captionText) captionText->text = value() >= 0 ? options[std::size_t(value_)] : std::string();
}

// -1 stays allowed, as "nothing selected". With three entries, 7 becomes 2 and -5 becomes -1.
int Dropdown::Clamp(int index) const { return options.empty() ? -1 : std::clamp(index, -1, int(options.size()) - 1); }

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (expanded())
        Hide();
    else
        Show();
}

void Dropdown::Awake() { RefreshShownValue(); }

// The list hangs under the root canvas, not under this object, so it would stay open if it were
// not closed here.
void Dropdown::OnDisable() { Hide(); }

void Dropdown::Show() {
    if (expanded() || !IsInteractable() || options.empty()) return;
    auto* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) {
        LogWarning("Dropdown {} is on no canvas; its list cannot open", gameObject().Path());
        return;
    }
    GameObject& root = canvas->rootCanvas().gameObject();
    // A transparent backdrop over the whole screen closes the list when pressed beside it.
    GameObject& backdrop = engine().CreateObject("Dropdown Backdrop", &root);
    backdrop.transform().size = root.transform().size;
    backdrop.AddComponent<Image>().color = {0, 0, 0, 0};
    backdrop.AddComponent<Button>().onClick.AddListener([this] { Hide(); }, this);
    backdrop_ = &backdrop;
    list_ = &BuildList(root);
}

namespace {

Image& LookImage(GameObject& object, const Sprite* sprite, Color color) {
    auto& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.type = sprite ? ImageType::Sliced : ImageType::Simple;
    image.color = color;
    return image;
}

}  // namespace

GameObject& Dropdown::BuildList(GameObject& canvasRoot) {
    GameObject& list = engine().CreateObject("Dropdown List", &canvasRoot);
    const auto& own = transform();
    const Vec2 scale = own.lossyScale();
    const float width = own.size.x * scale.x;
    const float pad = look.padding;
    // Three entries of 90 with padding 10 give 3 * 90 + 4 * 10 = 310: a gap above each row and one
    // below the last.
    const float height = itemHeight * float(options.size()) + pad * float(options.size() + 1);
    const Vec3 centre = own.position();
    const float halfHeight = own.size.y * scale.y / 2;
    // Below the drop-down, or above it when the list would run off the bottom of the screen.
    float top = centre.y - halfHeight;
    // y grows upwards from 0 at the bottom. For that 310 list, a centre at 200 and a half height
    // of 30 give a top of 170; 170 - 310 is below 0, so top becomes 200 + 30 + 310 = 540.
    if (top - height < 0) top = centre.y + halfHeight + height;
    list.transform().size = {width, height};
    list.transform().SetPosition({centre.x, top - height / 2, 0});
    LookImage(list, look.listSprite, look.listColor);

    const float itemWidth = width - 2 * pad;
    // The entry's text keeps clear of the row's rounded edge.
    const float inset = 20 + (look.itemSprite ? look.itemSprite->border.left : 0);
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject& item = engine().CreateObject(options[i], &list);
        item.transform().size = {itemWidth, itemHeight};
        // Measured from the list's centre: the same three rows land at 100, 0 and -100.
        item.transform().localPosition = {0, height / 2 - pad - (itemHeight + pad) * float(i) - itemHeight / 2, 0};
        LookImage(item, look.itemSprite, int(i) == value_ ? look.selectedItemColor : look.itemColor);
        const int index = int(i);
        item.AddComponent<Button>().onClick.AddListener([this, index] { Pick(index); }, this);
        GameObject& label = engine().CreateObject("Label", &item);
        label.transform().size = {itemWidth - 2 * inset, itemHeight};
        auto& text = label.AddComponent<Text>();
        text.text = options[i];
        text.color = look.textColor;
        text.fontSize = captionText ? captionText->fontSize : 40;
        text.alignment = TextAlignment::MiddleLeft;
        text.raycastTarget = false;
    }
    return list;
}

// Destroy only queues the objects, so the button whose click led here outlives its own callback.
// The refs are cleared at once, so expanded() is false straight away.
void Dropdown::Hide() {
    if (list_) engine().Destroy(list_.get());
    if (backdrop_) engine().Destroy(backdrop_.get());
    list_.Reset();
    backdrop_.Reset();
}

void Dropdown::Pick(int index) {
    // Closed first, so listeners of onValueChanged already find expanded() false.
    Hide();
    SetValue(index);
}

}  // namespace engine
