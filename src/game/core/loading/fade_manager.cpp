#include "game/core/loading/fade_manager.h"

#include "engine/animation/tween.h"
#include "engine/ui/image.h"

DEFINE_TYPE(FadeManager) {
    OPERATION(FadeIn);
    OPERATION(FadeOut);
}

void FadeManager::FadeTo(float alpha, float duration) {
    // One that was made on demand has no image.
    if (const Ref<Image> image = Get<Image>()) Tween::To(AlphaOf(image), alpha, duration);
}
