/*
 * Drives a chest slot by the server's time. SetLinkedChest asks for that time, and the answer
 * starts a poll that repeats it and, unless the chest is queued, connects the buttons and the tick
 * of each second. A tick compares the unlock time with the last server time received, then either
 * redraws the countdown or switches the slot to its open state. The countdown text and the diamond
 * price go by the device's clock instead.
 */
#include "game/ui/loot/chest_component.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/items/general_inventory.h"
#include "game/online/services/service_info_service.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/framework/ui_helper.h"
#include "game/ui/framework/ui_manager.h"

namespace UI::MainScreen::MainUI::LootBox {
namespace {

using Game::Rewards::Chest;
using Popups::PopupManager;
using enum Popups::ChestOpener::OpenMode;

constexpr float ServerTimeInterval = 10;
constexpr double MinutesPerDiamond = 5;

/// On the device's clock, which may run ahead of the server's.
TimeSpan TimeLeft(const Chest& chest) {
    // Held at zero, so that a chest past its time shows no negative clock and costs no diamonds.
    return std::max(chest.dateAndTimeOfUnlock.ToUtc() - DateTime::UtcNow(), TimeSpan());
}

}  // namespace

DEFINE_TYPE(ChestComponent) {
    type.Needs<Animator>();
    FIELD(openLootboxButton).Required();
    FIELD(unlockWithDiamondButton).Required();
    FIELD(chestImage).Required();
    FIELD(openState).Required();
    FIELD(lockedState).Required();
    FIELD(timerState).Required();
    FIELD(buyButtonObject).Required();
    FIELD(remainingTimeText).Required();
    FIELD(diamondCost).Required();
}

void ChestComponent::SetLinkedChest(std::shared_ptr<Chest> chest) {
    LinkedChest = std::move(chest);
    chestImage->picture = LinkedChest->Icon();
    Initialize();
}

void ChestComponent::Initialize() {
    ServiceInfoService::Instance()->GetServerInfo(this, [this](const auto& info) {
        // Stored before GetChestData, which compares against it at once.
        CurrentServerDateTime = info.serverTime;
        CallEvery(ServerTimeInterval, ServerTimeInterval, &ChestComponent::UpdateServerTime);
        GetChestData();
    });
}

void ChestComponent::UpdateServerTime() {
    ServiceInfoService::Instance()->GetServerInfo(
        this, [this](const auto& info) { CurrentServerDateTime = info.serverTime; });
}

void ChestComponent::GetChestData() {
    // A queued chest gets neither handlers nor ticks, so its slot does not count down.
    if (LinkedChest->isQueued) return;
    openLootboxButton->onClick.Subscribe(this, &ChestComponent::OpenLootBoxPopup);
    unlockWithDiamondButton->onClick.Subscribe(this, &ChestComponent::SpendDiamondToUnlock);
    UIManager::UpdatePerSecondTicked->Subscribe(this, &ChestComponent::CheckForUnlockTime);
    CheckForUnlockTime();
}

void ChestComponent::CheckForUnlockTime() {
    // Locked only ever turns from true to false here, so the ticks after the unlocking do nothing.
    if (!Locked) return;
    // The server time moves on only with a poll, so with equal clocks the chest may open some ten
    // seconds after its countdown reaches zero.
    Locked = LinkedChest->locked = LinkedChest->dateAndTimeOfUnlock.ToUtc() > CurrentServerDateTime.ToUtc();
    if (!Locked) return UnlockLootBox();
    UpdateTimer();
    JiggleAnim();
}

int32_t ChestComponent::CalculateDiamondUnlockPrice(const Chest& chest) {
    // A started five minutes counts in full: 12 minutes left give 12 / 5 = 2.4, so 3 diamonds.
    return CeilToInt(TimeLeft(chest).TotalMinutes() / MinutesPerDiamond);
}

void ChestComponent::UpdateTimer() {
    lockedState->SetActive(false);
    timerState->SetActive(true);
    buyButtonObject->SetActive(true);
    remainingTimeText->text = UIHelper::ClockText(TimeLeft(*LinkedChest));
    diamondCost->text = std::to_string(CalculateDiamondUnlockPrice(*LinkedChest));
}

void ChestComponent::UnlockLootBox() {
    lockedState->SetActive(false);
    timerState->SetActive(false);
    buyButtonObject->SetActive(false);
    openState->SetActive(true);
}

void ChestComponent::JiggleAnim() {
    if (Node()->IsActive()) Get<Animator>()->Play("UIChestJiggle");
}

void ChestComponent::OpenLootBoxPopup() {
    PopupManager::Instance()->OpenLootboxPopup(LinkedChest->id, CalculateDiamondUnlockPrice(*LinkedChest),
                                               Locked ? OpenLocked : OpenUnlocked, Node(), LinkedChest);
}

void ChestComponent::SpendDiamondToUnlock() {
    // Checked before the charge, so that no diamonds are taken for a chest that the inventory does
    // not hold.
    if (!Game::Inventory::GeneralInventory::HoldsChest(LinkedChest)) return;
    if (UIDataMediator::Instance()->DoDiamondTransaction(CalculateDiamondUnlockPrice(*LinkedChest))) {
        // The price is 0 because the diamonds have just been paid.
        PopupManager::Instance()->OpenLootboxPopup(0, 0, OpenUnlocked, Node(), LinkedChest);
    } else {
        // The warning before a battle shows a slot too, and must not stay over the shop.
        PopupManager::Instance()->ClosePopup();
        UIManager::Instance()->OpenDiamondShop();
    }
}

}  // namespace UI::MainScreen::MainUI::LootBox
