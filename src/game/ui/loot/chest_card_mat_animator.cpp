/*
 * Runs a routine for an image that writes a shine position into its material each frame, read from
 * a curve at the elapsed time multiplied by speed.
 */
#include "game/ui/loot/chest_card_mat_animator.h"

#include "engine/render/material.h"
#include "engine/ui/image.h"

DEFINE_TYPE(ChestCardMatAnimator) {
    FIELD(curve);
    FIELD(speed);
    FIELD(matUpgrade).Required();
    OPERATION(StartUpgradeAnim);
}

void ChestCardMatAnimator::StartAnim(Ref<Image> image) { StartRoutine(Shine(image->material)); }

void ChestCardMatAnimator::StartUpgradeAnim(Ref<Image> image) {
    // Has to be in place before StartAnim, which takes the image's material once.
    image->material = ShallowCopy(*matUpgrade);
    StartAnim(image);
}

Routine ChestCardMatAnimator::Shine(std::shared_ptr<Material> mat) {
    for (float time = 0; mat; co_await NextFrame()) {
        time += Time::Delta() * speed;
        mat->SetFloat("_ShineLocation", curve.Evaluate(time));
    }
}
