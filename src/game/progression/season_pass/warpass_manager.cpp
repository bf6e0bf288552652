/*
 * Loads the season pass ladder on first use, pays out its rewards and records the claims in the
 * game data. Both reward methods pick their track's item, amount and claim id and pass them to
 * Reward, which pays, notes the id and saves. The cards ask for the claimed ids and the pass XP to
 * decide what they show.
 */
#include "game/progression/season_pass/warpass_manager.h"

#include "game/core/game_manager.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_manager.h"
#include "game/economy/items/general_inventory.h"
#include "game/progression/season_pass/war_pass_data.h"
#include "game/progression/season_pass/warpass_user_data.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loot/chest_controller.h"

namespace {

using Game::Inventory::Item;
using Managers::GameManager;
using Managers::SaveManager;

}  // namespace

DEFINE_TYPE(WarpassManager) {
    FIELD(chestController);
    FIELD(MaxXp);
}

// Neither the game data nor its pass record is tested for null, so both must exist before a claim
// is read or made. The result is the live record, so changes to it are part of the next save.
WarpassUserData& WarpassManager::UserData() { return *GameManager::Instance()->gameData->warpassUserData; }

int32_t WarpassManager::GetCurrentWarpassXP() const { return GameManager::Instance()->GetProfileData()->statTotalXp; }

const std::shared_ptr<WarPassData>& WarpassManager::WarPassDataList() {
    LoadAllWarPassObjectives();
    return warPassData;
}

void WarpassManager::LoadAllWarPassObjectives() {
    // The ladder is loaded once and then kept; while the pointer is null, each call tries again.
    if (!warPassData) warPassData = Assets::Load<WarPassData>("ScriptObjects/WarPass/WarpassData");
}

void WarpassManager::RewardFreeItem(const WarpassObjective& reward) {
    const WarpassReward& tracks = reward.warpassReward;
    Reward(tracks.FreeRewardItem, tracks.FreeAmount, tracks.freeID);
}

void WarpassManager::RewardSecondItem(const WarpassObjective& reward) {
    const WarpassReward& tracks = reward.warpassReward;
    Reward(tracks.SecondRewardItem, tracks.SecondAmount, tracks.secondID);
}

// The id is noted after the payment and before the save, so that one save covers both. Claims made
// earlier aren't checked here; that is left to the caller.
void WarpassManager::Reward(const std::shared_ptr<Item>& item, int32_t amount, int32_t claimId) {
    const std::string name = item ? item->itemName : std::string();
    // The item's name picks the kind of payment, and the reward's currency field isn't consulted.
    // A missing item has an empty name and ends up in AddItem, which ignores null.
    if (name == "Coins") {
        AddCoin(amount);
    } else if (name == "Gem") {
        AddGem(amount);
    } else {
        AddItem(item);
    }
    UserData().progressDatas.push_back(claimId);
    SaveWarpassProgress();
}

bool WarpassManager::CheckFreeRewardHasTaken(int32_t id) const {
    return std::ranges::find(UserData().progressDatas, id) != UserData().progressDatas.end();
}

// Claim ids are unique across both tracks, so the same search answers for either.
bool WarpassManager::CheckSecondRewardHasTaken(int32_t id) const { return CheckFreeRewardHasTaken(id); }

void WarpassManager::AddCoin(int32_t amount) {
    UI::MainScreen::Popups::PopupManager::Instance()->OpenCollectAllPopup();
    // The controller is an optional field. Without it the cards are left out, but the coins are
    // still added below.
    if (chestController) chestController->CreateObjCards({}, amount, 0);
    UIDataMediator::Instance()->AddCoins(amount);
}

void WarpassManager::AddGem(int32_t amount) {
    UI::MainScreen::Popups::PopupManager::Instance()->OpenCollectAllPopup();
    // Gems go in the third argument, where AddCoin passes 0.
    if (chestController) chestController->CreateObjCards({}, 0, amount);
    UIDataMediator::Instance()->AddDiamonds(amount);
}

void WarpassManager::AddItem(const std::shared_ptr<Item>& item) {
    if (item) Game::Inventory::GeneralInventory::AddItem(item);
}

void WarpassManager::SaveWarpassProgress() {
    SaveManager::SaveGameData(SaveManager::SaveMode::WithServerTimestamp, true);
}

int32_t WarpassManager::GetCurrentWarpassLevel() const { return UserData().WarpassLevel; }

bool WarpassManager::CheckCanRewardItem(const WarpassObjective& objective) const {
    return GetCurrentWarpassXP() < objective.RequiredXp;
}

void WarpassManager::CheckRewardItem() {
    const int32_t xp = GetCurrentWarpassXP();
    for (const WarpassObjective& step : WarPassDataList()->warpassObjective)
        if (step.RequiredXp <= xp) RewardFreeItem(step);
}

int32_t WarpassManager::AvailableRewardCount() {
    LoadAllWarPassObjectives();
    return 0;
}
