// When the native loop draws: the picture signature sees every visible change and nothing
// else, and the pacing sleeps only while the picture stands still.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/runtime/FramePacer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "support/EngineFixture.h"

namespace {

using eng::Object;

class PictureSignatureTest : public ::testing::Test {
public:
    PictureSignatureTest() {
        canvas = te->templates().build(nlohmann::json::parse(R"({
          "name": "Canvas", "components": [{"type": "Canvas"}],
          "children": [
            {"name": "Back", "size": [220, 110], "position": [0, -380, 0],
             "components": [{"type": "Image", "picture": "ui/back"}]},
            {"name": "Label", "size": [600, 100], "position": [0, 200, 0],
             "components": [{"type": "Text", "text": "Hello", "font": "sans"}]}
          ]})"),
                                       nullptr, "test");
        te->scene().create("Camera")->add<eng::Camera>();
        te.frames(1);
        te->render();
        back = te->scene().findPath("/Canvas/Back");
        label = te->scene().findPath("/Canvas/Label");
    }
    std::uint64_t signature() { return te->display().pictureSignature(te->renderer()); }

    testing_support::TestEngine te;
    Object* canvas = nullptr;
    Object* back = nullptr;
    Object* label = nullptr;
};

TEST_F(PictureSignatureTest, StaysTheSameWhileNothingChanges) {
    std::uint64_t first = signature();
    te.frames(5);
    EXPECT_EQ(signature(), first);
    te->render();
    EXPECT_EQ(signature(), first);
}

TEST_F(PictureSignatureTest, APictureNotDrawnYetNeverMatchesUntilItIsDrawn) {
    back->get<eng::Image>()->setPicture("ui/close");
    te.frames(1);
    std::uint64_t before = signature();
    EXPECT_NE(signature(), before);
    te->render();
    std::uint64_t drawn = signature();
    EXPECT_EQ(signature(), drawn);
}

TEST_F(PictureSignatureTest, ChangesWithEveryVisibleChangeAndBackWhenUndone) {
    struct Case {
        const char* what;
        std::function<void(PictureSignatureTest&)> change;
        std::function<void(PictureSignatureTest&)> undo;
    };
    const Case cases[] = {
        {"moved",
         [](PictureSignatureTest& t) {
             t.back->setLocalPosition({10, -380, 0});
         },
         [](PictureSignatureTest& t) {
             t.back->setLocalPosition({0, -380, 0});
         }},
        {"scaled",
         [](PictureSignatureTest& t) {
             t.back->setLocalScale({1.2f, 1.2f, 1});
         },
         [](PictureSignatureTest& t) {
             t.back->setLocalScale({1, 1, 1});
         }},
        {"faded",
         [](PictureSignatureTest& t) {
             t.back->get<eng::Image>()->setColor({1, 1, 1, 0.5f});
         },
         [](PictureSignatureTest& t) {
             t.back->get<eng::Image>()->setColor({1, 1, 1, 1});
         }},
        {"hidden", [](PictureSignatureTest& t) { t.back->setActive(false); },
         [](PictureSignatureTest& t) { t.back->setActive(true); }},
        {"other picture", [](PictureSignatureTest& t) { t.back->get<eng::Image>()->setPicture("ui/close"); },
         [](PictureSignatureTest& t) { t.back->get<eng::Image>()->setPicture("ui/back"); }},
        {"other text", [](PictureSignatureTest& t) { t.label->get<eng::Text>()->setText("Hello!"); },
         [](PictureSignatureTest& t) { t.label->get<eng::Text>()->setText("Hello"); }},
    };
    std::uint64_t original = signature();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        te.frames(1);
        EXPECT_NE(signature(), original);
        c.undo(*this);
        te.frames(1);
        EXPECT_EQ(signature(), original);
    }
}

TEST(FramePacing, DrawsChangedFramesAndSleepsUntilTheNextTimerWhenStill) {
    struct Case {
        const char* what;
        eng::PaceInput in;
        bool draw;
        int waitMs;
    };
    const Case cases[] = {
        {"changed picture", {true, false, false, -1}, true, 0},
        {"exposed window", {false, true, false, 2.f}, true, 0},
        {"still, nothing pending", {false, false, false, -1}, false, eng::kIdleWaitMs},
        {"still, a step due in 30 ms", {false, false, false, 0.03f}, false, 30},
        {"still, a step overdue", {false, false, false, 0}, false, 0},
        {"still, a step due later than the idle wait", {false, false, false, 5.f}, false, eng::kIdleWaitMs},
        {"still while tweens run", {false, false, true, -1}, false, eng::kTweenWaitMs},
        {"tweens run, a step due sooner", {false, false, true, 0.004f}, false, 4},
        {"a step due in years", {false, false, false, 1e30f}, false, eng::kIdleWaitMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::PaceDecision d = eng::pace(c.in);
        EXPECT_EQ(d.draw, c.draw);
        EXPECT_EQ(d.waitMs, c.waitMs);
    }
}

/// Schedules delayed steps for the timer test.
class Stepper final : public eng::Behaviour<Stepper> {
public:
    static constexpr const char* kTypeName = "Stepper";
    static void handlers(eng::HandlerTable<Stepper>&) {}
};

TEST(SceneTimers, NextDelayInCountsDownToTheEarliestPendingStep) {
    testing_support::TestEngine te;
    EXPECT_LT(te->scene().nextDelayIn(), 0);
    Object* o = te->scene().create("Timers");
    auto* s = o->add<Stepper>();
    int ran = 0;
    s->after(0.5f, [&] { ++ran; });
    auto late = s->after(0.2f, [&] { ++ran; });
    late.cancel();
    EXPECT_FLOAT_EQ(te->scene().nextDelayIn(), 0.5f);
    te.frames(3, 0.1f);
    EXPECT_NEAR(te->scene().nextDelayIn(), 0.2f, 1e-4f);
    te.frames(3, 0.1f);
    EXPECT_EQ(ran, 1);
    EXPECT_LT(te->scene().nextDelayIn(), 0);
}

}  // namespace
