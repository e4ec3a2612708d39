// The shop at the end of a round, played with the pointer on the real game screen: what it
// offers, what a gift seat takes, the money, when gifts can be dragged, the voice.

#include "tests/letters/RoundWorld.h"

#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace letters_tests {
namespace {

using quarn::enums::GiftType;

// Gives the types as plain numbers in shelf order, so they can go into a set and be looked up
// among the train's gift numbers.
std::vector<int> Offered(const letters::Shop& shop) {
    std::vector<int> types;
    for (const auto& item : shop.shopItems) types.push_back(static_cast<int>(item->giftType()));
    return types;
}

// The y axis points up here: top is the larger value, which is what keeps height() positive.
struct Box {
    float left, bottom, right, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};

// The object's rectangle in canvas pixels (upright objects).
Box WorldBox(const engine::GameObject& object) {
    const auto matrix = object.transform().WorldMatrix();
    // The local origin is taken as the centre, so a size of 100 by 80 gives the corners (-50, -40)
    // and (50, 40). Two opposite corners are enough only while the object is not rotated; min and
    // max put them in order if the matrix mirrors them.
    const auto half = object.transform().size * 0.5f;
    const auto a = matrix.Apply({-half.x, -half.y}), b = matrix.Apply(half);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Speaks(const engine::AudioSource& player, std::string_view clipName) {
    // Looks only at one-shot sounds, not at the player's own clip(), so a sound started as the
    // main clip is not found here. A shot without a clip is passed over.
    for (const auto& shot : player.activeOneShots())
        if (shot.clip && shot.clip->name == clipName) return true;
    return false;
}

TEST(ShopTest, OffersNoNoneNoRepeatsAndNothingAlreadyOnTheTrain) {
    RoundWorld w;
    w.StartGame();
    // Each round puts one more gift on the train, so by round 4 three types are taken and the six
    // offers must come from the other fifteen.
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        auto& shop = w.SolveTasksUpToShop();
        const auto offered = Offered(shop);
        // The size is asserted, not just expected, because the drag below indexes the first item.
        ASSERT_EQ(offered.size(), 6u);
        // The set drops repeats, so it is smaller than the list as soon as one type occurs twice.
        EXPECT_EQ(std::set<int>(offered.begin(), offered.end()).size(), offered.size()) << "a gift offered twice";
        for (const int type : offered) {
            EXPECT_GE(type, 1);
            EXPECT_LE(type, 18);
            const auto onTrain = w.train().GetGiftNumbers();
            EXPECT_EQ(std::count(onTrain.begin(), onTrain.end(), type), 0) << "offers gift " << type << " again";
        }
        // Each item shows its gift's picture.
        for (const auto& item : shop.shopItems)
            EXPECT_EQ(item->image->sprite->name, quarn::enums::ToString(item->giftType()));
        // Gifts do not react to a drag until the window slide and the first hint are over, so the
        // wait must come before the drag.
        w.WaitForShopToOpen(shop);
        w.Drag(shop.shopItems[0]->gameObject(), w.FreeSeat()->gameObject());
        // The score screen appears 0.75 s after the drop; Continue needs it to be there.
        w.world.Seconds(1);
        ASSERT_EQ(w.driver().heldGifts(), round);
        w.Continue();
    }
}

TEST(ShopTest, ADropOnATakenSeatGlidesBackAndTheRoundGoesOn) {
    RoundWorld w;
    w.StartGame();
    // The first round is played only to put a gift on seat 0, which the second round then finds
    // taken.
    w.PlayRound(0);
    w.world.Seconds(1);
    w.Continue();

    auto& shop = w.SolveTasksUpToShop();
    w.WaitForShopToOpen(shop);
    auto& item = *shop.shopItems[1];
    ASSERT_FALSE(w.seat(0).Free());
    // Kept from before the drop, so the check after it shows that the seat still holds its old
    // gift and not merely some gift.
    const auto takenBy = w.seat(0).heldGiftType();
    w.Drag(item.gameObject(), w.seat(0).gameObject());
    EXPECT_EQ(w.seat(0).heldGiftType(), takenBy);
    EXPECT_TRUE(item.Draggable()->gliding());
    // The glide home must be over within 0.55 s. After it the ghost is hidden and the item's own
    // picture is on again, so the gift is never left invisible.
    w.world.Seconds(0.55);
    EXPECT_FALSE(item.Draggable()->gliding());
    EXPECT_FALSE(item.Draggable()->Ghost()->gameObject().activeSelf());
    EXPECT_TRUE(item.image->enabled()) << "the gift is back on its shelf";
    EXPECT_TRUE(item.gameObject().activeSelf());
    // An accepted gift would bring the score screen after 0.75 s. A full second without it shows
    // that the refused drop did not end the round.
    w.world.Seconds(1);
    EXPECT_EQ(w.driver().heldGifts(), 1);
    EXPECT_FALSE(w.scoreScreen().objects->activeSelf()) << "the round goes on";

    // The same item is used again, now on a free seat, to show that a refused drop leaves it fit
    // to be dragged and bought.
    w.Drag(item.gameObject(), w.seat(1).gameObject());
    EXPECT_EQ(w.seat(1).heldGiftType(), item.giftType());
    EXPECT_FALSE(item.gameObject().activeSelf()) << "a bought gift leaves the shop";
    EXPECT_EQ(w.driver().heldGifts(), 2);
}

TEST(ShopTest, AGiftDearerThanTheMoneyIsBoughtAndTheMoneyGoesNegative) {
    RoundWorld w;
    w.StartGame();
    auto& shop = w.SolveTasksUpToShop();
    // The money label and amount count up over one second, so the balance is read only after that
    // time.
    w.world.Seconds(1);
    ASSERT_EQ(w.money().Money(), 50);
    auto dearest = std::max_element(shop.shopItems.begin(), shop.shopItems.end(),
                                    [](const auto& a, const auto& b) { return a->Price() < b->Price(); });
    // The first star takes the element from the iterator, the second the item from its handle.
    // This needs a shop with at least one item.
    auto& item = **dearest;
    // Without a price above 50 the balance could not fall below zero and the test would prove
    // nothing.
    ASSERT_GT(item.Price(), 50);
    w.WaitForShopToOpen(shop);
    w.Drag(item.gameObject(), w.seat(0).gameObject());
    ASSERT_EQ(w.seat(0).heldGiftType(), item.giftType());
    EXPECT_TRUE(w.seat(0).image->enabled());
    EXPECT_EQ(w.seat(0).image->sprite->name, quarn::enums::ToString(item.giftType()));
    // Long enough for both the one-second money count and the score screen at 0.75 s. A gift
    // priced at 60, for example, would leave -10 in the amount and on the label.
    w.world.Seconds(1.05);
    EXPECT_EQ(w.money().Money(), 50 - item.Price());
    EXPECT_EQ(w.money().moneyLabel->text, std::to_string(50 - item.Price()));
    EXPECT_TRUE(w.scoreScreen().objects->activeSelf()) << "the round ended";
}

TEST(ShopTest, GiftsCannotBeDraggedDuringTheWindowSlideAndTheFirstHint) {
    RoundWorld w;
    w.StartGame();
    auto& shop = w.SolveTasksUpToShop();
    // Both lengths must be above zero, or the two moments tried below would fall together with the
    // opening or with each other.
    ASSERT_GT(shop.shopWindowAnimationLength(), 0);
    ASSERT_GT(shop.exampleGiftAnimationLength(), 0);
    auto& item = *shop.shopItems[2];
    const double slideEnd = shop.shopWindowAnimationLength();
    const double hintEnd = slideEnd + shop.exampleGiftAnimationLength();
    // Everything below is timed from here, the moment the shop came up: the slide runs first, then
    // the hint.
    const double opened = w.engine().time();

    // During the slide, then during the hint (the hand moving along its line).
    for (const double at : {slideEnd / 2, slideEnd + shop.exampleGiftAnimationLength() / 2}) {
        // Waits until an absolute moment, not for a fixed span, because the drag in the pass
        // before has already used up some frames.
        w.world.Seconds(opened + at - w.engine().time());
        SCOPED_TRACE(w.engine().time() - opened);
        if (at > slideEnd) {
            EXPECT_TRUE(shop.exampleLine->activeSelf());
            EXPECT_TRUE(shop.exampleGift()->IsInState("Drag"));
        }
        w.Drag(item.gameObject(), w.seat(0).gameObject());
        // No ghost and a free seat together show that the drag never started, not just that its
        // drop was refused.
        EXPECT_FALSE(item.Draggable()->Ghost()->gameObject().activeSelf());
        EXPECT_TRUE(w.seat(0).Free());
    }
    // The same drag, 0.05 s after the hint's end, must now work; this shows that the earlier ones
    // failed because of the time and not because of the item or seat.
    w.world.Seconds(opened + hintEnd + 0.05 - w.engine().time());
    EXPECT_FALSE(shop.exampleLine->activeSelf());
    w.Drag(item.gameObject(), w.seat(0).gameObject());
    EXPECT_EQ(w.seat(0).heldGiftType(), item.giftType()) << "after the first hint the gift can be bought";
}

TEST(ShopTest, TheHintRepeatsUntilAGiftIsPlaced) {
    RoundWorld w;
    w.StartGame();
    auto& shop = w.SolveTasksUpToShop();
    w.WaitForShopToOpen(shop);
    const double firstHintEnd = w.engine().time();
    // The cooldown runs from the end of the hint. The line is still hidden 0.1 s before it is over
    // and must be back 0.2 s after it.
    w.world.Seconds(shop.tutorialRepeatCooldown - 0.1);
    EXPECT_FALSE(shop.exampleLine->activeSelf());
    w.world.Seconds(0.3);
    EXPECT_TRUE(shop.exampleLine->activeSelf()) << "the hint plays again after " << w.engine().time() - firstHintEnd;
    // The repeated hint had already begun when this wait starts, so one full length of it is
    // enough to see it end.
    w.world.Seconds(shop.exampleGiftAnimationLength());
    EXPECT_FALSE(shop.exampleLine->activeSelf());

    w.Drag(shop.shopItems[0]->gameObject(), w.seat(0).gameObject());
    // Placing a gift clears both the wish to show the hint and the running countdown, so no
    // further repeat is waiting.
    EXPECT_FALSE(shop.showTutorial());
    EXPECT_FALSE(shop.tutorialCountdown());
    w.world.Seconds(0.7);  // before the score screen covers the shop
    EXPECT_FALSE(shop.exampleLine->activeSelf());
    EXPECT_TRUE(shop.exampleGift()->IsInState("Default"));
}

// The shop stands behind the train: the dragged gift's ghost must be drawn over it, and the
// lifted ghosts go when their shop goes.
TEST(ShopTest, TheDraggedGiftIsDrawnOverTheTrainAndItsGhostsGoWithTheShop) {
    RoundWorld w;
    w.StartGame();
    // Looks only at direct children of the canvas, which is where the ghost layers stand beside
    // the train.
    auto countGhostLayers = [&] {
        int layers = 0;
        for (const auto& child : w.engine().FindWithTag("Canvas")->children()) layers += child->name() == "Ghosts" ? 1 : 0;
        return layers;
    };
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        auto& shop = w.SolveTasksUpToShop();
        auto& trainObject = w.train().gameObject();
        // Sibling indexes can be compared only under the same parent, so this is asserted before
        // the order is checked.
        ASSERT_EQ(shop.ghostLayer->parent(), trainObject.parent());
        // Later siblings are drawn over earlier ones. The place right after the train puts the
        // ghosts above it.
        EXPECT_EQ(shop.ghostLayer->siblingIndex(), trainObject.siblingIndex() + 1);
        // Rounds 1, 2 and 3 give 1, 2 and 2 layers: by the third round the first shop's layer must
        // be gone, or the count would be 3.
        EXPECT_EQ(countGhostLayers(), std::min(round, 2)) << "a shop and the one kept from the round before";
        w.WaitForShopToOpen(shop);
        w.Drag(shop.shopItems[0]->gameObject(), w.FreeSeat()->gameObject());
        w.world.Seconds(1);
        w.Continue();
    }
}

// A bought gift is the wagon's load: as large as a load a child can make out, inside the wagon,
// clear of the character, on every seat; the seats, where gifts are dropped, do not overlap.
TEST(ShopTest, ABoughtGiftRidesOnTheWagonLargeInsideItAndClearOfTheCharacter) {
    RoundWorld w;
    w.StartGame();
    auto& shop = w.SolveTasksUpToShop();
    w.WaitForShopToOpen(shop);
    w.Drag(shop.shopItems[0]->gameObject(), w.seat(0).gameObject());
    ASSERT_FALSE(w.seat(0).Free());
    EXPECT_TRUE(w.seat(0).image->enabled());
    EXPECT_EQ(w.seat(0).image->sprite->name, quarn::enums::ToString(shop.shopItems[0]->giftType()));
    EXPECT_FALSE(w.seat(1).image->enabled()) << "a free seat shows nothing";

    const auto* wagonObject = w.train().gameObject().FindDeep("Wagon");
    const auto* tobbuObject = w.train().gameObject().FindDeep("Tobbu");
    ASSERT_TRUE(wagonObject && tobbuObject);
    const Box wagon = WorldBox(*wagonObject), tobbu = WorldBox(*tobbuObject);
    // Only seat 0 holds a gift, but the pictures of the empty seats can be measured too, as
    // WorldBox reads the transform and not whether the image is shown.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The seat is the area for drops and the picture has its own size within it, so the two
        // must be separate objects.
        ASSERT_NE(&w.seat(i).image->gameObject(), &w.seat(i).gameObject()) << "the gift has a picture of its own";
        const Box gift = WorldBox(w.seat(i).image->gameObject());
        EXPECT_GE(gift.width(), 80);
        EXPECT_LE(gift.width(), 120);
        EXPECT_GE(gift.height(), 80);
        EXPECT_LE(gift.height(), 120);
        EXPECT_GE(gift.left, wagon.left);
        EXPECT_LE(gift.right, wagon.right);
        EXPECT_GT(gift.bottom, wagon.bottom);
        // Only the bottom edge has to lie between the wagon's bottom and top; the gift may stick
        // out above the rim.
        EXPECT_LT(gift.bottom, wagon.top) << "it stands in the wagon, not above it";
        // Two upright boxes do not overlap if one lies fully to the left, right, above or below
        // the other, so one true part is enough.
        EXPECT_TRUE(gift.left >= tobbu.right || gift.right <= tobbu.left || gift.bottom >= tobbu.top ||
                    gift.top <= tobbu.bottom)
            << "over the character";
        if (i > 0) {
            // The hundredth of a pixel allows for rounding where neighbouring seats touch exactly.
            EXPECT_LE(WorldBox(w.seat(i - 1).gameObject()).right, WorldBox(w.seat(i).gameObject()).left + 0.01f);
        }
    }
}

TEST(ShopTest, OnlyOneGiftIsBoughtPerRound) {
    RoundWorld w;
    w.StartGame();
    w.PlayRound(0);
    // PlayRound returns right after the drop, before the score screen comes, so the shop is still
    // there and a second gift can be tried.
    auto& other = *w.CurrentShop()->shopItems[1];
    w.Drag(other.gameObject(), w.seat(1).gameObject());
    EXPECT_TRUE(w.seat(1).Free());
    w.world.Seconds(1);
    EXPECT_EQ(w.driver().heldGifts(), 1);
}

TEST(ShopTest, TheMoneyCountShowsEveryValueFromTenToFifteenInOneSecond) {
    RoundWorld w;
    w.StartGame();
    for (int i = 0; i < 2; ++i) {
        w.driver().currentTask()->OnCorrectAnswer();
        // Each answer's count must finish before the next begins, so that the label stands at
        // exactly 10 when the measured one starts.
        w.world.Seconds(1.05);
    }
    ASSERT_EQ(w.money().moneyLabel->text, "10");
    w.driver().currentTask()->OnCorrectAnswer();  // +5
    const double start = w.engine().time();
    std::vector<std::string> shown;
    while (w.engine().time() < start + 1.2) {
        w.world.Frame();
        // A value is added only when it differs from the last one, so the many frames showing the
        // same number give one entry and a skipped number leaves a gap in the list.
        if (shown.empty() || shown.back() != w.money().moneyLabel->text) shown.push_back(w.money().moneyLabel->text);
        // The count must fill the whole second. The limit of 0.98 s leaves room for the length of
        // a frame, and FAIL ends the test at once.
        if (w.money().moneyLabel->text == "15" && w.engine().time() < start + 0.98) FAIL() << "15 before the second ended";
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "11", "12", "13", "14", "15"}));
}

TEST(ShopTest, TheShopAsksItsQuestionAndTheRepeatButtonSpeaksTheShopDescription) {
    RoundWorld w;
    w.StartGame();
    auto& shop = w.SolveTasksUpToShop();
    auto& player = *shop.audioSource;
    ASSERT_NE(shop.shopDescriptionAudio(), nullptr);
    EXPECT_EQ(shop.shopDescriptionAudio()->name, "WhatWantBuy_EN");
    EXPECT_TRUE(Speaks(player, "WhatWantBuy_EN"));
    // The question has to finish first. With the player silent, what is heard after the tap can
    // come only from the button.
    w.world.Seconds(shop.shopDescriptionAudio()->length + 0.05);
    ASSERT_FALSE(player.isPlaying());

    w.Tap(*w.engine().Find("RepeatButton"));
    EXPECT_TRUE(Speaks(player, "TaskDescription_Shop_EN"));
    EXPECT_FALSE(Speaks(player, "WhatWantBuy_EN"));
}

// More shop items than gift types: the draw runs out of types instead of hanging.
TEST(ShopTest, ShopWithMoreItemsThanGiftTypesLeavesTheRestEmptyAndHidden) {
    RoundWorld w;
    w.StartGame();
    auto& canvas = *w.engine().FindWithTag("Canvas");
    auto& root = w.engine().CreateObject("BigShop", &canvas);
    auto& shop = root.AddComponent<letters::Shop>();
    // This shop is put together by hand, not by a round, so the items, their ghosts and the mode
    // are all set before InitializeTask draws the gifts.
    shop.testMode = true;
    for (int i = 0; i < 20; ++i) {
        auto& ghost = root.AddChild("Ghost" + std::to_string(i)).AddComponent<engine::Image>();
        auto& object = root.AddChild("Item" + std::to_string(i));
        object.AddComponent<engine::Image>();
        // Every item gets a ghost image of its own, made before the item, so that no two
        // draggables share one.
        object.AddComponent<core::Draggable>().SetGhost(&ghost);
        shop.shopItems.emplace_back(&object.AddComponent<letters::ShopItem>());
    }
    // The capture starts just before the draw, so the count at the end covers the messages of this
    // draw.
    testing_support::LogCapture log;
    shop.InitializeTask(nullptr);
    std::set<int> types;
    for (int i = 0; i < 18; ++i) {
        EXPECT_TRUE(shop.shopItems[static_cast<std::size_t>(i)]->gameObject().activeSelf());
        types.insert(static_cast<int>(shop.shopItems[static_cast<std::size_t>(i)]->giftType()));
    }
    // The train is still empty, so all 18 types are free and the first 18 items use each of them
    // once.
    EXPECT_EQ(types.size(), 18u);
    for (int i = 18; i < 20; ++i) {
        EXPECT_FALSE(shop.shopItems[static_cast<std::size_t>(i)]->gameObject().activeSelf());
        EXPECT_EQ(shop.shopItems[static_cast<std::size_t>(i)]->giftType(), GiftType::None);
    }
    // Two items stay empty, but the message must come once for the whole draw and not once per
    // item.
    EXPECT_EQ(log.Count("every gift type is on the train or offered"), 1u);
}

}  // namespace
}  // namespace letters_tests
