/*
 * Steps a small engine world frame by frame and checks on which frame a suspended routine goes on,
 * and what makes it stop. Stepper's routines write "step@frame" entries and its LateUpdate writes
 * "late@frame", so the order of the journal shows both the frame and the place within it. The
 * tests start routines, step whole frames, then compare the journal or ask the engine which
 * routines still run. Some erase the "late" entries first, so that only routine steps are left to
 * compare.
 */
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Component;
using engine::EndOfFrame;
using engine::NextFrame;
using engine::Routine;
using engine::WaitForSeconds;
using engine::WaitUntil;
using testing_support::TestWorld;

namespace {

// Keeps a journal of the frames on which its routines reached each step.
class Stepper : public Component {
public:
    std::vector<std::string> journal;
    bool flag = false;

    // The frame count is read when the step runs, so an entry tells when a routine resumed, not
    // when it was started.
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(engine().frameCount())); }

    Routine Seconds(double s) {
        Note("begin");
        co_await WaitForSeconds(s);
        Note("end");
    }
    Routine Frames() {
        Note("f0");
        co_await NextFrame{};
        Note("f1");
        co_await NextFrame{};
        Note("f2");
    }
    // Writes nothing before the wait, so its only entry marks the resume. The condition reads the
    // member through this, so a test can set flag from outside.
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        Note("flag");
    }
    // The second wait begins at the end of a frame. It has to last until the end of the next one,
    // or both "eof" entries would carry the same frame.
    Routine EndOfFrames() {
        Note("update");
        co_await EndOfFrame{};
        Note("eof");
        co_await EndOfFrame{};
        Note("eof");
    }
    Routine Outer() {
        Note("outer");
        co_await Seconds(0.1);
        Note("outer-after");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            Note("tick");
        }
    }
    void LateUpdate() override { Note("late"); }
};

TEST(Routines, FirstStepRunsSynchronously) {
    TestWorld world;
    auto& s = world->CreateObject("s").AddComponent<Stepper>();
    s.StartCoroutine(s.Frames());
    // No frame has been stepped, so StartCoroutine itself must have run the body up to its first
    // co_await.
    EXPECT_EQ(s.journal, (std::vector<std::string>{"f0@0"}));
}

TEST(Routines, SecondsWaitResumesOnFirstFrameAtOrPastItsTime) {
    // With frames of 1/60 s, 0.5 s ends exactly on frame 30 and 0.51 s is first passed on frame 31.
    for (auto [seconds, frame] : std::vector<std::pair<double, int>>{{0.5, 30}, {0.51, 31}, {0.0, 1}}) {
        TestWorld world;
        auto& s = world->CreateObject("s").AddComponent<Stepper>();
        // A wait of 0.0 s still ends on frame 1: even an expired wait does not resume in the frame
        // where it began.
        s.StartCoroutine(s.Seconds(seconds));
        world.Frames(40);
        std::erase(s.journal, std::string());
        std::erase_if(s.journal, [](const std::string& j) { return j.starts_with("late"); });
        EXPECT_EQ(s.journal, (std::vector<std::string>{"begin@0", "end@" + std::to_string(frame)})) << seconds;
    }
}

TEST(Routines, NextFrameAndConditionWaitsComeBackOnLaterFrames) {
    TestWorld world;
    auto& s = world->CreateObject("s").AddComponent<Stepper>();
    world.Frame();
    s.flag = true;  // already true when the wait begins: still not the same frame
    s.StartCoroutine(s.Until());
    s.StartCoroutine(s.Frames());
    world.Frames(3);
    std::erase_if(s.journal, [](const std::string& j) { return j.starts_with("late"); });
    // On frame 2 both routines resume in the order they were started, hence "flag@2" before
    // "f1@2".
    EXPECT_EQ(s.journal, (std::vector<std::string>{"f0@1", "flag@2", "f1@2", "f2@3"}));
}

TEST(Routines, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    TestWorld world;
    auto& s = world->CreateObject("s").AddComponent<Stepper>();
    world.Frame();
    // Starts the routine from inside Update of frame 2, so its first wait begins before that
    // frame's LateUpdate.
    struct Kicker : Component {
        Stepper* target = nullptr;
        void Update() override {
            if (engine().frameCount() == 2) target->StartCoroutine(target->EndOfFrames());
        }
    };
    world->CreateObject("k").AddComponent<Kicker>().target = &s;
    world.Frames(3);
    EXPECT_EQ(s.journal, (std::vector<std::string>{"late@1", "update@2", "late@2", "eof@2", "late@3", "eof@3", "late@4"}));
}

TEST(Routines, DeactivatingOrDestroyingTheObjectStopsRoutinesDisablingTheComponentDoesNot) {
    TestWorld world;
    auto& a = world->CreateObject("a").AddComponent<Stepper>();
    auto& b = world->CreateObject("b").AddComponent<Stepper>();
    auto& c = world->CreateObject("c").AddComponent<Stepper>();
    const auto ra = a.StartCoroutine(a.Forever());
    const auto rb = b.StartCoroutine(b.Forever());
    const auto rc = c.StartCoroutine(c.Forever());
    world.Frame();
    a.gameObject().SetActive(false);
    world->Destroy(&b.gameObject());
    c.SetEnabled(false);
    // Deactivating stops the routine at once, before another frame is stepped. The destroyed
    // object's routine is checked only after more frames.
    EXPECT_FALSE(world->IsRunning(ra));
    world.Frames(3);
    EXPECT_FALSE(world->IsRunning(rb));
    EXPECT_TRUE(world->IsRunning(rc));
    // One frame before the changes and three after make four, so a tick on frame 4 shows that the
    // disabled component's routine kept going.
    EXPECT_EQ(std::count(c.journal.begin(), c.journal.end(), "tick@4"), 1);
    a.gameObject().SetActive(true);
    world.Frames(2);
    EXPECT_EQ(std::count_if(a.journal.begin(), a.journal.end(), [](auto& j) { return j.starts_with("tick"); }), 1)
        << "a stopped routine never comes back";
}

TEST(Routines, RoutineThatStartsAnotherWaitsForIt) {
    TestWorld world;
    auto& s = world->CreateObject("s").AddComponent<Stepper>();
    s.StartCoroutine(s.Outer());
    world.Frames(10);
    std::erase_if(s.journal, [](const std::string& j) { return j.starts_with("late"); });
    // 0.1 s passes on frame 6; the outer routine resumes on the next frame.
    EXPECT_EQ(s.journal, (std::vector<std::string>{"outer@0", "begin@0", "end@6", "outer-after@7"}));
}

TEST(Routines, StartingOnAnInactiveObjectDoesNothing) {
    TestWorld world;
    testing_support::LogCapture log;
    auto& s = world->CreateObject("s").AddComponent<Stepper>();
    s.gameObject().SetActive(false);
    // The routine object is made as the argument, but its body must not run: even "f0", which
    // comes before the first wait, stays out of the journal.
    EXPECT_FALSE(s.StartCoroutine(s.Frames()));
    EXPECT_TRUE(s.journal.empty());
    EXPECT_TRUE(log.Contains("Routine not started"));
}

TEST(Routines, RoutineMayDeactivateItsOwnObject) {
    TestWorld world;
    struct Self : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame{};
            gameObject().SetActive(false);
            ++after;  // runs on until its next wait
            co_await NextFrame{};
            ++after;
        }
    };
    auto& self = world->CreateObject("s").AddComponent<Self>();
    self.StartCoroutine(self.Run());
    world.Frames(4);
    // The first frame resumes the routine, which deactivates its object and counts to 1. The wait
    // after that is never resumed, so the second increment is not reached.
    EXPECT_EQ(self.after, 1);
    EXPECT_EQ(world->routineCount(), 0u);
}

}  // namespace
