// Every label of the parents' pages of both games, their gates and the notice that a link has no
// address reads against what lies behind it: a contrast of at least 4.5:1 (WCAG AA).

#include "content/Registry.h"
#include "core/GameData.h"
#include "parents/ParentsButtons.h"
#include "tests/support/LabelContrast.h"
#include "tests/support/TestWorld.h"
#include "ui/AddressNotice.h"
#include "ui/gate/ParentalCalculator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ParentsPagesContrast : public ::testing::TestWithParam<const char*> {};

// The parents' pages of both games, their gates and the notice that a link has no address.
TEST_P(ParentsPagesContrast, EveryLabelReads) {
    const struct {
        const char* build;
        int screen;
        const char* page;  // a page over the menu, shown at once as its gate's right answer shows it
    } pages[] = {{"numbers", 3, nullptr}, {"letters", 0, "ParentsPage"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.build);
        engine::EngineConfig config;
        config.language = GetParam();
        testing_support::TestWorld world(config);
        core::GameData::Reset();
        ASSERT_TRUE(content::Install(world.engine(), page.build));
        world->LoadScreen(page.screen);
        world.Frames(3);
        if (page.page) world->FindObjectOfType<parents::ParentsButtons>(true)->gameObject().SetActive(true);
        world.Frames(2);
        testing_support::ExpectLabelsReadable(world.engine(), std::string(page.build) + " parents' page");
        ui::AddressNotice::Tell(world.engine(), "rateAppLink");
        world.Frames(1);
        testing_support::ExpectLabelsReadable(world.engine(), std::string(page.build) + " notice");
        world->FindObjectOfType<ui::AddressNotice>(true)->Hide();
        if (auto* gate = world->FindObjectOfType<ui::ParentalCalculator>(true)) {
            gate->CreateQuestion();
            world.Frames(2);
            testing_support::ExpectLabelsReadable(world.engine(), std::string(page.build) + " gate");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, ParentsPagesContrast, ::testing::Values("EN", "FI", "RU", "JA"));

}  // namespace
