/*
 * Gathers one record about a visit to the main menu and sends it to the analysis service. Most
 * counts are copied from the statistics through the `Counters` table, the session times combine
 * statistics with the clocks of the menu's states, and the possessions are read from their
 * managers at the moment of sending. Collection events are raised on the way, from counts already
 * in the record. Building the record also writes to the statistics, because the states' times are
 * added there first.
 */
#include "game/core/states/menu_state.h"
#include "game/core/states/page_states.h"
#include "game/economy/lives/lives_manager.h"
#include "game/online/services/main_menu_analyze_service.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/loot/chest_data_mediator.h"
#include "game/ui/loot/chest_manager.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"

namespace States {
namespace {

using Data = MainMenuAnalyzeData;

/// The members of the record that are a statistic as it stands.
constexpr std::pair<int32_t Data::*, std::string_view> Counters[] = {
    {&Data::StartingGemCount, "MainMenuStartingGem"},
    {&Data::StartingCoinCount, "MainMenuStartingCoin"},
    {&Data::UpgradeAvailableCount, "MainMenuUpgradeAvailableItem"},
    {&Data::ArmoryClickCount, "MainMenuArmoryClick"},
    {&Data::ObjectiveClickCount, "MainMenuObjectiveClick"},
    {&Data::RankingClickCount, "MainMenuRankingClick"},
    {&Data::ShopClickCount, "MainMenuShopClick"},
    {&Data::SkipTutorial, "MainMenuSkipTutorial"},
    {&Data::AdLivesRewardEarned, "AdLivesRewardEarned"},
    {&Data::AdLivesRewardWatch, "AdLivesRewardWatch"},
    {&Data::IOSNotificationStatus, "IOSNotificationStatus"},
    {&Data::NoAdsSkippedAdCount, "NoAdsSkipedAdCount"},
    {&Data::ArmoryMachinegun, "ArmoryMachinegun"},
    {&Data::ArmorySniper, "ArmorySniper"},
    {&Data::ArmoryAntiAir, "ArmoryAntiair"},
    {&Data::ArmoryHero, "ArmoryHero"},
    {&Data::ArmoryMachineGunT1MG42, "ArmoryMachinegunT2MG42"},
    {&Data::ArmoryMachineGunT1VickersMG, "ArmoryMachinegunT1VickersMG"},
    {&Data::ArmoryMachineGunT1MG34, "ArmoryMachinegunT1MG34"},
    {&Data::ArmoryMachineGunT1M2Browning, "ArmoryMachinegunT1M2browning"},
    {&Data::ArmoryMachineGunT2Type92, "ArmoryMachinegunT2Type92HMG"},
    {&Data::ArmoryMachineGunT2MG08, "ArmoryMachinegunT2MG08"},
    {&Data::ArmoryMachineGunT3MiniGun, "ArmoryMachinegunT3Minigun"},
    {&Data::ArmorySniperT1Arisaka, "ArmorySniperrifleT1Arisakasniper"},
    {&Data::ArmorySniperT1Kar98k, "ArmorySniperrifleT1Kar98kSniper"},
    {&Data::ArmorySniperT2MoisinNagant, "ArmorySniperrifleT2MosinnagantSniper"},
    {&Data::ArmoryAntiAirT1Bofors, "ArmoryAntiairT1Bofors40mm"},
    {&Data::ArmoryPowerUpBombShower, "ArmoryPowerupsTier2Bombshower"},
    {&Data::ArmoryPowerUpExplosiveAmmo, "ArmoryPowerupsTier3ExplosiveAmmo"},
    {&Data::ArmoryPowerUpTimeStopper, "ArmoryPowerupsTier1Timestopper"},
    {&Data::ShopPacks, "ShopPacks"},
    {&Data::ShopPowerUps, "ShopPowerUps"},
    {&Data::ShopChest, "ShopChests"},
    {&Data::ShopDiamonds, "ShopDiamonds"},
    {&Data::ShopCoin, "ShopCoins"},
    {&Data::ShopExtras, "ShopExtras"},
    {&Data::ShopMostPopular, "ShopMostPopular"},
    {&Data::CollectCount, "MainMenuCollectCount"},
    {&Data::CollectAll, "MainMenuCollectAll"},
    {&Data::AppLostFocusCount, "AppLostFocusCount"},
    {&Data::IsFirstPlayOfLevel, "IsFirstPlayOfLevel"},
    {&Data::AdArmoryRangeRewardWatch, "AdArmoryRangeRewardWatch"},
    {&Data::AdArmoryRangeEarnWatch, "AdArmoryRangeEarnWatch"},
};

int32_t Statistic(std::string_view key) { return Managers::StatisticsManager::Instance()->GetInteger(key); }

/// Adds a state's running total to its statistic, and gives the sum.
float AddSessionTime(Ref<GameplayState> state, std::string_view key) {
    // A scene without this state adds nothing, but the time already in the statistic is still
    // returned. The clock is not reset here, so a second call in the same scene would add the same
    // seconds again. With 40 in the statistic and a clock at 12.3, 13 is added and the result is
    // 53.
    if (state) AddToMenuStatistic(key, state->elapseTimeInt);
    return static_cast<float>(Statistic(key));
}

// Fills the session times in whole seconds, since each state's clock is rounded up before it is
// added.
void FillTimes(Data& data) {
    data.ArmorySessionTime = AddSessionTime(ArmoryState::Instance(), "MainMenuArmorySessionTime");
    data.ObjectiveSessionTime = AddSessionTime(ObjectivesState::Instance(), "MainMenuObjectiveSessionTime");
    data.RankingSessionTime = AddSessionTime(LeaderboardState::Instance(), "MainMenuRankingSessionTime");
    data.ShopSessionTime = AddSessionTime(ShopState::Instance(), "MainMenuShopSessionTime");
    // The four page times must be set before this sum. The menu's own 20 seconds with 30 in the
    // armory, 5 in objectives, 0 in ranking and 10 in the shop make 65.
    data.TotalMenuSessionTime = AddSessionTime(MenuState::Instance(), "MainMenuSessionTime") + data.ArmorySessionTime +
                                data.ObjectiveSessionTime + data.RankingSessionTime + data.ShopSessionTime;
    // Taken as it stands and left out of the total above; `FocusClock` adds to this statistic when
    // focus returns.
    data.AppLostFocusDuration = static_cast<float>(Statistic("AppLostFocusDuration"));
}

// These are the amounts at the time of sending. The starting gems and coins come from the
// statistics instead, so the record holds both ends of the visit.
void FillPossessions(Data& data) {
    data.TotalStarCount = Game::Levels::LevelProgressManager::Instance()->TotalStars();
    data.EnergyCount = Quorvane::Common::TimeBasedLifeSystem::LivesManager::Instance()->Lives();
    data.EndingGemCount = UIDataMediator::Instance()->CurrentDiamonds();
    data.EndingCoinCount = UIDataMediator::Instance()->CurrentCoins();
    data.IsChestReadyForOpened = UI::MainScreen::MainUI::LootBox::ChestManager::IsChestReadyForOpened();
    data.TotalChestCount = Count(UI::Mediator::ChestDataMediator::GetChestData());
    // Follows from the count on the line above, so the order matters: true only when no chest is
    // left.
    data.IsEndingChest = data.TotalChestCount == 0;
}

void ReportCollections(const Data& data) {
    const Ref<Managers::EventManager> events = Managers::EventManager::Instance();
    // The two checks are independent: a `CollectAll` of 1 and a `CollectCount` of 3 raise two
    // events, and a count of 0 raises none.
    if (data.CollectAll > 0) events->InvokeObjectiveCollectionEvent("CollectAll", data.CollectAll);
    if (data.CollectCount > 0) events->InvokeObjectiveCollectionEvent("CollectCount", data.CollectCount);
}

}  // namespace

void SendMainMenuAnalysis(const std::string& menuSessionNumber) {
    // Designated initialisers must follow the order in which the record declares its members.
    // Those not named here are filled by the steps below.
    Data data{.DeviceOS = platform::Device::OperatingSystem(),
              .AppVersion = platform::Preferences::GetString("AppVersion"),
              .UserSessionNumber = platform::Preferences::GetString("UserSessionNumber"),
              .MenuSessionNumber = menuSessionNumber,
              .IsObjectiveCompleted = Statistic("MainMenuObjectiveCompletedCount") > 0};
    // Each entry pairs a member pointer with a statistic's key, so another plain counter needs
    // only an `int32_t` member and a line in the table.
    for (const auto& [member, key] : Counters) data.*member = Statistic(key);
    // Reads `CollectAll` and `CollectCount`, so it has to come after the loop that fills them.
    ReportCollections(data);
    FillTimes(data);
    FillPossessions(data);
    // The callbacks capture nothing from this function and are bound to the whole run, so the
    // answer may arrive after the menu scene has closed. Both only write to the log; a failed send
    // is not repeated here.
    MainMenuAnalyzeService::Instance()->Create(
        {data}, WholeRun(), [](const MainMenuAnalyzeDto& kept) { Log::Info(Dump(Reflect(kept.data)).ToText()); },
        [](const HttpErrorResultDto& failure) {
            Log::Info("MainMenuAnalyze.Create: Error Geldi{}", failure.error.message);
        });
}

}  // namespace States
