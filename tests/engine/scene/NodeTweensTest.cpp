// Tweens on scene objects: they drive local values and die with their object.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "support/EngineFixture.h"

namespace {

class NodeTweensTest : public ::testing::Test {
protected:
    eng::Object* make() { return te->scene().create("Node"); }
    testing_support::TestEngine te;
};

// Half way through, x has covered half of the 199 units from -446 to -247, which is -346.5, and
// the turn stands at 90 degrees. The fade lasts only that half second and has ended.
TEST_F(NodeTweensTest, MovesFadesAndTurnsLocalValues) {
    eng::Object* o = make();
    o->setLocalPosition({-446, 66, 0});
    auto* image = o->add<eng::Image>();
    eng::moveX(*o, -247, 1).setEase(eng::Ease::Linear);
    eng::fadeTo(*image, 0, 0.5f).setEase(eng::Ease::Linear);
    eng::rotateTo(*o, {0, 180, 0}, 1).setEase(eng::Ease::Linear);
    te.frames(30);  // 0.5 s
    EXPECT_NEAR(o->localPosition().x, -346.5f, 0.5f);
    EXPECT_EQ(o->localPosition().y, 66);
    EXPECT_NEAR(image->color().a, 0, 1e-4);
    EXPECT_NEAR(o->localEulerAngles().y, 90, 0.5f);
    // One frame more than the second half needs, so rounding in the summed steps can't leave the
    // tweens just short of their ends.
    te.frames(31);
    EXPECT_FLOAT_EQ(o->localPosition().x, -247);
    EXPECT_FLOAT_EQ(o->localEulerAngles().y, 180);
}

TEST_F(NodeTweensTest, PunchAndShakeEndWhereTheyStarted) {
    eng::Object* o = make();
    o->setLocalPosition({10, 20, 0});
    eng::punchScale(*o, {0.5f, 0.5f, 0.5f}, 0.2f, 1, 0);
    eng::shakePosition(*o, 0.5f, {30, 30, 0});
    float maxOffset = 0;
    // Forty frames are about 0.67 s, longer than both the punch and the shake. The end values are
    // compared exactly, so both must restore the start and not merely come near it.
    for (int i = 0; i < 40; ++i) {
        te.frames(1);
        maxOffset = std::max(maxOffset, (o->localPosition() - eng::Vec3{10, 20, 0}).length());
    }
    EXPECT_GT(maxOffset, 5.f);
    EXPECT_LE(maxOffset, 30.01f);
    EXPECT_EQ(o->localPosition(), (eng::Vec3{10, 20, 0}));
    EXPECT_EQ(o->localScale(), (eng::Vec3{1, 1, 1}));
}

TEST_F(NodeTweensTest, ATweenDiesWithItsObject) {
    eng::Object* o = make();
    bool completed = false;
    eng::TweenHandle move = eng::moveTo(*o, {100, 0, 0}, 1).onComplete([&] { completed = true; });
    eng::SequenceHandle seq =
        eng::sequenceFor(*o).appendInterval(0.5f).appendCallback([&] { completed = true; });
    te.frames(10);
    // Destroyed after about 0.17 s, before either callback is due. The two seconds that follow
    // would be enough for both to run.
    te->scene().destroy(o);
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(seq.isActive());
    te.frames(120);
    EXPECT_FALSE(completed);
    EXPECT_EQ(te->tweens().activeCount(), 0u);
}

}  // namespace
