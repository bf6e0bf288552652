/*
 * Keeps the weapon buttons, their icons and the ammunition counters in step with the inventory and
 * the weapon manager. A newly loaded weapon resets the selector to its single-weapon layout, while
 * a successful ChangeToPrimary marks the primary as selected. Both record the outcome in
 * _weaponStatus, from which UpdateAmmo decides what each counter shows. A separate cooldown flag
 * spaces out the presses that reach the animator.
 */
#include "game/battle/flow/hud/weapon_bottom_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/player/inventory.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/battle/player/weapons/weapon_manager.h"

namespace UI::InGame {

using Player::WeaponSystem::Weapon;
using Player::WeaponSystem::WeaponManager;

namespace {

constexpr float ChangeCooldownSeconds = 0.5f;

// An empty weapon slot gives an empty picture, so callers can pass an instance that does not
// exist.
std::shared_ptr<Picture> IconOf(Ref<Weapon> weapon) { return weapon ? weapon->weaponIcon : nullptr; }

}  // namespace

DEFINE_TYPE(WeaponBottomUI) {
    // LoadButtons and IsChangeButtonPulled use the Animator without testing for it, so the
    // component depends on one being present.
    type.Needs<Animator>();
    FIELD(AmmoPrimaryUI).Required();
    FIELD(AmmoSecondaryUI).Required();
    FIELD(primaryWeaponButton).Required();
    FIELD(secondaryWeaponButton).Required();
    FIELD(primaryWeaponImage).Required();
    FIELD(secondaryWeaponImage).Required();
    FIELD(bofors);
    OPERATION(ChangeToPrimary);
    OPERATION(IsChangeButtonPulled);
    OPERATION(ChangeWeapon);
    OPERATION(ChangeWeaponAnimtion);
}

void WeaponBottomUI::OnCreate() {
    WeaponManager::NewWeaponInstanceLoaded->Subscribe(this, &WeaponBottomUI::LoadButtons);
}

void WeaponBottomUI::LoadButtons() {
    primaryWeaponButton->Node()->SetActive(true);
    primaryWeaponImage->picture = IconOf(WeaponManager::Instance()->CurrentWeapon->Get<Weapon>());
    secondaryWeaponButton->Node()->SetActive(false);
    Get<Animator>()->SetBool(bofors ? "bofors" : "onlyPrimary", true);
    // The status must be set before UpdateAmmo reads it. Under OnlyPrimary both counters get the
    // primary magazine: with 5 rounds loaded, both read "5".
    _weaponStatus = WeaponStatus::OnlyPrimary;
    UpdateAmmo();
}

void WeaponBottomUI::UpdateAmmo() {
    const auto stock = Valdrake::Game::Inventory::Instance();
    const std::string primary = std::to_string(stock->primaryAmmoInMagazine);
    const std::string secondary = fmt::format("{}{}", stock->SecondaryAmmoInMagazine, stock->SecondaryAmmo);
    AmmoPrimaryUI->SetText(_weaponStatus == WeaponStatus::Secondary ? secondary : primary);
    AmmoSecondaryUI->SetText(_weaponStatus == WeaponStatus::Primary ? secondary : primary);
}

void WeaponBottomUI::ChangeToPrimary() {
    const auto hub = WeaponManager::Instance();
    // A refused change returns before anything is touched, so the animations, status and icons
    // still describe the weapon in hand.
    if (!hub->ChangeWeapon(0)) return;
    PlayExpandButtonAnimation(primaryWeaponButton);
    PlayShrinkButtonAnimation(secondaryWeaponButton);
    _weaponStatus = WeaponStatus::Primary;
    primaryWeaponImage->picture = IconOf(hub->PrimaryWeaponInstance);
    secondaryWeaponImage->picture = IconOf(hub->SecondaryWeaponInstance);
}

void WeaponBottomUI::IsChangeButtonPulled() {
    // Presses during the half-second cooldown are dropped, not queued.
    if (_isOnCooldown) return;
    AddCooldown();
    Get<Animator>()->SetTrigger("change");
}

// ChangeWeapon calls this directly, so it starts the same pause without testing the flag or firing
// the "change" trigger.
void WeaponBottomUI::AddCooldown() {
    _isOnCooldown = true;
    CallAfter(ChangeCooldownSeconds, &WeaponBottomUI::RemoveCooldown);
}

void WeaponBottomUI::PlayExpandButtonAnimation(Ref<Button> button) { button->Get<Animator>()->SetTrigger("expand"); }

void WeaponBottomUI::PlayShrinkButtonAnimation(Ref<Button> button) { button->Get<Animator>()->SetTrigger("shrink"); }

}  // namespace UI::InGame
