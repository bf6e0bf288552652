/*
 * Defines the record of one main menu visit and the service that uploads it. The same data struct
 * is wrapped twice, once as the request and once as the reply, so a field added to it appears in
 * both. A caller fills the data, passes it inside a MainMenuAnalyzeCreateInput and may give
 * callbacks for the reply or the error. The using lines put the records and the service in the
 * global namespace, so a file that includes this one sees those names unqualified.
 */
#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::MainMenuAnalyze::Dto {

/// What the player did in one visit to the main menu.
struct MainMenuAnalyzeData {
    DECLARE_RECORD(MainMenuAnalyzeData);

    std::string DeviceOS;
    std::string AppVersion;
    std::string UserSessionNumber;
    std::string MenuSessionNumber;
    // Numbers start at zero and flags at false, so a value that nobody filled in looks the same as
    // a measured zero.
    int32_t TotalStarCount = 0;
    int32_t EnergyCount = 0;
    // Start and end are kept as two amounts, not as a difference: 50 gems at the start and 30 at
    // the end give a net loss of 20, whatever was earned and spent in between.
    int32_t StartingGemCount = 0;
    int32_t StartingCoinCount = 0;
    int32_t EndingGemCount = 0;
    int32_t EndingCoinCount = 0;
    int32_t UpgradeAvailableCount = 0;
    int32_t ArmoryClickCount = 0;
    float ArmorySessionTime = 0;
    float TotalMenuSessionTime = 0;
    bool IsObjectiveCompleted = false;
    int32_t ObjectiveClickCount = 0;
    float ObjectiveSessionTime = 0;
    int32_t RankingClickCount = 0;
    float RankingSessionTime = 0;
    int32_t ShopClickCount = 0;
    float ShopSessionTime = 0;
    bool IsChestReadyForOpened = false;
    int32_t TotalChestCount = 0;
    bool IsEndingChest = false;
    int32_t SkipTutorial = 0;
    int32_t AdLivesRewardEarned = 0;
    int32_t AdLivesRewardWatch = 0;
    int32_t DebuggerOpenedCount = 0;
    int32_t IOSNotificationStatus = 0;
    int32_t NoAdsSkippedAdCount = 0;
    // This counter is spelled Machinegun, the ones for single weapons MachineGun; C++ takes these
    // as different names.
    int32_t ArmoryMachinegun = 0;
    int32_t ArmorySniper = 0;
    int32_t ArmoryAntiAir = 0;
    int32_t ArmoryPowerUps = 0;
    int32_t ArmoryHero = 0;
    int32_t ArmoryMachineGunT1MG42 = 0;
    int32_t ArmoryMachineGunT1VickersMG = 0;
    int32_t ArmoryMachineGunT1MG34 = 0;
    int32_t ArmoryMachineGunT1M2Browning = 0;
    int32_t ArmoryMachineGunT2Type92 = 0;
    int32_t ArmoryMachineGunT2MG08 = 0;
    int32_t ArmoryMachineGunT3MiniGun = 0;
    int32_t ArmorySniperT1Arisaka = 0;
    int32_t ArmorySniperT1Kar98k = 0;
    int32_t ArmorySniperT2MoisinNagant = 0;
    int32_t ArmoryAntiAirT1Bofors = 0;
    int32_t ArmoryPowerUpBombShower = 0;
    int32_t ArmoryPowerUpExplosiveAmmo = 0;
    int32_t ArmoryPowerUpTimeStopper = 0;
    int32_t ShopPacks = 0;
    int32_t ShopPowerUps = 0;
    int32_t ShopHero = 0;
    int32_t ShopChest = 0;
    int32_t ShopDiamonds = 0;
    int32_t ShopCoin = 0;
    int32_t ShopExtras = 0;
    int32_t ShopMostPopular = 0;
    int32_t CollectCount = 0;
    int32_t CollectAll = 0;
    int32_t AppLostFocusCount = 0;
    float AppLostFocusDuration = 0;
    int32_t IsFirstPlayOfLevel = 0;
    int32_t AdArmoryRangeRewardWatch = 0;
    int32_t AdArmoryRangeEarnWatch = 0;
    int32_t NotSharedViaOther = 0;
    int32_t NotSharedViaWhatsapp = 0;
    int32_t NotSharedViaTwitter = 0;
    int32_t NotSharedViaFacebook = 0;
    // SocialShare raises statistics under these same four names and under TotalFriendsInvited.
    // They are plain strings there, so the compiler does not notice a rename made on one side
    // only.
    int32_t SharedViaOther = 0;
    int32_t SharedViaWhatsapp = 0;
    int32_t SharedViaTwitter = 0;
    int32_t SharedViaFacebook = 0;
    int32_t TotalFriendsInvited = 0;
};

/// The record to upload.
struct MainMenuAnalyzeCreateInput {
    DECLARE_RECORD(MainMenuAnalyzeCreateInput);

    MainMenuAnalyzeData data;
};

/// The record as the backend kept it.
struct MainMenuAnalyzeDto {
    DECLARE_RECORD(MainMenuAnalyzeDto);

    MainMenuAnalyzeData data;
};

}  // namespace VeltoHttpService::Velto::MainMenuAnalyze::Dto

using namespace VeltoHttpService::Velto::MainMenuAnalyze::Dto;

namespace VeltoHttpService::Velto::MainMenuAnalyze {

/// Uploads the analysis record of each visit to the main menu.
class MainMenuAnalyzeService : public CleanupSingleton<MainMenuAnalyzeService> {
    DECLARE_TYPE(MainMenuAnalyzeService, ServiceLoggedBehaviour);

public:
    // Only the input must be given. Without callbacks the caller hears neither of success nor of
    // failure, and to pass a callback it must also name an owner.
    void Create(const MainMenuAnalyzeCreateInput& input, Owner owner = WholeRun(),
                OnResult<MainMenuAnalyzeDto> result = {}, OnError err = {});
};

}  // namespace VeltoHttpService::Velto::MainMenuAnalyze

using VeltoHttpService::Velto::MainMenuAnalyze::MainMenuAnalyzeService;
