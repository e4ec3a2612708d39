// The frame's deliverers: the engine's own web and network, then those their owners add, in the
// order added, each frame before the input; a removed one is not called again, also when it is
// removed while the frame delivers.

#include "engine/net/Network.h"
#include "engine/net/Web.h"
#include "engine/scene/Engine.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testing_support::TestWorld;

namespace {

class Journaling : public engine::FrameDeliverer {
public:
    Journaling(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void Deliver() override {
        journal_.push_back(label_);
        if (onDeliver) onDeliver();
    }
    std::function<void()> onDeliver;

private:
    std::vector<std::string>& journal_;
    std::string label_;
};

class Other : public Journaling {
    using Journaling::Journaling;
};

TEST(Deliverers, TheEnginesOwnComeFirstThenTheAddedInTheirOrderEveryFrame) {
    TestWorld world;
    std::vector<std::string> journal;
    Journaling first(journal, "first");
    Other second(journal, "second");
    world->AddDeliverer(first);
    world->AddDeliverer(second);
    EXPECT_EQ(world->FindDeliverer<engine::Web>(), &world->web());
    EXPECT_EQ(world->FindDeliverer<engine::Network>(), &world->network());
    EXPECT_EQ(world->FindDeliverer<Other>(), &second);
    EXPECT_EQ(world->FindDeliverer<Journaling>(), &first);
    world.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "first", "second"}));
    world->RemoveDeliverer(first);
    world->RemoveDeliverer(first);  // a second removal does nothing
    world.Frame();
    EXPECT_EQ(journal.back(), "second");
    EXPECT_EQ(journal.size(), 5u);
    EXPECT_EQ(world->FindDeliverer<Journaling>(), &second);
    world->RemoveDeliverer(second);
    EXPECT_EQ(world->FindDeliverer<Other>(), nullptr);
}

TEST(Deliverers, OneRemovedWhileTheFrameDeliversIsSkippedFromThenOn) {
    TestWorld world;
    std::vector<std::string> journal;
    Journaling first(journal, "first"), second(journal, "second"), third(journal, "third");
    world->AddDeliverer(first);
    world->AddDeliverer(second);
    world->AddDeliverer(third);
    first.onDeliver = [&] {
        world->RemoveDeliverer(second);
        world->RemoveDeliverer(first);
    };
    world.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third", "third"}));
    world->RemoveDeliverer(third);
}

}  // namespace
