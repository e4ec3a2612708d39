// Every letters task template builds its task, of the type its path names, with a touch blocker
// over everything else, except the memory task, which must leave its cards uncovered.

#include "engine/ui/Image.h"
#include "tests/letters/tasks/TaskWorld.h"

#include <gtest/gtest.h>

namespace tasks_tests {
namespace {

class TaskTemplates : public ::testing::TestWithParam<LetterloopTaskType> {};

TEST_P(TaskTemplates, BuildTheirTaskWithItsTouchBlocker) {
    const auto type = GetParam();
    const auto name = quarn::enums::ToString(type);
    TaskWorld world;
    auto* root = world->Instantiate("Tasks/" + name, &world.canvas());
    ASSERT_NE(root, nullptr);
    auto* task = root->GetComponent<letters::LetterloopBaseTask>();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetTaskType(), type);
    EXPECT_NE(task->taskDescription.get(), nullptr);
    auto* blocker = root->FindDeep("TouchBlocker");
    if (type == LetterloopTaskType::MemoryTask) {
        EXPECT_EQ(blocker, nullptr);
        return;
    }
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->parent(), root);
    EXPECT_EQ(blocker->siblingIndex(), static_cast<int>(root->childCount()) - 1);  // drawn over the task
    ASSERT_NE(blocker->GetComponent<engine::Image>(), nullptr);
    EXPECT_TRUE(blocker->GetComponent<engine::Image>()->raycastTarget);
}

INSTANTIATE_TEST_SUITE_P(Types, TaskTemplates,
                         ::testing::Values(LetterloopTaskType::WhichLetterTask, LetterloopTaskType::TouchLetterTask,
                                           LetterloopTaskType::MemoryTask, LetterloopTaskType::WhatWordTask,
                                           LetterloopTaskType::DragLettersTask, LetterloopTaskType::WhichWordTask,
                                           LetterloopTaskType::PhonicWhatWordTask),
                         [](const auto& tested) { return quarn::enums::ToString(tested.param); });

}  // namespace
}  // namespace tasks_tests
