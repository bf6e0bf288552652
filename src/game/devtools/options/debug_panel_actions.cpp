/*
 * Carries out the debug panel's actions, mostly by handing them to the game's own managers. The
 * battle actions go through Battle(), which looks for a running battle and leaves them without
 * effect where there is none. Level statuses and chests each have one shared helper behind several
 * buttons. Actions that change progress seen from the main scene load that scene last, so it
 * starts from the new state.
 */
#include "engine/scene/scenes.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/flow/power_up_bar/power_up_button_manager.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/core/audio/vibration_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/settings/device_manager.h"
#include "game/devtools/options/debug_panel_options.h"
#include "game/economy/ads/ad_manager.h"
#include "game/economy/items/chest.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item_helper.h"
#include "game/economy/rewards/daily_reward.h"
#include "game/economy/rewards/reward_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/online/http/http_utils.h"
#include "game/online/notifications/notification_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/objectives/objective_manager.h"
#include "game/progression/ranks/xp_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loadout/loadout.h"
#include "game/ui/loot/chest_manager.h"
#include "game/ui/loot/lootbox_controller.h"
#include "platform/services/desktop.h"
#include "platform/services/haptics.h"

using Game::Inventory::GeneralInventory;
using Game::Inventory::Item;
using Game::Levels::LevelProgressManager;
using Game::Levels::LevelSaveData;
using Managers::AdManager;
using Managers::GameManager;
using Managers::LevelManager;
using Managers::SaveManager;
using Player::WeaponSystem::WeaponItemSystem::WeaponItem;

namespace {

// Shared by sending and cancelling, so that the cancel names the same notification as the send.
constexpr std::string_view TestNotificationTag = "test_0";
constexpr std::string_view StarterWeaponPath = "ScriptObjects/Weapon/M2Browning";
constexpr std::string_view PowerUpFolder = "ScriptObjects/Items/PowerUps";
constexpr int32_t PowerUpsGiven = 10;
constexpr int32_t CoinsGiven = 100000;
constexpr int32_t DiamondsGiven = 1000;
constexpr int32_t XpGiven = 100000;
// The wait between registering a chest and listing the slots again, in real seconds.
constexpr double ChestRefreshSeconds = 1;

/// The battle's own manager, without making one where there is no battle.
Ref<LevelManager> Battle() {
    // Callers test the Ref and do nothing when it is empty, so the log line below is the one sign
    // that a battle button had no battle to act on.
    if (const Ref<LevelManager> battle = Scenes::Find<LevelManager>()) return battle;
    Log::Info("There is no battle to end here");
    return {};
}

}  // namespace

void DebugPanelOptions::PlayHaptic() { VibrationManager::Instance()->HapticMedium(); }
// This and the next three call the platform directly, while PlayHaptic above goes through
// VibrationManager.
void DebugPanelOptions::PlayVibrate() { platform::Haptics::Play(platform::Haptics::Pattern::Vibration); }
void DebugPanelOptions::PlayVibratePeek() { platform::Haptics::Play(platform::Haptics::Pattern::Peek); }
void DebugPanelOptions::PlayVibrateNope() { platform::Haptics::Play(platform::Haptics::Pattern::Nope); }
void DebugPanelOptions::PlayVibratePop() { platform::Haptics::Play(platform::Haptics::Pattern::Pop); }

void DebugPanelOptions::Save() { SaveManager::SaveGameData(SaveManager::SaveMode::Instant); }
void DebugPanelOptions::Crash() { platform::CrashReports::ForceCrash(crashMode); }

// Merely sets a flag on the lootbox controller of the running scene; without a controller it does
// nothing.
void DebugPanelOptions::WeaponCardCrash() {
    if (const auto lootbox = Scenes::Find<UI::Loot::LootboxController>()) lootbox->EnableArmoryCrash = true;
}

void DebugPanelOptions::ChangeMaxFps30() { DeviceManager::SetMaxFramerate(30); }
void DebugPanelOptions::ChangeMaxFps60() { DeviceManager::SetMaxFramerate(60); }

// Changes the progress fields alone: no save is requested and no scene is loaded here, unlike
// SetTutorialCompleted.
void DebugPanelOptions::ResetTutorial() {
    LevelProgressManager& progress = *LevelProgressManager::Instance();
    progress.beachTutorialCompleted = false;
    progress.bridgeTutorialCompleted = false;
    progress.tutorialPart1Completed = 0;
    progress.tutorialPart2Completed = 0;
}

void DebugPanelOptions::SetTutorialCompleted() {
    GameManager::Instance()->SaveGameData();
    LevelProgressManager& progress = *LevelProgressManager::Instance();
    progress.beachTutorialCompleted = true;
    progress.bridgeTutorialCompleted = true;
    progress.tutorialPart1Completed = 1;
    progress.tutorialPart2Completed = 1;
    // The weapon is dereferenced straight away, so the asset must exist at this path.
    const auto weapon = Assets::Load<WeaponItem>(StarterWeaponPath);
    Game::Cards::UnlockManager::Instance()->UnlockAndBuyWeapon(*weapon);
    // Fills the machine-gun loadout with the weapon just unlocked, so the weapon's type has to
    // match that slot.
    UI::MainScreen::Armory::Loadout::GetLoadout(WeaponItem::WeaponType::MachineGun)->ChosenWeaponID = weapon->id;
    // Comes last, so the main scene starts with the tutorial flags and the chosen weapon already
    // in place.
    GameManager::Instance()->LoadScene(GameManager::MainSceneName());
}

void DebugPanelOptions::SendNotification() {
    NotificationManager::Instance()->SendNotification(std::string(TestNotificationTag));
}
void DebugPanelOptions::CancelNotification() {
    NotificationManager::Instance()->CancelNotification(std::string(TestNotificationTag));
}

void DebugPanelOptions::CompleteAllDailyMissions() {
    Game::Objectives::ObjectiveManager::Instance()->TestCompleteAllDailyObjectives();
}
void DebugPanelOptions::CompleteRandomObjectives() {
    Game::Objectives::ObjectiveManager::Instance()->DebugCompleteAllObjectives();
}

// Raises the stored count first and then claims the reward for the new count: with 2 received, the
// count becomes 3 and ReceiveReward gets 3. Swapping the two steps would claim reward 2 again.
void DebugPanelOptions::GainNextDaily() {
    constexpr std::string_view Key = "WeeklyLoginRewardsReceived";
    const Ref<Managers::StatisticsManager> statistics = Managers::StatisticsManager::Instance();
    statistics->SetInteger(Key, statistics->GetInteger(Key) + 1);
    Game::Objectives::ObjectiveManager::Instance()->DailyRewards()->ReceiveReward(statistics->GetInteger(Key));
}

// Takes the status as a plain number and casts it back, so callers must pass the value of a
// LevelStatus enumerator.
void DebugPanelOptions::SetEveryLevelStatus(int32_t status) {
    for (const auto& level : LevelProgressManager::Instance()->AllLevels()) {
        // Levels without saved data are passed over and keep the state they have.
        if (level->SavedData) level->SavedData->Status = static_cast<LevelSaveData::LevelStatus>(status);
    }
    GameManager::Instance()->LoadScene(GameManager::MainSceneName());
}
// Overwrites levels already played too, so their earned stars give way to NotPlayed.
void DebugPanelOptions::UnlockAllLevels() {
    SetEveryLevelStatus(static_cast<int32_t>(LevelSaveData::LevelStatus::NotPlayed));
}
void DebugPanelOptions::ThreeStarsEveryLevel() {
    SetEveryLevelStatus(static_cast<int32_t>(LevelSaveData::LevelStatus::ThreeStar));
}

void DebugPanelOptions::OpenLevel() { Scenes::Load(chosenLevelId); }

void DebugPanelOptions::GainEnergy() { UIDataMediator::Instance()->AddLive(); }
void DebugPanelOptions::GainCoins() { UIDataMediator::Instance()->AddCoins(CoinsGiven); }
void DebugPanelOptions::GainDiamonds() { UIDataMediator::Instance()->AddDiamonds(DiamondsGiven); }

void DebugPanelOptions::GainPowerUps() {
    // Looked up once before the loops; outside a scene with a power-up bar it is empty, and the
    // items are still added.
    const Ref<PowerUpButtonManager> bar = Scenes::Find<PowerUpButtonManager>();
    for (const auto& powerUp : Assets::LoadAll<Item>(PowerUpFolder)) {
        // Items go in one at a time, each followed by a save and a refresh of the bar: three
        // power-up assets mean 30 additions and 30 saves.
        for (int32_t given = 0; given < PowerUpsGiven; ++given) {
            GeneralInventory::AddItem(powerUp);
            GeneralInventory::SaveInventoryState();
            if (bar) bar->UpdatePowerupButtons();
        }
    }
}

void DebugPanelOptions::GainXp1M() { Managers::XpManager::Instance()->TestAddXpGained(XpGiven); }

// This and the next two call the battle's handlers directly, without first completing goals,
// hurting the player or spending ammunition.
void DebugPanelOptions::WinLevel() {
    if (const auto battle = Battle()) battle->OnAllGoalsCompletedPauseMenu();
}
void DebugPanelOptions::KillPlayer() {
    if (const auto battle = Battle()) battle->OnPlayerDied();
}
void DebugPanelOptions::DepleteAmmo() {
    if (const auto battle = Battle()) battle->OnAmmoFinished();
}

// Gives the first chest of the grade. With no chest of that grade it returns before the refresh
// timer is started.
void DebugPanelOptions::GiveChest(int32_t grade) {
    const auto chests = Game::Inventory::ItemHelper::GetChests(static_cast<Item::ItemGrade>(grade));
    if (chests.empty()) return;
    // GetChests hands out a base type, so the cast picks out real chests; anything else is not
    // registered, though the list is still refreshed.
    if (const auto chest = std::dynamic_pointer_cast<Game::Rewards::Chest>(chests.front()))
        Game::Rewards::RewardManager::Instance()->RegisterChest(*chest);
    RefreshChestList();
}
// The three buttons map to tiers 1, 2 and 3 of the item grades.
void DebugPanelOptions::GiveCommonChest() { GiveChest(static_cast<int32_t>(Item::ItemGrade::Tier1)); }
void DebugPanelOptions::GiveRareChest() { GiveChest(static_cast<int32_t>(Item::ItemGrade::Tier2)); }
void DebugPanelOptions::GiveEpicChest() { GiveChest(static_cast<int32_t>(Item::ItemGrade::Tier3)); }

void DebugPanelOptions::RefreshChestList() {
    // Real time, so that a frozen game still shows the chest.
    StartTimer(WholeRun(), ChestRefreshSeconds, [] {
        if (const auto slots = UI::MainScreen::MainUI::LootBox::ChestManager::Instance()) slots->ListChests();
    });
}

void DebugPanelOptions::FreezeTime() { Time::SetScale(0); }
// Sets the normal speed of 1, not whatever scale was in force before the freeze.
void DebugPanelOptions::UnfreezeTime() { Time::SetScale(1); }
void DebugPanelOptions::GiveWeaponCards() { Game::Inventory::ItemHelper::TestGiveTonsOfWeaponCards(); }

void DebugPanelOptions::CopyToken() { platform::Desktop::SetClipboard(VeltoHttpService::HttpUtils::GetToken()); }

// An empty host skips the form check and is handed on as it stands; any other text must pass
// IsWellFormedBaseAddress, or the current address stays.
void DebugPanelOptions::ChangeApiHost() {
    using VeltoHttpService::HttpUtils;
    if (!hostUrl.empty() && !IsWellFormedBaseAddress(hostUrl)) {
        // The token goes to whatever address is set, so only a plain base address may take its place.
        Log::Warning("Refused a base address that is not of the form https://host[:port][/path]");
    } else {
        HttpUtils::SetBASE_URL(hostUrl);
    }
    // Logged on both paths and read back from HttpUtils, so after a refusal it shows the address
    // still in force.
    Log::Info("Base Url: {}", HttpUtils::BASE_URL());
}

// The first argument is left empty in all three ad actions, so the panel supplies no action of its
// own. This one and IntAd share a placement and differ in the ad type.
void DebugPanelOptions::RewardedIntAd() {
    AdManager::Instance()->ShowAdWithActionCallback({}, AdManager::New_3Levels,
                                                    AdManager::AdType::RewardedInterstitial);
}
void DebugPanelOptions::IntAd() {
    AdManager::Instance()->ShowAdWithActionCallback({}, AdManager::New_3Levels, AdManager::AdType::Interstitial);
}
void DebugPanelOptions::RewardedAd() {
    AdManager::Instance()->ShowAdWithActionCallback({}, AdManager::Double_Coin, AdManager::AdType::Rewarded);
}
