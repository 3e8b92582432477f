// Lifecycle, messages, destruction and delayed steps of the scene.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"

namespace {

using eng::Object;

// Drives a test engine with components that append to one shared list of strings, so a test can
// compare the exact order of what the scene did. Attaching a component to an active object runs
// its first lifecycle calls at once, so the fixture connects a component to the list before
// handing it over. Messages, activation and disabling also act immediately, while start, updates,
// delayed steps and the final destruction wait for te.frames(). Tests often clear the list after
// their setup, so the expected lists hold only the calls in question.
struct ZoomInfo {
    int item;
};

/// Keeps no time of its own.
class Idle final : public eng::Behaviour<Idle> {
public:
    static constexpr const char* kTypeName = "Idle";
};

/// Records what the engine does to it.
class Probe final : public eng::Behaviour<Probe> {
public:
    static constexpr const char* kTypeName = "Probe";
    static void handlers(eng::HandlerTable<Probe>& t) {
        // The handlers take nothing, an int, a float and a struct, so the tests can send each kind
        // of message argument through the same table.
        t.on("Ping", &Probe::Ping).on("Count", &Probe::Count).on("Volume", &Probe::Volume);
        t.on("Zoom", &Probe::Zoom).on("SelfDestruct", &Probe::SelfDestruct);
    }

    void Ping() { events->push_back(name + ".Ping"); }
    void Count(int n) { events->push_back(name + ".Count " + std::to_string(n)); }
    // std::to_string(0.25f) gives "0.250000"; its first four characters, "0.25", are what the
    // expected lists hold.
    void Volume(float v) { events->push_back(name + ".Volume " + std::to_string(v).substr(0, 4)); }
    void Zoom(const ZoomInfo& z) { events->push_back(name + ".Zoom " + std::to_string(z.item)); }
    void SelfDestruct() {
        // destroy() comes before the line is recorded, so the list also shows that the disable
        // calls ran inside destroy().
        scene().destroy(&object());
        // The object stays valid until the end of the step.
        events->push_back(name + ".after destroy " + object().name());
    }

    // Points to the fixture's list. It must be set before the probe joins an active object,
    // because awake() writes through it without a check.
    std::vector<std::string>* events = nullptr;
    std::string name;
    // Counted instead of listed, so the expected event lists do not depend on how many fixed steps
    // fall into a frame.
    int fixedSteps = 0;

protected:
    void awake() override { events->push_back(name + ".awake"); }
    void onEnable() override { events->push_back(name + ".enable"); }
    void start() override { events->push_back(name + ".start"); }
    void update(float) override { events->push_back(name + ".update"); }
    void fixedUpdate(float) override { ++fixedSteps; }
    void onDisable() override { events->push_back(name + ".disable"); }
    void onDestroy() override { events->push_back(name + ".destroy"); }
};

/// Handles Ping too, on the same object as a Probe.
class Echo final : public eng::Behaviour<Echo> {
public:
    static constexpr const char* kTypeName = "Echo";
    static void handlers(eng::HandlerTable<Echo>& t) { t.on("Ping", &Echo::Ping); }
    void Ping() { events->push_back("echo.Ping"); }
    std::vector<std::string>* events = nullptr;
};

class SceneTest : public ::testing::Test {
protected:
    // The object takes ownership of the probe; the returned pointer is only for looking at it
    // while the object lives.
    Probe* probe(Object* o, const std::string& name) {
        // Fields are set before the lifecycle starts, as the template loader does.
        auto p = std::make_unique<Probe>();
        p->events = &events;
        p->name = name;
        return static_cast<Probe*>(o->addComponent(std::move(p)));
    }
    eng::Scene& scene() { return te->scene(); }

    testing_support::TestEngine te;
    std::vector<std::string> events;
};

// Awake and enable run while the component is being added. Start waits for the first frame, where
// it comes just before the first update, and does not run again in the second.
TEST_F(SceneTest, LifecycleRunsInTheEngineOrder) {
    Object* o = scene().create("A");
    probe(o, "a");
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.enable"}));
    te.frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.update"}));
    events.clear();
    o->setActive(false);
    // This frame passes while the object is inactive, so it must add no "a.update" to the list.
    te.frames(1);
    o->setActive(true);
    // Disabling happens inside destroy(); "a.destroy" appears only once the next frame has run.
    scene().destroy(o);
    EXPECT_EQ(events, (std::vector<std::string>{"a.disable", "a.enable", "a.disable"}));
    te.frames(1);
    EXPECT_EQ(events.back(), "a.destroy");
}

// A child created under an inactive parent gets no calls at all, even though it was not switched
// off itself. Activating the parent wakes it, and start and update follow in the next frame.
TEST_F(SceneTest, InactiveObjectsWakeWhenFirstActivated) {
    Object* parent = scene().create("Parent");
    parent->setActive(false);
    Object* child = scene().create("Child", parent);
    probe(child, "c");
    te.frames(1);
    EXPECT_TRUE(events.empty());
    parent->setActive(true);
    te.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"c.awake", "c.enable", "c.start", "c.update"}));
}

TEST_F(SceneTest, FixedUpdateRunsAtFiftyHertzWhateverTheFrameRate) {
    Probe* p = probe(scene().create("A"), "a");
    // 60 frames of 1/60 s make one second, which is 50 steps. Ten frames of 0.1 s then make
    // another second, five steps a frame, for 100 in total.
    te.frames(60, 1.f / 60.f);
    EXPECT_EQ(p->fixedSteps, 50);
    te.frames(10, 0.1f);
    EXPECT_EQ(p->fixedSteps, 100);
    // One frame after a long sleep: every step, beside objects without fixed updates.
    scene().create("Still")->add<Idle>();
    // 40 s at 50 steps a second add 2000 to the 100 already counted. The tolerance of one step
    // allows for float rounding in the time left over between frames.
    te.frames(1, 40.f);
    EXPECT_NEAR(p->fixedSteps, 2100, 1);
}

// The hidden object is created first and has the same tag, so a search that ignored the active
// state would pick it. Both components of the shown object answer, in the order they were added.
TEST_F(SceneTest, MessagesReachEveryHandlerOfTheFirstActiveTaggedObjectAtOnce) {
    Object* hidden = scene().create("Hidden");
    hidden->setTag("Target");
    probe(hidden, "hidden");
    hidden->setActive(false);
    Object* shown = scene().create("Shown");
    shown->setTag("Target");
    probe(shown, "shown");
    auto echo = std::make_unique<Echo>();
    echo->events = &events;
    shown->addComponent(std::move(echo));
    events.clear();

    EXPECT_TRUE(scene().sendToTag("Target", "Ping"));
    EXPECT_EQ(events, (std::vector<std::string>{"shown.Ping", "echo.Ping"}));  // before send returns
    events.clear();
    scene().sendToTag("Target", "Count", eng::MessageArg(3));
    scene().sendToTag("Target", "Volume", eng::MessageArg(0.25f));
    // A struct travels as a record and reaches the handler as a const reference of the same type.
    scene().sendToTag("Target", "Zoom", eng::MessageArg::record(ZoomInfo{7}));
    EXPECT_EQ(events, (std::vector<std::string>{"shown.Count 3", "shown.Volume 0.25", "shown.Zoom 7"}));
}

// The result of sendToTag() tells whether a handler was reached. It is false both for an unknown
// tag and for a tagged object without such a handler, and neither counts as an error.
TEST_F(SceneTest, MessagesToNobodyAreDroppedSilently) {
    std::size_t errors = te.log.errorCount();
    EXPECT_FALSE(scene().sendToTag("NoSuchTag", "Ping"));
    Object* o = scene().create("A");
    o->setTag("Target");
    probe(o, "a");
    EXPECT_FALSE(scene().sendToTag("Target", "NoSuchHandler"));
    EXPECT_EQ(te.log.errorCount(), errors);
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnObject) {
    Object* board = scene().create("Board");
    board->setTag("Board");
    Object* child = scene().create("Child", board);
    child->setTag("BoardChild");
    probe(board, "board");
    probe(child, "child");
    te.frames(1);
    events.clear();

    scene().sendToTag("Board", "SelfDestruct");
    // Out at once: not findable, no messages, no updates.
    EXPECT_EQ(scene().findWithTag("Board"), nullptr);
    EXPECT_EQ(scene().findWithTag("BoardChild"), nullptr);
    EXPECT_EQ(scene().findPath("/Board"), nullptr);
    EXPECT_FALSE(scene().sendToTag("Board", "Ping"));
    // The parent is disabled before its child, and both before destroy() returns to the handler.
    // The destroy calls in the next frame keep the same order.
    EXPECT_EQ(events,
              (std::vector<std::string>{"board.disable", "child.disable", "board.after destroy Board"}));
    events.clear();
    te.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"board.destroy", "child.destroy"}));
    EXPECT_EQ(scene().root().childCount(), 0u);
}

// The child is due for destruction twice, by itself and as part of its parent, yet its onDestroy()
// must run exactly once.
TEST_F(SceneTest, DestroyingAChildAndThenItsParentInOneStepFreesBothOnce) {
    Object* parent = scene().create("P");
    Object* child = scene().create("C", parent);
    probe(parent, "p");
    probe(child, "c");
    events.clear();
    scene().destroy(child);
    scene().destroy(parent);
    te.frames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "c.destroy"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "p.destroy"), 1);
}

// An object moved to another parent is still one object to its tag, and follows the active
// state of its new parent.
TEST_F(SceneTest, AnObjectMovedToAnotherParentIsFoundOnceByItsTag) {
    Object* first = scene().create("First");
    Object* second = scene().create("Second");
    Object* moved = scene().create("Moved", first);
    moved->setTag("Flame");
    probe(moved, "m");
    moved->setParent(second);
    EXPECT_EQ(moved->parent(), second);
    EXPECT_EQ(first->childCount(), 0u);
    EXPECT_EQ(scene().findAllWithTag("Flame"), std::vector<Object*>{moved});
    events.clear();
    // If the move had left a second entry under the tag, this would record two pings.
    scene().sendToAllWithTag("Flame", "Ping");
    EXPECT_EQ(events, std::vector<std::string>{"m.Ping"});
    second->setActive(false);
    EXPECT_TRUE(scene().findAllWithTag("Flame").empty());
    second->setActive(true);
    EXPECT_EQ(scene().findAllWithTag("Flame"), std::vector<Object*>{moved});
}

// The sign and the offset tell the three steps apart: -1 is the zero delay run in frame 1, 102 is
// the step scheduled from within it, run in frame 2, and a plain number is the half-second step.
// That one was scheduled first but comes last, since steps run when they are due.
TEST_F(SceneTest, DelayedStepsRunOnTheFirstFrameAtOrPastTheirTime) {
    Probe* p = probe(scene().create("A"), "a");
    std::vector<int> frames;
    p->after(0.5f, [&] { frames.push_back(static_cast<int>(te->frameCount())); });
    p->after(0, [&] {
        frames.push_back(-static_cast<int>(te->frameCount()));
        // Scheduled while the steps run: waits for a later frame.
        p->after(0, [&] { frames.push_back(100 + static_cast<int>(te->frameCount())); });
    });
    te.frames(40, 1.f / 60.f);
    // Frame 30 ends at 0.5 s (within float rounding of 30 sixtieths).
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], -1);
    EXPECT_EQ(frames[1], 102);
    EXPECT_TRUE(frames[2] == 30 || frames[2] == 31) << frames[2];
}

// The steps add 1, 10 and 100, so the sum shows which ones ran: 1 means that neither the cancelled
// step nor that of the destroyed object did.
TEST_F(SceneTest, DelayedStepsDieWithTheirObjectOrWhenCancelled) {
    Object* o = scene().create("A");
    Probe* p = probe(o, "a");
    int ran = 0;
    p->after(0.1f, [&] { ++ran; });
    eng::DelayHandle cancelled = p->after(0.1f, [&] { ran += 10; });
    EXPECT_TRUE(cancelled.pending());
    cancelled.cancel();
    EXPECT_FALSE(cancelled.pending());
    Object* other = scene().create("B");
    Probe* q = probe(other, "b");
    q->after(0.1f, [&] { ran += 100; });
    scene().destroy(other);
    te.frames(30);
    EXPECT_EQ(ran, 1);
}

TEST_F(SceneTest, PathsAndChildrenSkipDestroyedObjects) {
    Object* canvas = scene().create("Canvas");
    Object* a = scene().create("Panel", canvas);
    scene().create("Button", a);
    EXPECT_EQ(scene().findPath("/Canvas/Panel/Button")->path(), "/Canvas/Panel/Button");
    EXPECT_EQ(canvas->find("Panel/Button"), a->find("Button"));
    // ".." climbs from Panel to Canvas, and the rest of the path leads back down to Panel.
    EXPECT_EQ(a->find("../Panel"), a);
    // No frame runs after this, so paths and the child count must leave the object out before it
    // is freed.
    scene().destroy(a);
    EXPECT_EQ(scene().findPath("/Canvas/Panel/Button"), nullptr);
    EXPECT_EQ(canvas->childCount(), 0u);
}

TEST_F(SceneTest, ObjectRefsFindNothingAfterDestroy) {
    Object* o = scene().create("A");
    eng::ObjectRef ref(o);
    EXPECT_EQ(ref.get(), o);
    // The reference is already empty before the object is freed, and stays empty after the frame
    // that frees it.
    scene().destroy(o);
    EXPECT_EQ(ref.get(), nullptr);
    te.frames(1);
    EXPECT_FALSE(ref);
}

// Converting a float outside the range of int is undefined in C++, so asInt() has to limit the
// value first. Fractions are cut towards zero (-2.75 gives -2), 3e9 is above 2147483647 and
// becomes INT_MAX, and NaN, which no comparison would limit, becomes 0. -2147483648 is exactly
// INT_MIN and still fits.
TEST(MessageArgs, AFloatForAnIntHandlerStaysInRange) {
    struct Case {
        float given;
        int asInt;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {2.75f, 2},       {-2.75f, -2},     {3e9f, INT_MAX},
        {-3e9f, INT_MIN}, {1e30f, INT_MAX}, {-2147483648.f, INT_MIN},
        {inf, INT_MAX},   {-inf, INT_MIN},  {nan, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::MessageArg(c.given).asInt(), c.asInt) << c.given;
}

}  // namespace
