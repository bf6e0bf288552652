/*
 * Moves the node each frame by the change in height, not to a fixed height, so that other movement
 * of the node is kept.
 */
#include "engine/data/curve.h"
#include "engine/scene/component.h"

/// Floats a weapon card's upgrade arrow up and down.
class ChestCardUpgradeArrow : public Component {
    DECLARE_TYPE(ChestCardUpgradeArrow, Component);

    void OnEnable() override { time = lift = 0; }
    void OnFrame() override;

    Curve floatingAnimCurve;
    float floatingHeight = 0;
    float time = 0;
    float lift = 0;
};

DEFINE_TYPE(ChestCardUpgradeArrow) {
    FIELD(floatingAnimCurve);
    FIELD(floatingHeight);
}

void ChestCardUpgradeArrow::OnFrame() {
    time += Time::Delta();
    // With height 10 and curve values 0.2, then 0.5, lift goes from 2 to 5 and the node rises by
    // 3.
    const float before = std::exchange(lift, floatingHeight * floatingAnimCurve.Evaluate(time));
    Node()->SetLocalPosition(Node()->LocalPosition() + Vec3::Up * (lift - before));
}
