/*
 * Keeps the selected index and the caption in step with the entries, and builds the open list out
 * of temporary objects under the root canvas. A click toggles between Show and Hide; Show lays
 * down the backdrop and has BuildList create one row object per visible slot. Scrolling only moves
 * first_ and lets ShowRows refill the same rows, so a long list needs no more row objects than fit
 * on the screen. A click on a row goes through Pick, which closes the list and then sets the
 * value.
 */
#include "engine/ui/Dropdown.h"

#include "engine/io/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Dropdown::SetValue(int index) {
    const int clamped = Clamp(index);
    // The clamped index is compared, so a request beyond the end can be silent: with 3 entries and
    // value 2, SetValue(7) clamps to 2 and returns without an event.
    if (clamped == value()) return;
    value_ = clamped;
    RefreshShownValue();
    // Comes last, so listeners find the value and the caption already updated.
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
    // Clamp lets -1 through, so entries added later leave nothing selected, whereas the initial 0
    // of a new drop-down becomes its first entry.
    value_ = -1;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Without entries the value waits (a layout may add them after the drop-down woke).
    if (!options.empty()) value_ = Clamp(value_);
    if (captionText) captionText->text = value() >= 0 ? options[std::size_t(value_)] : std::string();
}

int Dropdown::Clamp(int index) const { return options.empty() ? -1 : std::clamp(index, -1, int(options.size()) - 1); }

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (expanded())
        Hide();
    else
        Show();
}

void Dropdown::Awake() { RefreshShownValue(); }

// The list and backdrop hang under the root canvas, not under this object, so they have to be
// taken down explicitly.
void Dropdown::OnDisable() { Hide(); }

namespace {

// Keeps the open list this far from the screen's edges.
constexpr float kScreenMargin = 8;
constexpr float kScrollBarWidth = 14;

Image& LookImage(GameObject& object, const Sprite* sprite, Color color) {
    auto& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.type = sprite ? ImageType::Sliced : ImageType::Simple;
    image.color = color;
    return image;
}

// On the open list: a drag across it scrolls a row for every row's height the finger moved
// (up shows later entries), the wheel a row per notch (away from the user shows earlier ones).
// A drag that began on a row is no tap, so it picks nothing.
class DropdownListScroller : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                             public IScrollHandler {
public:
    DropdownListScroller(Dropdown& dropdown, float rowPitch) : dropdown_(&dropdown), pitch_(rowPitch) {}
    void OnBeginDrag(PointerEventData& eventData) override {
        moved_ = 0;
        OnDrag(eventData);
    }
    void OnDrag(PointerEventData& eventData) override {
        if (!dropdown_) return;
        moved_ += eventData.delta.y;
        // One event may cover several rows: with a pitch of 90, a moved_ of 200 scrolls two rows
        // and keeps 20 towards the next one.
        while (std::abs(moved_) >= pitch_) {
            const int step = moved_ > 0 ? 1 : -1;
            const int before = dropdown_->firstShown();
            dropdown_->ScrollRows(step);
            moved_ -= float(step) * pitch_;
            // At the end of the entries the finger's further way is not saved up.
            if (dropdown_->firstShown() == before) moved_ = 0;
        }
    }
    void OnEndDrag(PointerEventData&) override { moved_ = 0; }
    void OnScroll(PointerEventData& eventData) override {
        // Notches count positive away from the user while rows count positive towards later
        // entries, hence the minus sign. Less than half a notch rounds to no row.
        if (dropdown_) dropdown_->ScrollRows(-int(std::lround(eventData.scrollDelta.y)));
    }

private:
    Ref<Dropdown> dropdown_;
    float pitch_;
    float moved_ = 0;
};

}  // namespace

void Dropdown::Show() {
    // The expanded test prevents a second list and backdrop, and the empty test guarantees
    // BuildList at least one entry, which its row clamp relies on.
    if (expanded() || !IsInteractable() || options.empty()) return;
    auto* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) {
        LogWarning("Dropdown {} is on no canvas; its list cannot open", gameObject().Path());
        return;
    }
    Canvas& rootCanvas = canvas->rootCanvas();
    GameObject& root = rootCanvas.gameObject();
    // A transparent backdrop over the whole screen closes the list when pressed beside it.
    GameObject& backdrop = engine().CreateObject("Dropdown Backdrop", &root);
    backdrop.transform().size = root.transform().size;
    backdrop.AddComponent<Image>().color = {0, 0, 0, 0};
    // Naming this as the owner cuts the listener once the drop-down is destroyed, since the
    // backdrop does not live below it.
    backdrop.AddComponent<Button>().onClick.AddListener([this] { Hide(); }, this);
    backdrop_ = &backdrop;
    // Created after the backdrop, because later siblings are hit first; the other way round the
    // backdrop would take the presses meant for the rows.
    list_ = &BuildList(root, rootCanvas.canvasSize());
}

GameObject& Dropdown::BuildList(GameObject& canvasRoot, Vec2 screenSize) {
    GameObject& list = engine().CreateObject("Dropdown List", &canvasRoot);
    const auto& own = transform();
    // The list is not a child of the drop-down and does not inherit its scale, so width and half
    // height are multiplied by it here.
    const Vec2 scale = own.lossyScale();
    const float width = own.size.x * scale.x;
    const float pad = look.padding;
    const float pitch = itemHeight + pad;
    const Vec3 centre = own.position();
    const float halfHeight = own.size.y * scale.y / 2;
    const int count = int(options.size());

    // Below the drop-down, or above it when that has more room; as many rows as the side holds.
    const float below = centre.y - halfHeight - kScreenMargin;
    const float above = screenSize.y - kScreenMargin - (centre.y + halfHeight);
    // Each row takes one pitch and a last padding closes the list: with itemHeight 90 and padding
    // 10, a space of 500 holds int(490 / 100) = 4 rows, 4 * 90 + 5 * 10 = 410 high. Even a
    // negative space gives one row.
    const auto rowsIn = [&](float space) { return std::clamp(int((space - pad) / pitch), 1, count); };
    // Below wins whenever every entry fits there, even if there is more room above.
    const bool down = rowsIn(below) == count || below >= above;
    const int shown = rowsIn(down ? below : above);
    const float height = itemHeight * float(shown) + pad * float(shown + 1);
    float top = down ? centre.y - halfHeight : centre.y + halfHeight + height;
    // A screen too low for even one row beside the drop-down: the list covers it, on the screen.
    top = std::clamp(top, std::min(height, screenSize.y), std::max(screenSize.y, height));
    list.transform().size = {width, height};
    list.transform().SetPosition({centre.x, top - height / 2, 0});
    LookImage(list, look.listSprite, look.listColor);
    list.AddComponent<DropdownListScroller>(*this, pitch);

    const bool scrolls = shown < count;
    // The bar's room is taken from the right: with width 400 and padding 10, rows are 400 - 20 -
    // 24 = 356 wide and their centre moves 12 to the left.
    const float itemWidth = width - 2 * pad - (scrolls ? kScrollBarWidth + std::max(pad, 6.0f) : 0);
    const float itemX = scrolls ? -(kScrollBarWidth + std::max(pad, 6.0f)) / 2 : 0;
    // The entry's text keeps clear of the row's rounded edge.
    const float inset = 20 + (look.itemSprite ? look.itemSprite->border.left : 0);
    rows_.clear();
    for (int slot = 0; slot < shown; ++slot) {
        GameObject& item = engine().CreateObject("", &list);
        item.transform().size = {itemWidth, itemHeight};
        item.transform().localPosition = {itemX, height / 2 - pad - pitch * float(slot) - itemHeight / 2, 0};
        LookImage(item, look.itemSprite, look.itemColor);
        // Captures the slot rather than an entry index and adds first_ at the click, so a row
        // picks the entry it shows after any scrolling.
        item.AddComponent<Button>().onClick.AddListener([this, slot] { Pick(first_ + slot); }, this);
        GameObject& label = engine().CreateObject("Label", &item);
        label.transform().size = {itemWidth - 2 * inset, itemHeight};
        auto& text = label.AddComponent<Text>();
        text.color = look.textColor;
        text.fontSize = captionText ? captionText->fontSize : 40;
        text.alignment = TextAlignment::MiddleLeft;
        text.raycastTarget = false;
        rows_.emplace_back(&item);
    }
    thumb_.Reset();
    if (scrolls) {
        GameObject& track = engine().CreateObject("Scroll Bar", &list);
        const float trackHeight = height - 2 * std::max(pad, 6.0f);
        track.transform().size = {kScrollBarWidth, trackHeight};
        track.transform().localPosition = {width / 2 - std::max(pad, 6.0f) - kScrollBarWidth / 2, 0, 0};
        auto& trackImage = LookImage(track, nullptr, {look.textColor.r, look.textColor.g, look.textColor.b, 0.15f});
        trackImage.raycastTarget = false;
        GameObject& thumb = engine().CreateObject("Thumb", &track);
        // The thumb covers the same share of the track as the rows shown do of the entries: 5 of
        // 20 rows give a quarter.
        thumb.transform().size = {kScrollBarWidth, trackHeight * float(shown) / float(count)};
        LookImage(thumb, nullptr, {look.textColor.r, look.textColor.g, look.textColor.b, 0.6f}).raycastTarget = false;
        thumb_ = &thumb;
    }
    // The selected entry among the rows shown.
    first_ = value_ >= shown ? std::min(value_ - shown + 1, count - shown) : 0;
    // list_ is assigned only after this method returns, so expanded() is still false and ShowRows
    // must not depend on it.
    ShowRows();
    return list;
}

void Dropdown::ShowRows() {
    for (std::size_t slot = 0; slot < rows_.size(); ++slot) {
        GameObject* row = rows_[slot].get();
        if (!row) continue;
        const int index = first_ + int(slot);
        const std::string& entry = options[std::size_t(index)];
        row->SetName(entry);
        // Set on every refill, because a reused row may have held the selected entry before.
        if (auto* image = row->GetComponent<Image>()) image->color = index == value_ ? look.selectedItemColor : look.itemColor;
        if (auto* text = row->GetComponentInChildren<Text>(true)) text->text = entry;
    }
    if (!thumb_ || rows_.empty()) return;
    auto* track = thumb_->parent();
    const float free = track->transform().size.y - thumb_->transform().size.y;
    const int last = int(options.size()) - int(rows_.size());
    const float along = last > 0 ? float(first_) / float(last) : 0;
    // The thumb's centre runs from free / 2 at the first entry down to -free / 2 at the last: a
    // track of 400 and a thumb of 100 leave 300, so it moves from 150 to -150.
    thumb_->transform().localPosition = {0, free / 2 - free * along, 0};
}

void Dropdown::ScrollRows(int rows) {
    if (!expanded() || rows_.empty()) return;
    const int last = std::max(0, int(options.size()) - int(rows_.size()));
    const int first = std::clamp(first_ + rows, 0, last);
    // At either end the clamp gives back the current row, and nothing needs refilling.
    if (first == first_) return;
    first_ = first;
    ShowRows();
}

void Dropdown::Hide() {
    if (list_) engine().Destroy(list_.get());
    if (backdrop_) engine().Destroy(backdrop_.get());
    list_.Reset();
    backdrop_.Reset();
    rows_.clear();
    thumb_.Reset();
}

void Dropdown::Pick(int index) {
    // Closing first means listeners run with the list gone, and a list that one of them opens is
    // not closed again here.
    Hide();
    SetValue(index);
}

}  // namespace engine
