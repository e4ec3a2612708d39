#include "content/parents/AddressNoticeLayout.h"

#include "content/Controls.h"
#include "content/Layout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

constexpr engine::Color kNoticeCard{1.0f, 0.95f, 0.78f, 1};
constexpr engine::Color kNoticeInk{0.15f, 0.12f, 0.22f, 1};
constexpr engine::Vec2 kNoticeSize{1240, 170};

}  // namespace

ui::AddressNotice& BuildAddressNotice(engine::Engine& engine, engine::GameObject& canvas) {
    // A dimmed layer over the whole screen (wide enough for 20:9) holds every touch while the
    // notice shows; the card in the middle closes it when tapped.
    auto& layer = Place(engine, canvas, "AddressNotice", {0, 0}, {6000, 3000});
    layer.SetActive(false);
    layer.AddComponent<engine::Image>().color = {0, 0, 0, 0.35f};
    auto& card = Place(engine, layer, "Card", {0, 0}, kNoticeSize);
    AddFramedPanel(engine, card, kFrameColour, kNoticeCard);
    card.GetComponent<engine::Image>()->raycastTarget = true;
    auto& text = Place(engine, card, "Text", {0, 0}, {kNoticeSize.x - 80, kNoticeSize.y - 40}).AddComponent<engine::Text>();
    text.fontSize = 38;
    text.color = kNoticeInk;
    text.raycastTarget = false;
    auto& notice = layer.AddComponent<ui::AddressNotice>();
    notice._text = &text;
    card.AddComponent<engine::Button>().onClick.AddPersistentListener(
        [n = engine::Ref(notice)] { if (n) n->Hide(); }, &notice);
    return notice;
}

}  // namespace content
