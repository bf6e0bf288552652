/*
 * Lowers the image's alpha with a countdown, which is refilled on return to the pool, not on
 * spawn.
 */
#include "game/core/loading/fade_out.h"

#include "engine/ui/image.h"

DEFINE_TYPE(FadeOut) {
    type.Needs<Utilities::PoolObject>();
    FIELD(FadeDuration);
    FIELD(timer);
}

void FadeOut::OnFrame() {
    if (timer < 0) return Get<Utilities::PoolObject>()->GoToPool();
    timer -= Time::Delta();
    // With 0.75 of 1.5 seconds left, alpha is 0.5.
    SetAlpha(Clamp01(timer / FadeDuration));
}

void FadeOut::OnGoToPool() {
    timer = FadeDuration;
    SetAlpha(1);
}

void FadeOut::SetAlpha(float alpha) { Get<Image>()->SetAlpha(alpha); }
