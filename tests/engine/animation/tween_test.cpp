/*
 * Checks how tweens on one node share its position, rotation and scale, when their callbacks run
 * and which clock they follow. The tests start tweens, let time pass with Wait or Step and read
 * the node back; callbacks append to `calls`, so one string shows both which ran and in what
 * order. The last test needs no node and samples the easing curves directly.
 */
#include "engine/animation/tween.h"

#include "support/engine_test.h"

class TweenTest : public EngineTest {
protected:
    // Drives x alone and linearly, so a share of the time is the same share of the way.
    Tween MoveTo(float x, float seconds) {
        return Tween::To(PartOf(LocalPositionOf(node), &Vec3::x), x, seconds).WithEase(Ease::Linear);
    }
    float X() const { return node->LocalPosition().x; }

    Ref<SceneNode> node = SceneNode::Create("Tweened");
    std::string calls;
};

TEST_F(TweenTest, AdditiveTweensOverlapEachOtherAndDirectWrites) {
    Tween::By(RotationOf(node), Rotation::AngleAxis(10, Vec3::Up), 0.5f);
    Tween::By(RotationOf(node), Rotation::AngleAxis(-4, Vec3::Up), 0.3f);
    Tween::Punch(ScaleOf(node), Vec3::One, 0.4f);
    Tween::Shake(LocalPositionOf(node), Vec3::One, 0.4f);
    Wait(0.1);
    EXPECT_GT(node->LocalScale().x, 1.5);
    EXPECT_GT(node->LocalPosition().Length(), 0.5);
    // A direct write while both turns are running: 10 - 4 + 30 gives the 36 below. Punch and Shake
    // end where they began.
    node->Rotate({0, 30, 0});
    Wait(0.5);
    EXPECT_NEAR(node->EulerAngles().y, 36, 0.01);
    EXPECT_NEAR(node->LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(node->LocalPosition().Length(), 0, 1e-4);
}

TEST_F(TweenTest, TheLaterTweenWinsAndTheEarlierStillCallsBack) {
    MoveTo(100, 2).OnComplete([&] { calls += "early"; });
    Wait(0.5);
    // Ends at 1 second while the first runs on to 2, yet x stays at -1.
    MoveTo(-1, 0.5f);
    Wait(2);
    EXPECT_EQ(X(), -1);
    EXPECT_EQ(calls, "early");
}

TEST_F(TweenTest, CompletingCallsBackAtOnceAndKillingNever) {
    Tween::Sequence(WholeRun())
        .Append(MoveTo(1, 1).OnComplete([&] { calls += "a"; }))
        .Wait(1)
        .Call([&] { calls += "b"; })
        .Append(MoveTo(5, 1))
        .OnComplete([&] { calls += "c"; });
    // The sequence moves until 1, waits until 2 and then calls "b", so only "a" has run.
    // CompleteAll runs the rest in order.
    Wait(1.5);
    EXPECT_EQ(calls, "a");
    Tween::CompleteAll(node);
    EXPECT_EQ(calls, "abc");
    EXPECT_EQ(X(), 5);

    // Even a tween of no length waits for the next step, which leaves time to kill it.
    MoveTo(9, 0).OnComplete([&] { calls += "killed"; }).Kill();
    MoveTo(7, 0).OnComplete([&] { calls += "d"; });
    // Still in its delay when the node is destroyed, so it neither takes x from the 7 nor calls
    // back.
    MoveTo(9, 1).WithDelay(1).OnComplete([&] { calls += "destroyed"; });
    Step();
    EXPECT_EQ(X(), 7);
    node->Destroy();
    Wait(3);
    EXPECT_EQ(calls, "abcd");
}

TEST_F(TweenTest, LoopsFollowTheirOwnClock) {
    Time::SetScale(0);
    Tween::To(ScaleOf(node), Vec3::Zero, 0.1f);
    const Tween swing = MoveTo(10, 1).YoYo().Unscaled();
    // One second out to 10 and a quarter back gives 7.5. The scaled tween stands still, and
    // completing the swing lands on its start, 0.
    Wait(1.25);
    EXPECT_NEAR(X(), 7.5, 0.2);
    EXPECT_EQ(node->LocalScale(), Vec3::One);
    swing.Complete();
    EXPECT_EQ(X(), 0);

    MoveTo(10, 1).Loop(2).Unscaled();
    // Loop starts again from 0, so a quarter of the second round is 2.5.
    Wait(1.25);
    EXPECT_NEAR(X(), 2.5, 0.2);
}

TEST(Ease, EveryCurveRunsFromStartToEndWithoutAJump) {
    for (const Ease ease : AllValues<Ease>())
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02) << NameOf(ease) << " at " << i;
}
