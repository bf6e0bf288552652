/*
 * Draws one power-up button's face: picture, count or add sign, shake and cooldown clock. The
 * stored `count` decides both what the front shows and whether `Shine` has any effect. A cooldown
 * turns the face to its back, ticks there in a routine, and turns it to the front again at the
 * end.
 */
#include "game/battle/flow/power_up_bar/powerup_selector.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/flow/power_up_bar/red_flash.h"

namespace Assets::Scripts::UI::Button {

DEFINE_TYPE(PowerupSelector) {
    FIELD(countText).Required();
    FIELD(addButton).Required();
    FIELD(powerupImage).Required();
    FIELD(shineMaskImage).Required();
    FIELD(powerupCooldownImage).Required();
    FIELD(powerupButtonAnimator).Required();
    FIELD(cooldownText).Required();
    FIELD(cooldownClockImage).Required();
    FIELD(count).RunTime();
    OPERATION(ChangeTemplate);
}

void PowerupSelector::SetCount(int32_t value) {
    count = value;
    countText->SetText(std::to_string(count));
    ChangeTemplate(0);
}

void PowerupSelector::ChangeTemplate(int32_t /*style*/) {
    countText->Node()->SetActive(count != 0);
    addButton->SetActive(count == 0);
}

void PowerupSelector::SetPowerupSprite(const std::shared_ptr<Picture>& sprite) {
    for (const auto& image : {powerupImage, powerupCooldownImage, shineMaskImage}) image->picture = sprite;
}

void PowerupSelector::Shine() {
    if (count > 0) powerupButtonAnimator->SetBool("shake", true);
}

// Does not look at the count, so a shake also ends after the last one has been used.
void PowerupSelector::StopShine() { powerupButtonAnimator->SetBool("shake", false); }

void PowerupSelector::StartCooldownAnimation(int32_t cooldown) {
    cooldownText->SetText(std::to_string(cooldown));
    cooldownClockImage->fillAmount = 0;
    Flip(false);
    // Two routines would otherwise write to the same text and clock, and the older would flip the
    // face too early.
    _cooldownTicks.Stop();
    _cooldownTicks = StartRoutine(TickCooldown(cooldown));
}

Routine PowerupSelector::TickCooldown(int32_t maxCooldown) {
    int32_t secondsLeft = maxCooldown;
    do {
        // The second is real time, so the loop after it holds the countdown while the game is
        // stopped at scale 0.
        co_await RealSeconds(1);
        while (Time::Scale() == 0) co_await NextFrame();
        secondsLeft = std::max(secondsLeft - 1, 0);
        cooldownText->SetText(std::to_string(secondsLeft));
        FlashRed(cooldownText);
        // With a cooldown of 10 and 7 seconds left, the clock is filled to 0.7.
        cooldownClockImage->fillAmount =
            InverseLerp(0, static_cast<float>(maxCooldown), static_cast<float>(secondsLeft));
    } while (secondsLeft > 0);
    Flip(true);
}

// The two flags are set as opposites, so the animator never sees both sides requested.
void PowerupSelector::Flip(bool toFront) {
    powerupButtonAnimator->SetBool("flippedToFront", toFront);
    powerupButtonAnimator->SetBool("flippedToBack", !toFront);
}

}  // namespace Assets::Scripts::UI::Button
