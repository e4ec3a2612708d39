/*
 * Checks how an animator moves between states, fires clip events and applies property tracks, and
 * what happens when an event changes the very object it fires on. The helpers build a clip, wrap
 * it in a controller and put that on a new object; stepping the world then drives the animator.
 * Receivers on the same object write the events they handle into a journal owned by the test, so
 * order and number can be compared as a list. Each journal is declared before its world, because
 * the receivers keep a reference to it.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::ConditionMode;
using engine::GameObject;
using engine::ParameterType;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// Handles the operations it is given, writing each call into a shared journal.
class Receiver : public engine::Component {
public:
    // The loop reads the member and not the parameter, which has been moved from by then. Since
    // the entries of events_ point at the strings in handles_, that vector must not change after
    // construction.
    Receiver(std::vector<std::string>& journal, std::vector<std::string> handles, std::string label = {})
        : journal_(journal), handles_(std::move(handles)), label_(std::move(label)) {
        for (const auto& h : handles_) events_.push_back({h, &Receiver::Record});
    }
    // The span views events_, so it is good only as long as this component lives.
    std::span<const engine::ClipEventHandler> ClipEvents() const override { return events_; }
    // Optional hook that lets a test act in the middle of event firing, for instance by
    // deactivating or destroying the object.
    std::function<void(std::string_view)> onCall;

private:
    // The handler table holds plain functions that take the base class, hence the static method
    // and the cast. The cast holds because only a Receiver lists this function.
    static void Record(engine::Component& component, std::string_view event) {
        auto& self = static_cast<Receiver&>(component);
        self.journal_.push_back(self.label_ + std::string(event));
        // The call comes last, after the journal entry: the hook may destroy this component's
        // object, so nothing of self is used once it returns.
        if (self.onCall) self.onCall(event);
    }

    std::vector<std::string>& journal_;
    std::vector<std::string> handles_;
    std::string label_;
    std::vector<engine::ClipEventHandler> events_;  // names pointing into handles_
};

// Gives a clip without tracks or events. PopController takes its clip by value, so tests have to
// add those before handing it over.
AnimationClip Clip(std::string name, float length, bool loop = false) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    return clip;
}

// Idle (looping, no tracks) <-> Pop: the trigger "Pop" leaves Idle, Pop returns at its end.
std::shared_ptr<AnimatorController> PopController(AnimationClip pop) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Pop", ParameterType::Trigger, 0}, {"Open", ParameterType::Bool, 0}};
    // Idle comes first, and that is where an animator begins when the test names no defaultState.
    c->states = {{"Idle", Clip("Idle", 1, true), 1}, {"Pop", std::move(pop), 1}, {"Opened", Clip("Opened", 1, true), 1}};
    // The Tracks test replaces entry 1, the way from Pop to Idle, by its index, so the order of
    // this list matters. That entry has no condition; its first flag makes it wait for the end of
    // the clip.
    c->transitions = {
        {"Idle", "Pop", {{"Pop", ConditionMode::If, 0}}, false, false},
        {"Pop", "Idle", {}, true, false},
        {"Idle", "Opened", {{"Open", ConditionMode::If, 0}}, false, false},
        {"Opened", "Idle", {{"Open", ConditionMode::IfNot, 0}}, false, false},
    };
    return c;
}

// Both references point at things the world owns, so they must not be used after the object is
// destroyed or the world is gone.
struct Animated {
    GameObject& object;
    Animator& animator;
};

// The object is active, so SetController enters the default state at once, without a frame.
// Anything the test wants to change in the controller has to be changed before this call.
Animated Make(TestWorld& world, std::shared_ptr<const AnimatorController> controller) {
    auto& object = world->CreateObject("animated");
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(std::move(controller));
    return {object, animator};
}

TEST(Animator, ActiveAnimatorEntersTheDefaultState) {
    TestWorld world;
    auto c = PopController(Clip("Pop", 0.5f));
    c->defaultState = "Opened";
    auto a = Make(world, c);
    EXPECT_EQ(a.animator.currentStateName(), "Opened");
}

TEST(Animator, TriggerStaysSetUntilATransitionConsumesIt) {
    TestWorld world;
    auto a = Make(world, PopController(Clip("Pop", 0.5f)));
    a.animator.SetBool("Open", true);
    world.Frame();
    ASSERT_TRUE(a.animator.IsInState("Opened"));

    // No transition out of Opened uses the trigger: it waits.
    a.animator.SetTrigger("Pop");
    world.Frames(30);
    EXPECT_TRUE(a.animator.IsInState("Opened"));
    // GetBool also reads triggers, which is how the tests see whether one is still waiting.
    EXPECT_TRUE(a.animator.GetBool("Pop"));

    a.animator.SetBool("Open", false);
    world.Frame();
    ASSERT_TRUE(a.animator.IsInState("Idle"));
    // The waiting trigger does not carry the animator from Opened through Idle into Pop in a
    // single frame: the first frame ends in Idle and this one takes the next transition.
    world.Frame();
    EXPECT_TRUE(a.animator.IsInState("Pop"));
    EXPECT_FALSE(a.animator.GetBool("Pop"));

    // Played to its end, Pop goes back to Idle and does not come again without a new trigger.
    world.Seconds(0.6);
    EXPECT_TRUE(a.animator.IsInState("Idle"));
    world.Seconds(1);
    EXPECT_TRUE(a.animator.IsInState("Idle"));
}

TEST(Animator, ResetTriggerClearsAWaitingTrigger) {
    TestWorld world;
    auto a = Make(world, PopController(Clip("Pop", 0.5f)));
    a.animator.SetTrigger("Pop");
    // Both calls fall between two frames. Setting a trigger moves nothing by itself, since
    // transitions are taken while the world steps, so a trigger cleared in time leaves no trace.
    a.animator.ResetTrigger("Pop");
    world.Frames(3);
    EXPECT_TRUE(a.animator.IsInState("Idle"));
}

TEST(Animator, UnknownNamesAreLoggedAndChangeNothing) {
    TestWorld world;
    auto a = Make(world, PopController(Clip("Pop", 0.5f)));
    // The capture starts after the setup, so the three lines counted below belong to the three bad
    // calls, one each.
    LogCapture log;
    a.animator.SetTrigger("Nope");
    a.animator.SetBool("Pop", true);  // a trigger, not a bool
    a.animator.Play("Nowhere");
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.Contains("Nope"));
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_TRUE(a.animator.IsInState("Idle"));
    EXPECT_FALSE(a.animator.GetBool("Pop"));
}

TEST(Animator, ClipEventCallsTheFirstComponentThatHandlesIt) {
    std::vector<std::string> journal;
    TestWorld world;
    auto pop = Clip("Pop", 0.5f);
    pop.events = {{0.25f, "Burst"}};
    auto a = Make(world, PopController(pop));
    // Components are asked in the order in which they were added. The first does not know Burst,
    // the second answers, and the third, which could answer too, is not asked any more.
    a.object.AddComponent<Receiver>(journal, std::vector<std::string>{"Other"}, "first.");
    a.object.AddComponent<Receiver>(journal, std::vector<std::string>{"Burst"}, "second.");
    a.object.AddComponent<Receiver>(journal, std::vector<std::string>{"Burst"}, "third.");
    a.animator.SetTrigger("Pop");
    world.Seconds(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"second.Burst"}));
}

TEST(Animator, ClipEventNobodyHandlesIsLoggedOnce) {
    TestWorld world;
    auto pop = Clip("Pop", 0.5f);
    pop.events = {{0.25f, "Unheard"}};
    auto a = Make(world, PopController(pop));
    LogCapture log;
    a.animator.SetTrigger("Pop");
    world.Seconds(1);
    EXPECT_EQ(log.Count("Unheard"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

// The names are checked when the animator starts, against the components the layout put on the
// object: an event of a clip that has not played yet is reported then, once, and so is not
// reported again when it fires; an answered one is not reported at all.
TEST(Animator, ClipEventsNobodyAnswersAreReportedAtTheStartBeforeTheyPlay) {
    std::vector<std::string> journal;
    TestWorld world;
    auto pop = Clip("Pop", 0.5f);
    // Unheard stands at two times on purpose: the report goes by clip and event name, so two
    // markers still give one line.
    pop.events = {{0.1f, "Burst"}, {0.25f, "Unheard"}, {0.4f, "Unheard"}};
    auto a = Make(world, PopController(pop));
    // The receiver comes after SetController and still counts as an answer, because the check runs
    // in the first frame and not when the controller is set.
    a.object.AddComponent<Receiver>(journal, std::vector<std::string>{"Burst"});
    LogCapture log;
    world.Frame();
    EXPECT_TRUE(a.animator.IsInState("Idle")) << "reported before the clip plays";
    EXPECT_EQ(log.Count("no component handles the event Unheard of clip Pop"), 1u);
    EXPECT_EQ(log.Count("Burst"), 0u);
    a.animator.SetTrigger("Pop");
    world.Seconds(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Burst"}));
    // The clip has now passed both unanswered markers, and the count is still the one line from
    // the start.
    EXPECT_EQ(log.Count("Unheard"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

// The end event must fire before the end-of-clip transition leaves the state, whatever the
// frame time.
class EventAtTheEnd : public ::testing::TestWithParam<double> {};

TEST_P(EventAtTheEnd, FiresOnceBeforeTheStateIsLeft) {
    std::vector<std::string> journal;
    TestWorld world;
    auto pop = Clip("Pop", 1.f);
    pop.events = {{1.f, "End"}};
    auto a = Make(world, PopController(pop));
    a.object.AddComponent<Receiver>(journal, std::vector<std::string>{"End"});
    a.animator.SetTrigger("Pop");
    // An ordinary frame enters Pop first, so the tested frame time applies to playing the clip and
    // not to entering it.
    world.Frame();
    ASSERT_TRUE(a.animator.IsInState("Pop"));
    // The loop below also stops at 5 s of world time, so an animator stuck in Pop fails the next
    // check and does not hang the test.
    const double frame = GetParam();
    while (a.animator.IsInState("Pop") && world->time() < 5) world->Step(frame);
    EXPECT_TRUE(a.animator.IsInState("Idle"));
    EXPECT_EQ(journal, (std::vector<std::string>{"End"}));
    // Two more seconds show that the event does not fire again after the state has been left.
    world.Seconds(2);
    EXPECT_EQ(journal.size(), 1u);
}

// Steps of 0.25 and 1.0 land exactly on the end of the one-second clip, while 3.0 jumps far past
// it, so that the event and the transition fall into the same frame.
INSTANTIATE_TEST_SUITE_P(FrameTimes, EventAtTheEnd, ::testing::Values(1.0 / 60, 1.0 / 30, 0.1, 0.25, 1.0, 3.0));

TEST(Animator, OneLongFramePassingSeveralEventsFiresThemAllInOrder) {
    std::vector<std::string> journal;
    TestWorld world;
    auto c = std::make_shared<AnimatorController>();
    auto loop = Clip("Loop", 0.5f, true);
    loop.events = {{0.3f, "B"}, {0.1f, "A"}, {0.f, "Start"}};  // listed out of order on purpose
    c->states = {{"Loop", loop, 1}};
    auto a = Make(world, c);
    a.object.AddComponent<Receiver>(journal, std::vector<std::string>{"A", "B", "Start"});
    world->Step(1.2);  // passes 0, 0.1, 0.3, 0.5, 0.6, 0.8, 1.0, 1.1
    // The clip lasts 0.5 s, so 1.2 s covers two full rounds of Start, A, B and then 0.2 s of a
    // third, which reaches Start and A: 3 + 3 + 2 = 8 events. The next 0.1 s brings the third
    // round to 0.3 s, where B is the ninth.
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "A", "B", "Start", "A", "B", "Start", "A"}));
    world->Step(0.1);  // 1.3
    EXPECT_EQ(journal.back(), "B");
    EXPECT_EQ(journal.size(), 9u);
}

TEST(Animator, ClipLengthIsFoundByNameWithoutRegardToCase) {
    TestWorld world;
    auto a = Make(world, PopController(Clip("DestroyButton", 0.75f)));
    EXPECT_FLOAT_EQ(a.animator.GetClipLength("DestroyButton"), 0.75f);
    EXPECT_FLOAT_EQ(a.animator.GetClipLength("destroybutton"), 0.75f);
    LogCapture log;
    // An unknown clip gives length 0 and a log line, so a caller that waits for the clip's length
    // does not wait at all.
    EXPECT_FLOAT_EQ(a.animator.GetClipLength("Missing"), 0.f);
    EXPECT_TRUE(log.Contains("Missing"));
}

struct TrackCase {
    const char* name;
    AnimatedProperty property;
    float keyValue;  // value of the track's keys 0 -> keyValue over the clip
    // Fetches the animated value from the object, so that one test body serves all the properties.
    std::function<float(const GameObject&)> read;
    // The value before any animation, which must also be back once the state is left.
    float rest;
    float atHalf;
};

// GoogleTest finds this by argument type and prints the name. Without it a failing case would be
// shown as raw bytes, so it has to stay in the same namespace as TrackCase.
void PrintTo(const TrackCase& c, std::ostream* os) { *os << c.name; }

class Tracks : public ::testing::TestWithParam<TrackCase> {};

TEST_P(Tracks, AnimateRelativeToRestAndRestoreOnLeavingTheState) {
    const auto& tc = GetParam();
    TestWorld world;
    auto pop = Clip("Pop", 1.f);
    engine::PropertyTrack track;
    track.property = tc.property;
    // Scale and alpha tracks multiply the rest value, while offsets and rotation are added to it.
    // The first key must therefore be 1 or 0 respectively for the clip to start at rest.
    const bool multiplies = tc.property == AnimatedProperty::Scale || tc.property == AnimatedProperty::ScaleX ||
                            tc.property == AnimatedProperty::ScaleY || tc.property == AnimatedProperty::Alpha;
    const float start = multiplies ? 1.f : 0.f;
    track.keys = {{0, start}, {1, tc.keyValue}};
    pop.tracks = {track};
    pop.loop = true;  // stays until the test leaves it
    auto c = PopController(pop);
    // Replaces the way out at the end of the clip with one that depends on Open, so the test
    // decides when Pop is left.
    c->transitions[1] = {"Pop", "Idle", {{"Open", ConditionMode::If, 0}}, false, false};

    auto& object = world->CreateObject("animated");
    // The rest values are deliberately not neutral. With a scale of 1 or a position of 0, a track
    // that overwrote the value would look the same as one that combines with it.
    object.transform().localPosition = {100, 200, 0};
    object.transform().localScale = {2, 2};
    object.transform().localRotation = 10;
    object.AddComponent<engine::Image>().color.a = 0.8f;
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(c);
    // Idle has no tracks, so attaching the controller must not have moved anything yet.
    ASSERT_FLOAT_EQ(tc.read(object), tc.rest);

    animator.SetTrigger("Pop");
    world.Frame();  // enters Pop at time 0
    world.Seconds(0.5);
    EXPECT_NEAR(tc.read(object), tc.atHalf, 1e-3) << tc.name;

    animator.SetBool("Open", true);
    // Exactly one frame: with Open still set, the next one would go on from Idle to Opened. The
    // exact comparison below shows that the rest value is put back and not worked out in reverse.
    world.Frame();
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(tc.read(object), tc.rest) << tc.name;
}

// Half-way values follow from the middle of the keys. For scaleX the track runs from 1 to 3 and is
// at 2, times the rest of 2 gives 4. For alpha 0.5 times 0.8 gives 0.4. For offsetY 200 plus -20
// gives 180, and for rotation 10 plus 45 gives 55.
INSTANTIATE_TEST_SUITE_P(
    Properties, Tracks,
    ::testing::Values(
        TrackCase{"scale", AnimatedProperty::Scale, 0.f, [](const GameObject& o) { return o.transform().localScale.y; }, 2, 1},
        TrackCase{"scaleX", AnimatedProperty::ScaleX, 3.f, [](const GameObject& o) { return o.transform().localScale.x; }, 2, 4},
        TrackCase{"alpha", AnimatedProperty::Alpha, 0.f,
                  [](const GameObject& o) { return o.GetComponent<engine::Image>()->color.a; }, 0.8f, 0.4f},
        TrackCase{"offsetX", AnimatedProperty::OffsetX, 60.f, [](const GameObject& o) { return o.transform().localPosition.x; }, 100, 130},
        TrackCase{"offsetY", AnimatedProperty::OffsetY, -40.f, [](const GameObject& o) { return o.transform().localPosition.y; }, 200, 180},
        TrackCase{"rotation", AnimatedProperty::Rotation, 90.f, [](const GameObject& o) { return o.transform().localRotation; }, 10, 55}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Animator, AlphaTrackDrivesTheCanvasGroupWhenThereIsOne) {
    TestWorld world;
    auto c = std::make_shared<AnimatorController>();
    auto fade = Clip("Fade", 1.f);
    fade.tracks = {{AnimatedProperty::Alpha, {{0, 1}, {1, 0}}}};
    c->states = {{"Fade", fade, 1}};
    auto& object = world->CreateObject("panel");
    // The image is added before the group, so the group is preferred for what it is and not for
    // its place among the components.
    auto& image = object.AddComponent<engine::Image>();
    auto& group = object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<Animator>().SetController(c);
    world.Seconds(2);
    EXPECT_FLOAT_EQ(group.alpha, 0.f);
    EXPECT_FLOAT_EQ(image.color.a, 1.f);
}

TEST(Animator, NonLoopingClipHoldsItsLastValues) {
    TestWorld world;
    auto c = std::make_shared<AnimatorController>();
    auto grow = Clip("Grow", 0.5f);
    grow.tracks = {{AnimatedProperty::Scale, {{0, 1}, {0.5f, 3}}}};
    c->states = {{"Grow", grow, 1}};
    auto a = Make(world, c);
    world.Seconds(2);
    EXPECT_FLOAT_EQ(a.object.transform().localScale.x, 3.f);
    // normalizedTime goes on counting after the clip has ended: about 2 s over a length of 0.5 s
    // gives nearly 4, while the scale stays at its last key.
    EXPECT_GT(a.animator.normalizedTime(), 3.f);
}

TEST(Animator, DeactivationRestoresThePoseAndReactivationStartsOverKeepingParameters) {
    std::vector<std::string> journal;
    TestWorld world;
    auto pop = Clip("Pop", 1.f, true);
    pop.tracks = {{AnimatedProperty::OffsetX, {{0, 0}, {1, 100}}}};
    pop.events = {{0.f, "Begin"}};
    auto c = PopController(pop);
    c->defaultState = "Pop";
    auto a = Make(world, c);
    a.object.AddComponent<Receiver>(journal, std::vector<std::string>{"Begin"});
    a.animator.SetBool("Open", true);  // no transition out of Pop uses it
    world.Seconds(0.5);
    // Half of the way from 0 to 100, with a tolerance of 1 because the frame that enters the state
    // and the rounding to whole frames shift the time a little.
    EXPECT_NEAR(a.object.transform().localPosition.x, 50, 1);

    a.object.SetActive(false);
    // The pose is put back inside SetActive, without a frame, and the animator is then in no state
    // at all.
    EXPECT_FLOAT_EQ(a.object.transform().localPosition.x, 0.f);
    EXPECT_EQ(a.animator.currentStateName(), "");
    world.Seconds(0.5);

    a.object.SetActive(true);
    // Activation enters the default state again at once and at time 0. The half second spent
    // inactive does not count, but the parameter set earlier is still there.
    EXPECT_TRUE(a.animator.IsInState("Pop"));
    EXPECT_FLOAT_EQ(a.animator.normalizedTime(), 0.f);
    EXPECT_TRUE(a.animator.GetBool("Open"));
    world.Frame();
    // One Begin for each activation: the restarted clip passes its event at time 0 once more.
    EXPECT_EQ(journal, (std::vector<std::string>{"Begin", "Begin"}));
}

TEST(Animator, PlayWhileInactiveChoosesTheStateEnteredAtActivation) {
    TestWorld world;
    auto a = Make(world, PopController(Clip("Pop", 0.5f)));
    a.object.SetActive(false);
    a.animator.Play("Opened");
    // The choice made by Play is remembered while the object is inactive and wins over Idle, the
    // state it would otherwise start in.
    a.object.SetActive(true);
    EXPECT_TRUE(a.animator.IsInState("Opened"));
}

TEST(Animator, EventThatDeactivatesItsObjectStopsTheRestOfTheFrame) {
    std::vector<std::string> journal;
    TestWorld world;
    auto c = std::make_shared<AnimatorController>();
    auto clip = Clip("Hide", 1.f);
    clip.tracks = {{AnimatedProperty::Scale, {{0, 1}, {1, 0}}}};
    clip.events = {{0.2f, "Hide"}, {0.4f, "After"}};
    c->states = {{"Hide", clip, 1}};
    auto a = Make(world, c);
    auto& receiver = a.object.AddComponent<Receiver>(journal, std::vector<std::string>{"Hide", "After"});
    receiver.onCall = [&](std::string_view op) {
        if (op == "Hide") a.object.SetActive(false);
    };
    world->Step(0.1);
    // The track falls from 1 to 0 over one second, so 0.1 s leaves 0.9. This proves that the pose
    // was really changed before the event puts it back.
    EXPECT_FLOAT_EQ(a.object.transform().localScale.x, 0.9f);
    // This step passes both events. Hide deactivates the object at 0.2 s, so After at 0.4 s must
    // not fire although the frame has already covered it.
    world->Step(0.9);
    EXPECT_EQ(journal, (std::vector<std::string>{"Hide"}));
    EXPECT_FALSE(a.object.activeSelf());
    EXPECT_FLOAT_EQ(a.object.transform().localScale.x, 1.f);  // put back, not left at the event's pose
}

TEST(Animator, EventThatDestroysItsObjectIsSafe) {
    std::vector<std::string> journal;
    TestWorld world;
    auto c = std::make_shared<AnimatorController>();
    auto clip = Clip("Burst", 1.f);
    clip.events = {{0.2f, "Burst"}, {0.4f, "After"}};
    c->states = {{"Burst", clip, 1}};
    auto a = Make(world, c);
    // The handle turns false when its object is gone, so the test can ask about the object without
    // touching the dangling reference in a.
    engine::Ref<GameObject> handle = &a.object;
    auto& receiver = a.object.AddComponent<Receiver>(journal, std::vector<std::string>{"Burst", "After"});
    receiver.onCall = [&](std::string_view op) {
        if (op == "Burst") world->Destroy(&a.object);
    };
    // Destroy is called from inside the animator's own event loop. The step passes both markers,
    // and After must not be sent to an object that is being destroyed.
    world->Step(1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"Burst"}));
    EXPECT_FALSE(handle);
    // Two more frames check that nothing in the world still tries to update the destroyed object.
    world.Frames(2);
}

TEST(Animator, EventThatSwapsTheControllerIsSafe) {
    std::vector<std::string> journal;
    TestWorld world;
    auto first = std::make_shared<AnimatorController>();
    auto clip = Clip("First", 1.f);
    clip.events = {{0.2f, "Swap"}, {0.4f, "After"}};
    first->states = {{"First", clip, 1}};
    auto second = std::make_shared<AnimatorController>();
    second->states = {{"Second", Clip("Second", 1.f, true), 1}};
    auto& object = world->CreateObject("animated");
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(std::move(first));  // the animator holds the only reference
    auto& receiver = object.AddComponent<Receiver>(journal, std::vector<std::string>{"Swap", "After"});
    receiver.onCall = [&](std::string_view op) {
        // The swap gives up the reference to the first controller while one of its clip's events
        // is being handled. After the hook returns, the animator may not go on reading that clip's
        // events as if it still owned them.
        if (op == "Swap") animator.SetController(second);
    };
    world->Step(1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"Swap"}));
    EXPECT_TRUE(animator.IsInState("Second"));
}

TEST(Animator, AnyStateTransitionDoesNotRestartItsOwnTarget) {
    TestWorld world;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Reset", ParameterType::Trigger, 0}};
    c->states = {{"A", Clip("A", 1.f, true), 1}, {"B", Clip("B", 1.f, true), 1}};
    // An empty source name means the transition can start from any state. Nothing else leads out
    // of A or B.
    c->transitions = {{"", "A", {{"Reset", ConditionMode::If, 0}}, false, false}};
    auto a = Make(world, c);
    world.Seconds(0.5);
    const float before = a.animator.normalizedTime();
    a.animator.SetTrigger("Reset");
    world.Frame();
    EXPECT_GT(a.animator.normalizedTime(), before);  // not restarted
    EXPECT_TRUE(a.animator.GetBool("Reset"));         // and not consumed

    // The trigger is still waiting, so leaving A by Play is enough: a single frame in B takes the
    // any-state transition back to A and uses the trigger up.
    a.animator.Play("B");
    world.Frame();
    EXPECT_TRUE(a.animator.IsInState("A"));
    EXPECT_FALSE(a.animator.GetBool("Reset"));
}

}  // namespace
