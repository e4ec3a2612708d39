// Tasks/ArrangeTask: rows of four and five slots with their pieces below in a scattered order,
// and the pattern form's six slots with its three offered pieces; the task shows one set.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "content/numbers/TaskObjectAtlas.h"
#include "content/numbers/tasks/PieceWidgets.h"
#include "numbers/tasks/ArrangeObject.h"
#include "numbers/tasks/ArrangeObjectSlot.h"
#include "numbers/tasks/ArrangeTask.h"

#include <fmt/format.h>
#include <vector>

namespace {

// Slots and pieces share this centre, so column i of the pieces stands straight below slot i.
constexpr float kRowX = 60;
constexpr float kSlotsY = 170;
constexpr float kPiecesY = -150;

// Pieces of growing size, "object1" (small) to "object5" (big).
const content::TaskObjectSprites pieces({"object1", "object2", "object3", "object4", "object5"}, {220, 220});

// The slots follow count and the pieces follow pieceColumns, so the two must agree: pieceColumns
// names each column from 0 to count - 1 once. A repeated column would put two pieces on the same
// spot.
struct Row {
    const char* name;
    int count;
    float slotSize;
    float spacing;
    std::vector<int> pieceColumns;  // piece i stands in column pieceColumns[i]
};

// Builds one set, slots above and pieces below, and appends both to the task's lists. Slots are
// listed from left to right, pieces by their own index and not by where they stand.
void BuildRow(engine::Engine& engine, engine::GameObject& root, engine::GameObject& ghosts, const Row& row,
              numbers::ArrangeTask::Pieces& pieceList, numbers::ArrangeTask::Slots& slotList) {
    // Centres the row on 0. With 4 columns and a spacing of 270 the columns lie at -405, -135, 135
    // and 405; with 5 and 240 they run from -480 to 480.
    const auto column = [&](int i) { return (static_cast<float>(i) - static_cast<float>(row.count - 1) / 2) * row.spacing; };
    auto& slots = content::tasks::Object(engine, root, fmt::format("{}Slots", row.name), {kRowX, kSlotsY}, {1400, 260});
    for (int i = 0; i < row.count; ++i)
        slotList.emplace_back(&content::numbertasks::PieceSlot(engine, slots, fmt::format("Slot{}", i), {column(i), 0},
                                                              {row.slotSize, row.slotSize}));
    auto& piecesRow = content::tasks::Object(engine, root, fmt::format("{}Pieces", row.name), {kRowX, kPiecesY}, {1400, 240});
    // A piece is a tenth smaller than its slot, 207 in a slot of 230, so the slot's edge stays
    // visible around a placed piece.
    const float pieceSize = row.slotSize * 0.9f;
    // In the row of four, piece 0 has column 2 and stands at x 135, while piece 1 has column 0 and
    // stands at -405.
    for (std::size_t i = 0; i < row.pieceColumns.size(); ++i)
        pieceList.emplace_back(&content::numbertasks::DraggablePiece(engine, piecesRow, ghosts,
                                                                     fmt::format("{}Piece{}", row.name, i),
                                                                     {column(row.pieceColumns[i]), 0}, {pieceSize, pieceSize}));
}

// Builds the three sets side by side in the lists of ArrangeTask. None is hidden here, so the
// component has to leave just one showing.
engine::GameObject& BuildArrangeTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "ArrangeTask");
    auto& task = root.AddComponent<numbers::ArrangeTask>();
    task.taskDescription = &content::tasks::DescriptionLabel(engine, root);
    // The layer has to exist before the rows because each draggable piece is given it; its place
    // in the drawing order is put right at the end.
    auto& ghosts = content::tasks::Object(engine, root, "Ghosts", {0, 0}, {1920, 1080});
    // The longer row has smaller slots set closer together: four take 1040 of the 1400 width and
    // five take 1170.
    BuildRow(engine, root, ghosts, {"Four", 4, 230, 270, {2, 0, 3, 1}}, task.fourArrangeObjects, task.fourArrangeObjectSlots);
    BuildRow(engine, root, ghosts, {"Five", 5, 210, 240, {3, 0, 4, 1, 2}}, task.fiveArrangeObjects,
             task.fiveArrangeObjectSlots);
    // The pattern's three pieces stand under the middle of its row, a slot apart.
    auto& patternSlots = content::tasks::Object(engine, root, "PatternSlots", {kRowX, kSlotsY}, {1400, 260});
    // Half of the last index, 2.5, centres the six slots: they run from -525 to 525 in steps of
    // 210, leaving 20 between slots of 190.
    for (int i = 0; i < 6; ++i)
        task.patternArrangeObjectSlots.emplace_back(&content::numbertasks::PieceSlot(
            engine, patternSlots, fmt::format("Slot{}", i), {(static_cast<float>(i) - 2.5f) * 210, 0}, {190, 190}));
    auto& patternPieces = content::tasks::Object(engine, root, "PatternPieces", {kRowX, kPiecesY}, {1400, 240});
    // Three pieces serve six slots here, so unlike the rows above, pieces and slots do not pair up
    // one to one.
    for (int i = 0; i < 3; ++i)
        task.patternArrangeObjects.emplace_back(&content::numbertasks::DraggablePiece(
            engine, patternPieces, ghosts, fmt::format("PatternPiece{}", i), {(static_cast<float>(i) - 1) * 300, 0},
            {180, 180}));
    // Ghosts are drawn over the rows.
    ghosts.SetAsLastSibling();
    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/ArrangeTask", BuildArrangeTask);

}  // namespace
