/*
 * Builds the in-battle bar of power-up buttons and keeps its state. `OnCreate` loads the item
 * list, which must be there before `OnStart` builds the buttons, since counts and pictures are
 * looked up in it. Each entry of `_buttonsList` pairs the part that takes presses with the face
 * that shows the result, and cooldowns, shines and locks are applied by walking those pairs. The
 * usage timer and the notification are separate displays that do not touch the buttons.
 */
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/battle/flow/power_up_bar/powerup_button.h"
#include "game/battle/flow/power_up_bar/powerup_selector.h"
#include "game/battle/flow/power_up_bar/red_flash.h"
#include "game/battle/player/inventory.h"
#include "game/core/extensions.h"
#include "game/core/settings/device_manager.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item_helper.h"
#include "game/progression/statistics/statistics_manager.h"

using Assets::Scripts::UI::Button::PowerupButton;
using Assets::Scripts::UI::Button::PowerupSelector;
using PowerupType = PowerUpButtonManager::PowerupType;

namespace {

constexpr float TabletCellSize = 160;
constexpr float PhoneCellSize = 130;
constexpr int32_t Blinks = 3;

/// These are wasted while the primary gun cannot fire.
bool NeedsTheGun(PowerupType type) { return type == PowerupType::ExplosiveAmmo || type == PowerupType::TimeStopper; }

}  // namespace

DEFINE_TYPE(PowerUpButtonManager) {
    type.StartOrder(-100);
    type.Needs<GridLayout>();
    FIELD(buttonTemplates).Required();
    FIELD(usageTimeRect).Required();
    FIELD(usagePowerupImage).Required();
    FIELD(usageTimeText).Required();
    FIELD(bombShowerNotificationRect).Required();
    FIELD(bombShowerNotificationText).Required();
    FIELD(ButtonsAreOnCooldown).RunTime();
}

void PowerUpButtonManager::OnCreate() {
    Get<GridLayout>()->cell = Vec2::One * (DeviceManager::Instance()->IsTablet ? TabletCellSize : PhoneCellSize);
    GetPowerupsList();
}

void PowerUpButtonManager::GetPowerupsList() { _itemList = Game::Inventory::ItemHelper::GetAllPowerups(); }

void PowerUpButtonManager::ListPowerUpButtons() {
    Utilities::Extensions::DestroyAllChildren(Node());
    _buttonsList.clear();
    const auto& offered = Valdrake::Game::Inventory::Instance()->UsablePowerups;
    // The shorter list decides: four power-ups on three templates give three buttons and the
    // fourth is left out, while two power-ups leave the third template unused.
    for (size_t index = 0; index < std::min(offered.size(), buttonTemplates.size()); ++index) {
        AddButton(buttonTemplates[index], offered[index].type, static_cast<int32_t>(index));
    }
}

void PowerUpButtonManager::AddButton(const Template& buttonTemplate, PowerupType type, int32_t index) {
    const auto node = Instantiate(buttonTemplate, Node());
    node->SetName(NameOf(type));
    const auto [button, face] =
        _buttonsList.emplace_back(PowerUpButtonData{node->Get<PowerupButton>(), node->Get<PowerupSelector>()});
    Buttons.push_back(UiRect::Of(node));

    const int32_t count = GetPowerupCount(type);
    button->SetPowerupType(type);
    face->SetCount(count);
    face->ChangeTemplate(index % 2);
    face->SetPowerupSprite(GetPowerupSprite(type));

    // Records the stock as it stands when the bar is built, under a key such as
    // "LevelStartingTimeStopperCount". Later count updates leave this figure alone.
    const std::string key = fmt::format("LevelStarting{}Count", NameOf(type));
    Managers::StatisticsManager::Instance()->SetInteger(key, count);
    Log(fmt::format("Key: {}PowerUp Count: {}", key, count));
}

std::shared_ptr<Game::Inventory::Item> PowerUpButtonManager::ItemOf(PowerupType type) const {
    // The link between a type and its item is the enumerator's name, which must equal the item's
    // `scriptName`. Renaming either one alone makes the lookup return null, and the power-up then
    // shows a count of 0 and no picture.
    const auto found = std::ranges::find(_itemList, NameOf(type), &Game::Inventory::Item::scriptName);
    return found == _itemList.end() ? nullptr : *found;
}

// A type without an item counts as 0, which `CallPowerUp` treats like an empty stock and answers
// with the shop offer.
int32_t PowerUpButtonManager::GetPowerupCount(PowerupType type) const {
    const auto item = ItemOf(type);
    return item ? Game::Inventory::GeneralInventory::FindItemCount(item->itemName) : 0;
}

std::shared_ptr<Picture> PowerUpButtonManager::GetPowerupSprite(PowerupType type) const {
    const auto item = ItemOf(type);
    return item ? item->Icon() : nullptr;
}

// Counts are read again only when this runs, so call it after the stock changes. It also makes
// every button pressable, which is how `EndButtonCooldown` releases them.
void PowerUpButtonManager::UpdatePowerupButtons() {
    for (const auto& [button, face] : _buttonsList) {
        button->interactable = true;
        face->SetCount(GetPowerupCount(button->PowerupsType));
    }
}

void PowerUpButtonManager::DoCooldown(int32_t cooldowntime) {
    ButtonsAreOnCooldown = true;
    // The delay runs in game time, so multiplying by the scale cancels slow motion: at a scale of
    // 0.5, a cooldown of 10 waits 5 game seconds, which last 10 real ones. A change of scale
    // during the wait is not made up for.
    CallAfter(Time::Scale() * static_cast<float>(cooldowntime), &PowerUpButtonManager::EndButtonCooldown);
    for (const auto& [button, face] : _buttonsList) {
        button->interactable = false;
        // The face runs its own clock, which only turns the button back to its front. Presses are
        // allowed again by `EndButtonCooldown`, so both need the same length.
        face->StartCooldownAnimation(cooldowntime);
    }
}

void PowerUpButtonManager::EndButtonCooldown() {
    ButtonsAreOnCooldown = false;
    UpdatePowerupButtons();
}

void PowerUpButtonManager::ShowUsageTime(int32_t time, std::shared_ptr<Picture> sprite) {
    _currentUsageTime = time;
    usagePowerupImage->picture = std::move(sprite);
    usageTimeText->SetText(std::to_string(time));
    usageTimeRect->SetActive(true);
    // The old countdown must stop before a new one starts, or both would lower `_currentUsageTime`
    // and the display would run at double speed.
    _usageCountdown.Stop();
    _usageCountdown = StartRoutine(CountUsageDown());
}

Routine PowerUpButtonManager::CountUsageDown() {
    // A time of 3 shows 3, 2 and 1 for a second each, then hides on reaching 0. Because the test
    // comes last, a time of 0 still stays up for one second.
    do {
        co_await RealSeconds(1);
        _currentUsageTime = std::max(_currentUsageTime - 1, 0);
        usageTimeText->SetText(std::to_string(_currentUsageTime));
        FlashRed(usageTimeText);
    } while (_currentUsageTime > 0);
    usageTimeRect->SetActive(false);
}

// The message has no timer here and stays up until `HidePowerUpNotificationMessage` is called; the
// effect type changes just the number of flashes, three for `Blink` and one otherwise.
void PowerUpButtonManager::ShowPowerUpNotificationMessage(const std::string& text, NotificationEffectType effectType) {
    FlashRed(bombShowerNotificationText).Loop(effectType == NotificationEffectType::Blink ? Blinks : 1);
    bombShowerNotificationText->SetText(text);
    bombShowerNotificationRect->SetActive(true);
}

void PowerUpButtonManager::HidePowerUpNotificationMessage() {
    bombShowerNotificationText->SetText("");
    bombShowerNotificationRect->SetActive(false);
}

// Shining and locking are separate: `Shine` only animates a face, and does nothing for a power-up
// with no stock, while `SetUnlocked` decides whether the button can be pressed.
void PowerUpButtonManager::ShineButtons(ShineSource source) {
    for (const auto& [button, face] : _buttonsList) {
        const bool isBombShower = button->PowerupsType == PowerupType::BombShower;
        switch (source) {
            case ShineSource::Default:
                face->Shine();
                button->SetUnlocked(true);
                break;
            case ShineSource::Reload:
            case ShineSource::Overheat:
                // This lock outlasts the call. `StopShineButtons` with `Reload` or `Overheat`
                // lifts it.
                if (NeedsTheGun(button->PowerupsType)) button->SetUnlocked(false);
                if (isBombShower) face->Shine();
                break;
            case ShineSource::JustShine:
                // Changes no locks, and passes over buttons that are locked or on cooldown.
                if (button->interactable) face->Shine();
                break;
            case ShineSource::Secondary:
                if (NeedsTheGun(button->PowerupsType)) button->SetUnlocked(false);
                // The bomb shower is opened even if it was locked before, but without a shine.
                if (isBombShower) button->SetUnlocked(true);
                break;
        }
    }
}

// Each source undoes its own effect, so pass the one given to `ShineButtons`; `Default` is the
// broad reset that stops every shine and unlocks every button.
void PowerUpButtonManager::StopShineButtons(ShineSource source) {
    for (const auto& [button, face] : _buttonsList) {
        switch (source) {
            case ShineSource::Default:
                face->StopShine();
                button->SetUnlocked(true);
                break;
            case ShineSource::Reload:
            case ShineSource::Overheat:
                if (NeedsTheGun(button->PowerupsType)) button->SetUnlocked(true);
                if (button->PowerupsType == PowerupType::BombShower) face->StopShine();
                break;
            case ShineSource::JustShine: face->StopShine(); break;
            // Leaves the locks from `ShineButtons` standing, so they last until a call with
            // another source, such as `Default`, opens the buttons.
            case ShineSource::Secondary: break;
        }
    }
}
