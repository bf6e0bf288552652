/*
 * Chains two 0.2-second colour tweens on unscaled time, so a changed time scale leaves their speed
 * alone.
 */
#include "game/battle/flow/power_up_bar/red_flash.h"

#include "engine/ui/text.h"

Tween FlashRed(Ref<Text> text) {
    constexpr float Seconds = 0.2f;
    return Tween::Sequence(text)
        .Append(Tween::To(ColorOf(text), Color::Red, Seconds))
        .Append(Tween::To(ColorOf(text), Color::White, Seconds))
        .Unscaled();
}
