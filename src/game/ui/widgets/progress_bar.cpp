/*
 * Turns a health value into a place in a row of pictures and has the animator show the change.
 * HealthValue puts the new picture in the next image and raises the damage flag. FinishedAnim
 * lowers the flag and moves the shared index on by one, leaving the current image at the index and
 * the next image one ahead.
 */
#include "game/ui/widgets/progress_bar.h"

#include "engine/animation/animator.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"

namespace {

constexpr int32_t FullHealth = 100;
/// Pictures at the end that only the animation reaches.
constexpr int32_t SpareSprites = 5;

}  // namespace

DEFINE_TYPE(ProgressBar) {
    type.Needs<Animator>();
    FIELD(healthSprites).Required();
    FIELD(healthSpriteIndex);
    FIELD(enable);
    FIELD(hp);
    OPERATION(HealthValue);
    OPERATION(FinishedAnim);
    OPERATION(FinishedMove);
}

void ProgressBar::OnCreate() {
    barNextImage = Node()->FindDescendant("BarNextImage")->Get<Image>();
    barCurrentImage = Node()->FindDescendant("BarCurrentImage")->Get<Image>();
}

void ProgressBar::OnFrame() {
    if (std::exchange(enable, false)) HealthValue(hp);
}

void ProgressBar::HealthValue(float health) {
    // The clamp keeps the divisor above zero and partValue at least 1. With 25 pictures, 20 share
    // the range at 5 points each, so a health of 63 gives 37 / 5 = 7.4, rounded up to step 8.
    const int32_t partValue = FullHealth / Clamp(Count(healthSprites) - SpareSprites, 1, FullHealth);
    const int32_t step = CeilToInt((FullHealth - health) / static_cast<float>(partValue));
    if (step == healthSpriteIndex) return;
    healthSpriteIndex = step;
    barNextImage->picture = SpriteAt(step);
    SetDamage(true);
}

void ProgressBar::FinishedAnim() {
    SetDamage(false);
    ++healthSpriteIndex;
    barNextImage->picture = SpriteAt(healthSpriteIndex + 1);
    barCurrentImage->picture = SpriteAt(healthSpriteIndex);
}

void ProgressBar::SetDamage(bool value) { Get<Animator>()->SetBool("damage", value); }

std::shared_ptr<Picture> ProgressBar::SpriteAt(int32_t index) const {
    return healthSprites.empty() ? nullptr : healthSprites.at(Clamp(index, 0, Count(healthSprites) - 1));
}
