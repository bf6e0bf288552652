#include "game/ui/widgets/shake_button_anim.h"

namespace {

constexpr float Interval = 1.2f;
constexpr float MoveSeconds = 0.5f;
constexpr float Reach = 5;
constexpr float ShakeStrength = 0.045f;
constexpr int32_t ShakeVibrato = 3;
constexpr float ShakeRandomness = 50;

}  // namespace

DEFINE_TYPE(ShakeButtonAnim) {
    OPERATION(StartAnim);
    OPERATION(StopAnim);
}

void ShakeButtonAnim::StartAnim() {
    StopAnim();
    CallEvery(0, Interval, &ShakeButtonAnim::AnimateButton);
}

void ShakeButtonAnim::AnimateButton() {
    // Cycles overlap, and one that starts in mid-move must not take that place for the resting one.
    if (!bob.IsPlaying()) restY = Node()->LocalPosition().y;
    bob.Kill();
    const auto y = PartOf(LocalPositionOf(Node()), &Vec3::y);
    bob = Tween::Sequence(this);
    for (const float offset : {-Reach, Reach, 0.0f}) bob.Append(Tween::To(y, restY + offset, MoveSeconds));
    Tween::Shake(ScaleOf(Node()), Vec3::One * ShakeStrength, 3 * MoveSeconds, ShakeVibrato, ShakeRandomness);
}
