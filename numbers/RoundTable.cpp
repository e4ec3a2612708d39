/*
 * Holds the fixed contents of the rounds, one list for each difficulty before and after the
 * after-reward switch. The small helpers turn plain parameters into a RoundEntry: a template path,
 * an initialiser name, named arguments and a count. The driver reads the lists through RoundTable,
 * builds each entry count times in list order and hands the initialiser name and arguments to the
 * task, so list order is the order along the track.
 */
#include "numbers/RoundTable.h"

namespace numbers {
namespace {

// The argument names are looked up by the task's initialiser, so a key changed here must change
// there too. The count is not among them: it only tells the driver how many copies to build.
RoundEntry WhichNumber(int min, int max, int count) { return {kCompareTask, "InitializeWhichNumberTask", {{"min", min}, {"max", max}}, count}; }
RoundEntry MostShapes(int min, int max, int count) { return {kCompareTask, "InitializeMostShapesTask", {{"min", min}, {"max", max}}, count}; }
RoundEntry LeastShapes(int min, int max, int count) { return {kCompareTask, "InitializeLeastShapesTask", {{"min", min}, {"max", max}}, count}; }
RoundEntry WhichNotNumber(int min, int max, int count) {
    return {kCompareTask, "InitializeWhichNotNumberTask", {{"min", min}, {"max", max}}, count};
}
RoundEntry SmallestNumber(int min, int max, int count) {
    return {kCompareTask, "InitializeSmallestNumberTask", {{"min", min}, {"max", max}}, count};
}
RoundEntry BiggestNumber(int min, int max, int count) {
    return {kCompareTask, "InitializeBiggestNumberTask", {{"min", min}, {"max", max}}, count};
}
// The flag travels in the same argument list as the numbers, under its own name.
RoundEntry XShapes(int min, int max, bool usePentagons, int count) {
    return {kCompareTask, "InitializeXShapesTask", {{"min", min}, {"max", max}, {"usePentagons", usePentagons}}, count};
}
// Takes no parameters and always stands for a single task.
RoundEntry Puzzle() { return {kPuzzleTask, "InitializePuzzleTask", {}, 1}; }
// The count is fixed at 1, so a round that needs two of these must list the entry twice.
RoundEntry ArrangeObjects(bool useNumbers, int askedAnswerAmount, bool bigToSmall) {
    return {kArrangeTask,
            "InitializeArrangeObjectsTask",
            {{"useNumbers", useNumbers}, {"askedAnswerAmount", askedAnswerAmount}, {"bigToSmall", bigToSmall}},
            1};
}
RoundEntry Pattern(int missingItemAmount, bool couldItemRepeat, int predeterminedMissingSlotNumber) {
    return {kArrangeTask,
            "InitializePatternTask",
            {{"missingItemAmount", missingItemAmount},
             {"couldItemRepeat", couldItemRepeat},
             {"predeterminedMissingSlotNumber", predeterminedMissingSlotNumber}},
            1};
}
RoundEntry Count(int min, int max, int count) { return {kCountTask, "InitializeCountTask", {{"min", min}, {"max", max}}, count}; }
// One helper serves both kinds of calculation: plusCalculation is true in some entries and false
// in others, while template and initialiser stay the same.
RoundEntry Calculation(bool plusCalculation, int min, int max, int missingItemIndex, int count) {
    return {kCalculationTask,
            "InitializeCalculationTask",
            {{"plusCalculation", plusCalculation}, {"min", min}, {"max", max}, {"missingItemIndex", missingItemIndex}},
            count};
}
RoundEntry BalloonTap(bool biggestNumber, int balloonAmount, int minNumber, int maxNumber) {
    return {kBalloonTapTask,
            "InitializeBalloonTapTask",
            {{"biggestNumber", biggestNumber}, {"balloonAmount", balloonAmount}, {"minNumber", minNumber}, {"maxNumber", maxNumber}},
            1};
}
RoundEntry Pairs(int wantedPairSum, int numberOfBalloons, int minNumber, int maxNumber) {
    return {kPairsTask,
            "InitializePairsTask",
            {{"wantedPairSum", wantedPairSum}, {"numberOfBalloons", numberOfBalloons}, {"minNumber", minNumber}, {"maxNumber", maxNumber}},
            1};
}

}  // namespace

// The lists are built on the first call and live until the program ends, so the returned reference
// stays valid and callers need no copy.
const std::vector<RoundEntry>& RoundTable(quarn::enums::GameDifficulty difficulty, bool afterReward) {
    using quarn::enums::GameDifficulty;
    // The counts add up to 3 + 1 + 3 + 1 + 3 = 11 tasks; the closing station is not listed because
    // the driver appends it itself.
    static const std::vector<RoundEntry> easy{WhichNumber(1, 5, 3), Puzzle(), MostShapes(1, 5, 3),
                                              ArrangeObjects(false, 4, true), WhichNotNumber(1, 5, 3)};
    static const std::vector<RoundEntry> easyAfterReward{LeastShapes(1, 5, 3), Puzzle(), XShapes(1, 5, false, 3),
                                                         ArrangeObjects(true, 4, false), SmallestNumber(1, 9, 3)};
    static const std::vector<RoundEntry> medium{XShapes(1, 5, true, 3), Puzzle(), Count(3, 6, 3),
                                                ArrangeObjects(true, 5, true), BiggestNumber(1, 9, 3)};
    // Six entries instead of five, yet still 11 tasks: 3 + 1 + 3 + 1 + 2 + 1.
    static const std::vector<RoundEntry> mediumAfterReward{WhichNumber(1, 5, 3),          Pattern(1, true, 5),
                                                           Count(5, 9, 3),                ArrangeObjects(true, 5, false),
                                                           BiggestNumber(1, 9, 2),        BalloonTap(true, 5, 1, 9)};
    static const std::vector<RoundEntry> hard{Calculation(true, 2, 6, 2, 3),  ArrangeObjects(true, 5, false),
                                              Calculation(false, 3, 6, 1, 3), Pattern(2, false, -1),
                                              Calculation(true, 1, 9, 1, 2),  Pairs(8, 6, 1, 7)};
    // The shortest list, with 3 + 1 + 3 + 1 + 1 + 1 = 10 tasks, so its station stands one slot
    // earlier than in the other rounds.
    static const std::vector<RoundEntry> hardAfterReward{Calculation(false, 1, 5, 2, 3), ArrangeObjects(true, 5, true),
                                                         Calculation(true, 3, 7, 1, 3),  Pattern(2, false, -1),
                                                         Calculation(false, 1, 9, 1, 1), Pairs(10, 6, 1, 7)};
    // Returned for a value outside the three difficulties; the driver then builds a round with
    // nothing but its station.
    static const std::vector<RoundEntry> none;
    switch (difficulty) {
        case GameDifficulty::Easy: return afterReward ? easyAfterReward : easy;
        case GameDifficulty::Medium: return afterReward ? mediumAfterReward : medium;
        case GameDifficulty::Hard: return afterReward ? hardAfterReward : hard;
    }
    return none;
}

}  // namespace numbers
