/*
 * Builds the calculator panel as a hidden tree of objects: a backdrop over the whole screen, a
 * framed card on it, and on the card the question, the answer field and the number pad. The
 * helpers make the coloured images, labels and keys, and decide which of them catch the pointer.
 * Nothing is connected to the buttons here; the caller gets pointers to the parts, attaches the
 * behaviour and shows the panel.
 */
#include "content/CloseButton.h"
#include "content/Controls.h"
#include "content/parents/CalculatorPanel.h"

#include "content/Layout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>

namespace content {
namespace {

constexpr engine::Color kBackdrop{0.05f, 0.05f, 0.12f, 0.6f};
constexpr engine::Color kCard{1.0f, 0.97f, 0.88f, 1};
constexpr engine::Color kField{1, 1, 1, 1};
// Dark enough that their white digits stand out (contrast above 4.5:1).
constexpr engine::Color kKey{0.12f, 0.40f, 0.75f, 1};
constexpr engine::Color kDeleteKey = kCloseColour;
constexpr engine::Color kInk{0.15f, 0.15f, 0.25f, 1};
constexpr engine::Color kAnswered{0.40f, 0.80f, 0.30f, 0};  // alpha is the flash

constexpr engine::Vec2 kCardSize{960, 960};
constexpr float kKeySize = 130;
constexpr float kKeyGap = 16;

// Makes the caller choose whether the image takes touches, so that purely decorative layers do not
// block what lies under them.
engine::Image& Rectangle(engine::GameObject& object, engine::Color color, bool catchesPointer) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = catchesPointer;
    return image;
}

// Labels ignore the pointer, so a tap on a key's caption reaches the key. The ink colour is a
// default that a caller may replace, as Key does with white.
engine::Text& Label(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                    engine::Vec2 size, int fontSize, std::string text) {
    auto& label = Place(engine, parent, std::move(name), position, size).AddComponent<engine::Text>();
    label.fontSize = fontSize;
    label.color = kInk;
    label.raycastTarget = false;
    label.text = std::move(text);
    return label;
}

// The key's image catches the touch for the button on the same object, and the caption is a child
// on top of it.
engine::Button& Key(engine::Engine& engine, engine::GameObject& parent, std::string name, engine::Vec2 position,
                    engine::Color color, std::string caption) {
    auto& object = Place(engine, parent, std::move(name), position, {kKeySize, kKeySize});
    ShapeImage(engine, Rectangle(object, color, true), ControlShape::Button);
    auto& label = Label(engine, object, "Caption", {0, 4}, {kKeySize, kKeySize}, 64, std::move(caption));
    label.color = {1, 1, 1, 1};
    label.bold = true;
    return object.AddComponent<engine::Button>();
}

}  // namespace

CalculatorPanelParts BuildCalculatorPanelObjects(engine::Engine& engine, engine::GameObject& parent, std::string name) {
    CalculatorPanelParts parts;
    // Wide enough to cover a 20:9 screen; the backdrop takes every touch meant for the screen below.
    auto& panel = Place(engine, parent, std::move(name), {0, 0}, {6000, 3000});
    // Hidden before the rest is built, so the half-finished panel is not shown.
    panel.SetActive(false);
    parts.panel = &panel;
    Rectangle(panel, kBackdrop, true);

    // The edge is 24 larger than the face laid over it, which leaves a frame 12 wide on each side.
    auto& edge = Place(engine, panel, "Card", {0, 0}, {kCardSize.x + 24, kCardSize.y + 24});
    ShapeImage(engine, Rectangle(edge, kFrameColour, true), ControlShape::Panel);
    auto& card = Place(engine, edge, "Face", {0, 0}, kCardSize);
    ShapeImage(engine, Rectangle(card, kCard, true), ControlShape::Field);

    parts.description = &Label(engine, card, "Description", {-60, 385}, {740, 110}, 36, "");
    parts.question = &Label(engine, card, "Question", {-130, 245}, {420, 120}, 80, "?");
    parts.question->bold = true;

    auto& field = Place(engine, card, "AnswerField", {220, 245}, {260, 120});
    ShapeImage(engine, Rectangle(field, kField, false), ControlShape::Field);
    // Made before the answer label so that the flash is drawn over the field but under the digits.
    auto& answered = Place(engine, field, "AnsweredImage", {0, 0}, {260, 120});
    parts.answeredImage = &ShapeImage(engine, Rectangle(answered, kAnswered, false), ControlShape::Field);
    parts.answer = &Label(engine, field, "Answer", {0, 0}, {250, 120}, 80, "?");
    parts.answer->bold = true;

    // Three keys and two gaps make 3 * 130 + 2 * 16 = 422 across; four rows and three gaps make
    // 568 in height.
    auto& pad = Place(engine, card, "Pad", {0, -140}, {3 * kKeySize + 2 * kKeyGap, 4 * kKeySize + 3 * kKeyGap});
    const float step = kKeySize + kKeyGap;
    // Sized up front because the entries are written by index, where the index is the digit
    // itself; 0 is filled in after the loop.
    parts.digits.resize(10);
    for (int digit = 1; digit <= 9; ++digit) {
        // Digits run from the top left, three to a row. With a step of 146, digit 1 lands at
        // (-146, 219), and digit 6, in row 1 and column 2, at (146, 73).
        const int row = (digit - 1) / 3, column = (digit - 1) % 3;
        const std::string caption = std::to_string(digit);
        parts.digits[digit] = &Key(engine, pad, caption, {(column - 1) * step, (1.5f - row) * step}, kKey, caption);
    }
    parts.digits[0] = &Key(engine, pad, "0", {0, -1.5f * step}, kKey, "0");
    // Shares the bottom row with 0, one step to its right; the place to the left of 0 stays empty.
    parts.deleteButton = &Key(engine, pad, "Delete", {step, -1.5f * step}, kDeleteKey, "<");

    // The centre is 75 in from the card's top right corner, at (405, 405).
    parts.closeButton = &AddCloseButton(engine, card, "Close", {kCardSize.x / 2 - 75, kCardSize.y / 2 - 75});
    return parts;
}

}  // namespace content
