/*
 * Uploads one record of what the player did in the main menu to the data host. The caller fills
 * the data record and wraps it in the create input; Create posts it and gives the reply to the
 * caller's callback. The figures are passed on as they are, with no totals or checks made here.
 */
#include "game/online/services/main_menu_analyze_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::MainMenuAnalyze::Dto {

DEFINE_TYPE(MainMenuAnalyzeData) {
    FIELD(DeviceOS);
    FIELD(AppVersion);
    FIELD(UserSessionNumber);
    FIELD(MenuSessionNumber);
    FIELD(TotalStarCount);
    FIELD(EnergyCount);
    // Start and end balances are sent in place of a difference. Going from 50 gems to 30 shows a
    // net loss of 20, but not whether the player also gained some on the way.
    FIELD(StartingGemCount);
    FIELD(StartingCoinCount);
    FIELD(EndingGemCount);
    FIELD(EndingCoinCount);
    FIELD(UpgradeAvailableCount);
    FIELD(ArmoryClickCount);
    FIELD(ArmorySessionTime);
    FIELD(TotalMenuSessionTime);
    FIELD(IsObjectiveCompleted);
    FIELD(ObjectiveClickCount);
    FIELD(ObjectiveSessionTime);
    FIELD(RankingClickCount);
    FIELD(RankingSessionTime);
    FIELD(ShopClickCount);
    FIELD(ShopSessionTime);
    FIELD(IsChestReadyForOpened);
    FIELD(TotalChestCount);
    FIELD(IsEndingChest);
    FIELD(SkipTutorial);
    FIELD(AdLivesRewardEarned);
    FIELD(AdLivesRewardWatch);
    FIELD(DebuggerOpenedCount);
    FIELD(IOSNotificationStatus);
    FIELD(NoAdsSkippedAdCount);
    FIELD(ArmoryMachinegun);
    FIELD(ArmorySniper);
    FIELD(ArmoryAntiAir);
    FIELD(ArmoryPowerUps);
    FIELD(ArmoryHero);
    // From here the armory members name single weapons and power-ups, where the ones above name
    // whole categories. A new weapon therefore needs its own member.
    FIELD(ArmoryMachineGunT1MG42);
    FIELD(ArmoryMachineGunT1VickersMG);
    FIELD(ArmoryMachineGunT1MG34);
    FIELD(ArmoryMachineGunT1M2Browning);
    FIELD(ArmoryMachineGunT2Type92);
    FIELD(ArmoryMachineGunT2MG08);
    FIELD(ArmoryMachineGunT3MiniGun);
    FIELD(ArmorySniperT1Arisaka);
    FIELD(ArmorySniperT1Kar98k);
    FIELD(ArmorySniperT2MoisinNagant);
    FIELD(ArmoryAntiAirT1Bofors);
    FIELD(ArmoryPowerUpBombShower);
    FIELD(ArmoryPowerUpExplosiveAmmo);
    FIELD(ArmoryPowerUpTimeStopper);
    FIELD(ShopPacks);
    FIELD(ShopPowerUps);
    FIELD(ShopHero);
    FIELD(ShopChest);
    FIELD(ShopDiamonds);
    FIELD(ShopCoin);
    FIELD(ShopExtras);
    FIELD(ShopMostPopular);
    FIELD(CollectCount);
    FIELD(CollectAll);
    FIELD(AppLostFocusCount);
    FIELD(AppLostFocusDuration);
    FIELD(IsFirstPlayOfLevel);
    FIELD(AdArmoryRangeRewardWatch);
    FIELD(AdArmoryRangeEarnWatch);
    // Each sharing channel has a pair of members, one for not shared and one for shared, so a new
    // channel needs both.
    FIELD(NotSharedViaOther);
    FIELD(NotSharedViaWhatsapp);
    FIELD(NotSharedViaTwitter);
    FIELD(NotSharedViaFacebook);
    FIELD(SharedViaOther);
    FIELD(SharedViaWhatsapp);
    FIELD(SharedViaTwitter);
    FIELD(SharedViaFacebook);
    FIELD(TotalFriendsInvited);
}

// Input and reply both hold the statistics under data, so a new statistic leaves the wrappers
// alone.
DEFINE_TYPE(MainMenuAnalyzeCreateInput) { FIELD(data); }

DEFINE_TYPE(MainMenuAnalyzeDto) { FIELD(data); }

}  // namespace VeltoHttpService::Velto::MainMenuAnalyze::Dto

namespace VeltoHttpService::Velto::MainMenuAnalyze {

DEFINE_TYPE(MainMenuAnalyzeService) {}

// Every call sends a new POST, so the caller decides when a menu session is complete and has to
// avoid sending it twice.
void MainMenuAnalyzeService::Create(const MainMenuAnalyzeCreateInput& input, Owner owner,
                                    OnResult<MainMenuAnalyzeDto> result, OnError err) {
    constexpr Route route{Method::Post, DataHost, "api/services/app/MainMenuAnalyzeClient/Create"};
    route.Call(*this, input, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::MainMenuAnalyze
