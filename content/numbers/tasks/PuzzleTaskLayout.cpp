// Tasks/PuzzleTask and its twenty puzzles: the numbers 1 to 20 as pictures cut into pieces,
// in that order (Easy draws from 1-9, Medium from 1-15, Hard from all). A number of one digit
// is cut into 2 x 2 pieces, one of two digits into 3 x 2. The picture stands faint on the left
// as the outline the places lie on; the pieces wait on the right in a scattered order.

#include "content/Registry.h"
#include "content/letters/tasks/TaskWidgets.h"
#include "content/numbers/TaskObjectAtlas.h"
#include "content/numbers/tasks/PieceWidgets.h"
#include "content/numbers/tasks/PuzzlePictures.h"
#include "engine/ui/Image.h"
#include "numbers/tasks/ArrangeObject.h"
#include "numbers/tasks/ArrangeObjectSlot.h"
#include "numbers/tasks/Puzzle.h"
#include "numbers/tasks/PuzzleTask.h"

#include <array>
#include <fmt/format.h>

namespace {

using content::numbertasks::PuzzleCut;

// Picture, places and shine share this centre, which is what makes the places lie exactly on the
// parts of the picture.
constexpr engine::Vec2 kPictureCentre{-250, 20};

// Lists each number's whole picture followed by its pieces, counted from 1: a number cut into 2 x
// 2 adds five names, one cut into 3 x 2 adds seven. It runs during static initialisation, so the
// functions it calls must not depend on namespace-scope objects that another source file sets up
// at run time.
std::vector<std::string> PuzzleSpriteNames() {
    std::vector<std::string> names;
    for (int number = 1; number <= content::numbertasks::kPuzzleCount; ++number) {
        const auto cut = content::numbertasks::CutOf(number);
        names.push_back(content::numbertasks::PuzzlePictureName(number));
        for (int piece = 1; piece <= cut.columns * cut.rows; ++piece)
            names.push_back(content::numbertasks::PuzzlePieceName(number, piece));
    }
    return names;
}

const content::TaskObjectSprites puzzleSprites(PuzzleSpriteNames(), {400, 400});

// Where the pieces wait, right of the picture, as columns x rows; piece i takes spot kOrder[i].
engine::Vec2 WaitingSpot(int spot, const PuzzleCut& cut) {
    // Spots count from the top left in reading order, and the grid is centred on (330, 20). With a
    // cell of 100 and 3 x 2 pieces, spots 0 to 2 are at x 200, 330 and 460, and the rows at y 95
    // and -55.
    const int column = spot % cut.columns;
    const int row = spot / cut.columns;
    const float spacing = cut.cell + 30;
    return {330 + (static_cast<float>(column) - static_cast<float>(cut.columns - 1) / 2) * spacing,
            20 + (static_cast<float>(cut.rows - 1) / 2 - static_cast<float>(row)) * (cut.cell + 50)};
}

// Builds one puzzle so that entry i of puzzleSlots and entry i of puzzleParts belong to the same
// piece and show the same sprite. Keep the two lists in step when changing the loop.
engine::GameObject& BuildPuzzle(engine::Engine& engine, engine::GameObject* parent, int number) {
    using namespace content::numbertasks;
    const auto cut = CutOf(number);
    auto& root = engine.CreateObject(fmt::format("Puzzle{}", number), parent);
    root.transform().size = {1920, 1080};
    auto& puzzle = root.AddComponent<numbers::Puzzle>();
    const engine::Vec2 pictureSize{cut.cell * static_cast<float>(cut.columns), cut.cell * static_cast<float>(cut.rows)};

    auto& picture = content::tasks::Object(engine, root, "Picture", kPictureCentre, pictureSize).AddComponent<engine::Image>();
    picture.sprite = AtlasSprite(engine, PuzzlePictureName(number));
    picture.color.a = 0.3f;
    picture.raycastTarget = false;
    puzzle.puzzleImage = &picture;

    auto& places = content::tasks::Object(engine, root, "Places", kPictureCentre, pictureSize);
    auto& waiting = content::tasks::Object(engine, root, "Pieces", {0, 0}, {1920, 1080});
    auto& ghosts = content::tasks::Object(engine, root, "Ghosts", {0, 0}, {1920, 1080});
    // A scattered order: no piece waits where its place lies in the picture.
    constexpr std::array<int, 4> kOrder4{3, 2, 0, 1};
    // Both arrays have to stay permutations: a repeated spot would stack two pieces, and an entry
    // equal to its own index would leave a piece waiting in the position it has in the picture.
    constexpr std::array<int, 6> kOrder6{4, 0, 5, 2, 1, 3};
    const int count = cut.columns * cut.rows;
    for (int i = 0; i < count; ++i) {
        const int column = i % cut.columns;
        const int row = i / cut.columns;
        // The cell's centre relative to the picture's. For 3 x 2, piece i = 4 is in column 1 and
        // row 1, which gives x 0 and y minus half a cell. There is no gap, so the filled places
        // join into the whole picture.
        const engine::Vec2 cell{(static_cast<float>(column) - static_cast<float>(cut.columns - 1) / 2) * cut.cell,
                                (static_cast<float>(cut.rows - 1) / 2 - static_cast<float>(row)) * cut.cell};
        const auto* sprite = AtlasSprite(engine, PuzzlePieceName(number, i + 1));
        auto& place = PieceSlot(engine, places, fmt::format("Place{}", i + 1), cell, {cut.cell, cut.cell});
        // Mostly transparent, so the faint picture behind the frame can still be seen.
        place.slotImage->color = {1, 1, 1, 0.35f};
        // The answer image is hidden but already has its piece's sprite, so showing it is enough
        // to fill the place.
        place.answerSprite->sprite = sprite;
        puzzle.puzzleSlots.emplace_back(&place);
        // A count other than 4 reads kOrder6, so a cut must have four or six pieces; a new cut
        // needs an order of its own.
        const int spot = count == 4 ? kOrder4[static_cast<std::size_t>(i)] : kOrder6[static_cast<std::size_t>(i)];
        auto& piece = DraggablePiece(engine, waiting, ghosts, fmt::format("Piece{}", i + 1), WaitingSpot(spot, cut),
                                     {cut.cell, cut.cell});
        piece.mainImage->sprite = sprite;
        puzzle.puzzleParts.emplace_back(&piece);
    }

    auto& shine = content::tasks::Object(engine, root, "Shine", kPictureCentre, pictureSize * 1.25f).AddComponent<engine::Image>();
    shine.sprite = LoosePicture(engine, "PuzzleShine");
    shine.raycastTarget = false;
    puzzle.numberShine = &shine;
    // The shine was added after the ghosts and would cover them; moving the ghosts to the end
    // keeps a dragged piece on top.
    ghosts.SetAsLastSibling();
    return root;
}

engine::GameObject& BuildPuzzleTask(engine::Engine& engine, engine::GameObject* parent) {
    auto& root = content::tasks::TaskRoot(engine, parent, "PuzzleTask");
    auto& holder = content::tasks::Object(engine, root, "PuzzleHolder", {0, 0}, {1920, 1080});
    auto& task = root.AddComponent<numbers::PuzzleTask>();
    task.puzzleHolder = &holder;
    // Stores builders, not puzzles, so a puzzle's objects are made when its entry is called. Entry
    // 0 builds number 1. The number is captured by value because the loop variable is gone by
    // then, and the return type is spelled out because a lambda would otherwise return the object
    // by value.
    for (int number = 1; number <= content::numbertasks::kPuzzleCount; ++number)
        task.puzzleList.emplace_back(
            [number](engine::Engine& e, engine::GameObject* under) -> engine::GameObject& { return BuildPuzzle(e, under, number); });
    task.taskDescription = &content::tasks::DescriptionLabel(engine, root);
    content::tasks::TouchBlocker(engine, root);
    return root;
}

const content::TemplateRegistration registration("Tasks/PuzzleTask", BuildPuzzleTask);

}  // namespace
