#include "engine/scene/component.h"

namespace Enemy::Nav_AI {

/// Spins its node steadily about its own axes.
class RotateAroundSelf : public Component {
    DECLARE_TYPE(RotateAroundSelf, Component);

    void OnFrame() override { Node()->Rotate(rotateDir * rotateSpeed * Time::Delta()); }

    float rotateSpeed = 0;
    Vec3 rotateDir;
};

DEFINE_TYPE(RotateAroundSelf) {
    FIELD(rotateSpeed);
    FIELD(rotateDir);
}

}  // namespace Enemy::Nav_AI
