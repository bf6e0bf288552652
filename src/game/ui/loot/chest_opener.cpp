/*
 * Runs the popup that unlocks and opens the chest in ChestData, which must be set before any of
 * the opening paths is used. OpenLootBox takes a queued chest out of the queue, grants its
 * contents and then tries to start the next chest's timer; OpenShopChest grants without touching
 * the queue. Both go through GrantContents, which credits and saves before the opening is shown.
 * Paying with diamonds ends in OpenLootBox, while a watched ad only brings the unlock time forward
 * and closes the popup.
 */
#include "game/ui/loot/chest_opener.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/economy/ads/ad_manager.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/rewards/reward_manager.h"
#include "game/online/checks/server_connection_manager.h"
#include "game/online/notifications/notification_manager.h"
#include "game/online/services/service_info_service.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/loot/chest_controller.h"
#include "game/ui/loot/chest_manager.h"

namespace UI::MainScreen::Popups {
namespace {

using Game::Inventory::GeneralInventory;
using Game::Rewards::RewardManager;

constexpr double HoursPerAd = 1;

void RebuildRow() {
    // Without a chest row there is nothing to redraw.
    if (const auto row = MainUI::LootBox::ChestManager::Instance()) row->ListChests();
}

// Starts the front chest only while isQueued is true for the whole queue: with flags true, false,
// true nothing starts. The queue is read here, not captured earlier, because it may change while
// the server's answer is on its way.
void StartNextChest(DateTime serverTime) {
    const auto& queue = GeneralInventory::ChestInventory();
    if (queue.empty() || std::any_of(queue.begin(), queue.end(), [](const auto& chest) { return !chest->isQueued; })) {
        return;
    }
    RewardManager::Instance()->StartUnlocking(*queue.front(), serverTime);
    GeneralInventory::SaveInventoryState();
    RebuildRow();
}

}  // namespace

DEFINE_TYPE(ChestOpener) {
    FIELD(unlockButtonsArea).Required();
    FIELD(skipButtonsArea).Required();
    FIELD(headerText).Required();
    FIELD(diamondCountText).Required();
    FIELD(ChestObject).Required();
    FIELD(chestRendererCamera).Required();
    FIELD(chestNoConnection).Required();
    FIELD(adButton).Required();
    OPERATION(TryUnlockingWithDiamond);
    OPERATION(OnWatchAdButtonClick);
}

void ChestOpener::OnEnable() {
    // Without ChestData the model is left as it was.
    if (ChestData) ChestObject->Initialize(ChestData->grade, OpenAs == OpenMode::OpenLocked);
    chestRendererCamera->SetEnabled(true);
    ServerConnectionManager::CheckServerConnection(
        this, [this] { ShowConnection(true); }, [this] { ShowConnection(false); });
}

void ChestOpener::OnDisable() {
    // ControlIsOpenedChest does not say which popup it closes, so a call left pending could close
    // a later one.
    CancelCall(&ChestOpener::ControlIsOpenedChest);
    if (chestRendererCamera) chestRendererCamera->SetEnabled(false);
}

void ChestOpener::ShowConnection(bool isConnected) {
    adButton->SetInteractable(isConnected);
    chestNoConnection->SetActive(!isConnected);
}

void ChestOpener::OpenLootBox() {
    // Out of the queue first, so that no save holds both the chest and its contents.
    if (std::erase(GeneralInventory::ChestInventory(), ChestData) == 0) return PopupManager::Instance()->ClosePopup();
    for (const std::string& tag : ChestData->NotificationTags())
        NotificationManager::Instance()->CancelNotification(tag);
    GrantContents();
    if (LootboxObject) LootboxObject->Destroy();
    ListChests();

    if (GeneralInventory::ChestInventory().empty()) return;
    // If the request fails, the device's UTC clock stands in, so the next chest still starts.
    // Neither callback captures this popup, so they can run after it is gone.
    ServiceInfoService::Instance()->GetServerInfo(
        WholeRun(), [](const auto& info) { StartNextChest(info.serverTime); },
        [](const auto& /*error*/) { StartNextChest(DateTime::UtcNow()); });
}

void ChestOpener::OpenShopChest() {
    GrantContents();
    CallAfter(1, &ChestOpener::ListChests);
}

// Rolls each amount once and uses the same number for the balance and for the card, so the two
// agree. The drops are moved out on the last line and must not be read after it.
void ChestOpener::GrantContents() {
    auto drops = RewardManager::Instance()->CalculateRngDrops(ChestData->possibleDrops);
    const int32_t coins = ChestData->RollCoins();
    const int32_t diamonds = ChestData->RollDiamonds();
    UIDataMediator::Instance()->AddCoins(coins);
    UIDataMediator::Instance()->AddDiamonds(diamonds);
    GeneralInventory::SaveInventoryState();
    ChestObject->OpenChest(std::move(drops), coins, diamonds);
}

void ChestOpener::TryUnlockingWithDiamond() {
    // Possession is checked before payment, so no diamonds are spent on a chest that has already
    // left the queue.
    if (!GeneralInventory::HoldsChest(ChestData)) return PopupManager::Instance()->ClosePopup();
    if (UIDataMediator::Instance()->DoDiamondTransaction(diamondAmount)) return UnlockWithDiamond();
    PopupManager::Instance()->ClosePopup();
    UIManager::Instance()->OpenDiamondShop();
}

void ChestOpener::UnlockWithDiamond() {
    // An ad watched just before may have scheduled a close, which would shut the popup during the
    // opening.
    CancelCall(&ChestOpener::ControlIsOpenedChest);
    ChestObject->Initialize(ChestData->grade, false);
    skipButtonsArea->SetActive(true);
    unlockButtonsArea->SetActive(false);
    OpenLootBox();
}

void ChestOpener::OnWatchAdButtonClick() {
    using Managers::AdManager;
    AdManager::Instance()->ShowAdWithActionCallback(OwnedBy(this, [this] { ReduceChestTimer(); }),
                                                    AdManager::Chest_Open, AdManager::AdType::Rewarded);
}

void ChestOpener::ReduceChestTimer() {
    // One ad takes off HoursPerAd: a chest due at 15:00 becomes due at 14:00. This happens even if
    // the popup is no longer running; only the delayed close depends on that.
    ChestData->dateAndTimeOfUnlock = ChestData->dateAndTimeOfUnlock - TimeSpan::FromHours(HoursPerAd);
    if (IsRunning()) CallAfter(1, &ChestOpener::ControlIsOpenedChest);
}

void ChestOpener::ControlIsOpenedChest() { PopupManager::Instance()->ClosePopup(); }

// CallAfter is given a member function, so the free function is wrapped here.
void ChestOpener::ListChests() { RebuildRow(); }

}  // namespace UI::MainScreen::Popups
