/*
 * Decides what a press on a power-up button does. With no stock it stops time and opens the shop
 * offer; otherwise an effect-only power-up is used at once, and the others put the spawner into
 * aiming mode. The buttons share the static `PowerupSelected` event, through which choosing one
 * switches off the highlight of the rest.
 */
#include "game/battle/flow/power_up_bar/powerup_button.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/power_ups/effect_powerup.h"
#include "game/battle/player/power_ups/power_up_spawner.h"
#include "game/progression/tutorials/tutorial_controller.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/services/analytics.h"

namespace Assets::Scripts::UI::Button {

using Player::PowerUpSystem::PowerUpSpawner;

DEFINE_TYPE(PowerupButton) {
    type.Needs<Animator>();
    FIELD(lockedIcon).Required();
    FIELD(highlightImage).Required();
    FIELD(bgImage).Required();
    FIELD(PowerupsType);
    FIELD(UsageType);
    OPERATION(AddPowerUp);
}

// Sets both fields together, because `CallPowerUp` branches on `UsageType`; writing `PowerupsType`
// alone would leave the old usage in force.
void PowerupButton::SetPowerupType(IPowerUp::PowerupType type) {
    PowerupsType = type;
    UsageType = IPowerUp::UsageTypeOf(type);
}

std::string PowerupButton::Name() const { return ToUpper(NameOf(PowerupsType)); }

void PowerupButton::SetUnlocked(bool unlocked) {
    interactable = unlocked;
    for (const auto& image : {highlightImage, bgImage}) image->SetColor(unlocked ? Color::White : Color::Red);
    lockedIcon->SetActive(!unlocked);
}

void PowerupButton::CallPowerUp() {
    if (const auto tutorial = TutorialController::Instance()) tutorial->UsedPowerup();
    const auto bar = PowerUpButtonManager::Instance();
    // Tested before the cooldown, so an empty stock leads to the offer even while the bar is
    // cooling down.
    if (bar->GetPowerupCount(PowerupsType) == 0) return AddPowerUp();

    if (!bar->ButtonsAreOnCooldown) {
        if (UsageType == IPowerUp::PowerupUsageType::EffectOnly) {
            Player::PowerUpSystem::EffectPowerup::Create(PowerupsType)->UsePowerup();
        } else {
            StartAiming();
        }
    }
    // Logs presses rather than uses: one blocked by the cooldown is included, one that opened the
    // shop has already returned.
    platform::ProductAnalytics::LogEvent("button_click", {{"button_name", NameOf(PowerupsType) + "_combat"}});
}

void PowerupButton::AddPowerUp() {
    // Nothing in this class sets the scale back.
    Time::SetScale(0);
    ::UI::MainScreen::Popups::PopupManager::Instance()->OpenBuyPowerUpPopup(Name());
}

void PowerupButton::StartAiming() {
    if (const auto tutorial = TutorialController::Instance()) {
        tutorial->CountingPaused = true;
        tutorial->SetDidClickPowerup(true);
    }
    SetSelected();
    const auto spawner = PowerUpSpawner::Instance();
    // `SetSelected` has already given the spawner the new type. If aiming is under way, a press on
    // another button therefore just swaps the power-up.
    if (!spawner->DesignationModeActivated) spawner->StartDesignation();
    EnableSelectedImage();
}

void PowerupButton::SetSelected() {
    const auto spawner = PowerUpSpawner::Instance();
    spawner->CurrentPowerupType = PowerupsType;
    // The spawner holds one such callback, so the latest selection replaces the previous button's.
    spawner->ButtonDisablerCallback = OwnedBy(this, [this] { DisableSelectedImage(); });
    Get<Animator>()->SetTrigger("buy");
    PowerupSelected->Raise(this);
}

void PowerupButton::SetUnselected(Ref<PowerupButton> buttonInstance) {
    // The event also reaches the button that raised it, which must keep its highlight.
    if (buttonInstance != this) DisableSelectedImage();
}

void PowerupButton::EnableSelectedImage() {
    highlightImage->SetEnabled(true);
    Get<Animator>()->SetTrigger("on");
}

void PowerupButton::DisableSelectedImage() {
    highlightImage->SetEnabled(false);
    Get<Animator>()->SetTrigger("idle");
}

DEFINE_TYPE(PowerUpButtonSetter) { FIELD(powerup); }

void PowerUpButtonSetter::OnEnable() {
    constexpr int32_t FullBar = 3;
    // Below three listed buttons, the power-up set on this component is not applied.
    if (Count(PowerUpButtonManager::Instance()->Buttons) >= FullBar) Get<PowerupButton>()->SetPowerupType(powerup.type);
}

}  // namespace Assets::Scripts::UI::Button
