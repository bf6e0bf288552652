#include "game/core/behaviours/pose_behaviours.h"
#include "support/engine_test.h"

using BehavioursTest = EngineTest;

TEST_F(BehavioursTest, ALevelledNodeStaysUprightAndKeepsItsHeading) {
    LoadScene(R"(
- name: Carrier
  children:
    - {name: Sign, LookAtGlobalDown: {}})");
    const Ref<SceneNode> carrier = On<LookAtGlobalDown>("Sign")->Node()->Parent();
    carrier->SetWorldRotation(Rotation::Euler(20, 90, -15));
    Step();
    const Ref<SceneNode> sign = On<LookAtGlobalDown>("Sign")->Node();
    EXPECT_LT(Distance(sign->Up(), Vec3::Up), 1e-4f);
    // Righting it by the shortest turn leaves it facing about where its carrier faces.
    const Vec3 heading = carrier->Forward().WithY(0).Normalized();
    EXPECT_LT(Distance(sign->Forward(), heading), 0.1f);
}
