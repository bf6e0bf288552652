/*
 * Writes a sampled curve into the material's _ShineLocation on a real-time cadence, with StartAnim
 * stopping any earlier sweep before it swaps materials.
 */
#include "game/battle/flow/power_up_bar/powerup_shine_animator.h"

#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace {

constexpr const char* ShineLocation = "_ShineLocation";
constexpr float StepShare = 0.03f;
constexpr float StepSeconds = 0.016f;

}  // namespace

DEFINE_TYPE(PowerupShineAnimator) {
    FIELD(curve);
    OPERATION(StartAnim);
    OPERATION(StopAnim);
}

void PowerupShineAnimator::StartAnim(Ref<Image> image) {
    StopAnim();
    mat = image->material;
    if (mat) _sweep = StartRoutine(Sweep());
}

void PowerupShineAnimator::StopAnim() {
    _sweep.Stop();
    if (mat) mat->SetFloat(ShineLocation, 0);
}

Routine PowerupShineAnimator::Sweep() {
    Cadence cadence;
    // Progress runs 0.03, 0.06 and on to about 1.02, the first value not below 1, then starts
    // again at 0.03.
    for (float progress = StepShare;; progress = progress < 1 ? progress + StepShare : StepShare) {
        mat->SetFloat(ShineLocation, curve.Evaluate(progress));
        co_await cadence.RealSeconds(StepSeconds);
    }
}
