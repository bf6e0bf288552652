/*
 * Builds two records from shared managers, stored preferences and per-level statistics, then hands
 * them to the backend services. SendBattle starts from a default record and lets each Fill helper
 * write its own share, after which the Counters table copies in the remaining statistics. It also
 * stores the mission session number in the preferences, where SendAd reads it back, so an ad
 * record sent before the battle record carries whatever number was stored earlier. The managers
 * must still hold the battle's values when these functions run.
 */
#include "game/battle/flow/result/battle_records.h"

#include "engine/data/json.h"
#include "game/battle/flow/battle_scene.h"
#include "game/battle/flow/combat_state.h"
#include "game/battle/player/weapons/weapon.h"
#include "game/battle/player/weapons/weapon_manager.h"
#include "game/battle/player/weapons/weapon_stat_template.h"
#include "game/battle/units/difficulty/static_difficulty_manager.h"
#include "game/core/settings/common_settings.h"
#include "game/core/settings/run_time_data.h"
#include "game/online/http/backend_json.h"
#include "game/online/services/add_analyze_service.h"
#include "game/online/services/in_game_analyze_service.h"
#include "game/progression/ranks/xp_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"

namespace BattleRecords {
namespace {

namespace Preferences = platform::Preferences;
using Data = InGameAnalyzeData;
using Status = UI::CombatOverState::Status;

// Pairs a record field with the statistic that fills it, so a new counter needs just a row here to
// be sent. The key's ending matters too: LogLoadout picks its rows by the suffix PurchasedCount.
constexpr std::pair<int32_t Data::*, const char*> Counters[] = {
    {&Data::NoPowerUpUseOne, "LevelTimeStopperUsedCount"},
    {&Data::NoPowerUpUseTwo, "LevelExplosiveAmmoUsedCount"},
    {&Data::NoPowerUpUseThree, "LevelBombShowerUsedCount"},
    {&Data::NoPurchasedUpUseOne, "LevelTimeStopperPurchasedCount"},
    {&Data::NoPurchasedUpUseTwo, "LevelExplosiveAmmoPurchasedCount"},
    {&Data::NoPurchasedUpUseThree, "LevelBombShowerPurchasedCount"},
    {&Data::NoRewardedUpUseOne, "LevelTimeStopperRewardedCount"},
    {&Data::NoRewardedUpUseTwo, "LevelExplosiveAmmoRewardedCount"},
    {&Data::NoRewardedUpUseThree, "LevelBombShowerRewardedCount"},
    {&Data::PowerUpOneStartingInventory, "LevelStartingTimeStopperCount"},
    {&Data::PowerUpTwoStartingInventory, "LevelStartingExplosiveAmmoCount"},
    {&Data::PowerUpThreeStartingInventory, "LevelStartingBombShowerCount"},
    {&Data::WeaponOverheatCount, "LevelOverheatCount"},
    {&Data::ManuelReloadCount, "LevelManuelReloadCount"},
    {&Data::AutoReloadCount, "LevelAutoReloadCount"},
    {&Data::ZoomOpenedCount, "LevelZoomOpenedCount"},
    {&Data::SkipTutorial, "SkipTutorial"},
    {&Data::SkipCutScene, "SkipCutScene"},
    {&Data::PauseCount, "LevelPauseCount"},
    {&Data::SecondaryAmmoSpent, "SecondaryAmmoSpent"},
    {&Data::SecondaryAmmoInventory, "SecondaryAmmoInventory"},
    {&Data::SecondaryAmmoEnergy, "TotalSecondaryWeaponEnergy"},
};

/// In the order of the result screen's rows.
constexpr std::array XpResults{&Data::EnemyKillXP,   &Data::HeadshotXP,    &Data::GroupKillXP,
                               &Data::AccuracyBonus, &Data::PowerUpUsedXP, &Data::AlliedLeftXP};

int32_t Statistic(std::string_view key) { return Managers::StatisticsManager::Instance()->GetInteger(key); }

// With no primary weapon the name and level keep the record's defaults, and the caller still goes
// on to log or send them.
void FillWeapon(Data& data) {
    const auto weapon = Player::WeaponSystem::WeaponManager::Instance()->PrimaryWeaponInstance;
    if (!weapon) return;
    data.WeaponName = weapon->weaponName;
    // The stored upgrade level counts from zero and the record from one, so a stored 0 is sent as
    // 1.
    data.WeaponLevel = static_cast<int32_t>(weapon->UsedWeaponStatTemplate->WeaponUpgradeLevel) + 1;
}

void FillSession(Data& data) {
    data.DeviceOS = platform::Device::OperatingSystem();
    data.AppVersion = Preferences::GetString("AppVersion");
    data.UserSessionNumber = Preferences::GetString("UserSessionNumber");
    data.MissionSessionNumber = RunTimeDataManager::RTDInstance().currentCombatSessionGuid;
    data.LevelName = Scenes::ActiveName();
    data.IsDifficultySetAtStart = StaticDifficultyManager::Instance()->CurrentDifficulty()->AssetName();
    data.IsUniquePlay = BattleScene::CurrentLevel()->SavedData->IsUniquePlay;
    data.SessionTime = static_cast<float>(States::CombatState::Instance()->elapseTimeInt);
    data.IsRewardAdWatch = true;
    data.DebuggerOpenedCount = Preferences::GetInt("LevelDebuggerOpenedCount");
    data.SensitivityLastValue = CommonSettingsManager::CommonSettingsInstance().Sensitivity;
}

// The flags overlap, and some statuses are neither a success nor a failure. Surrender sets
// IsCompleted and IsSurrender but not IsSuccess or IsFail, and AllEnemyDied sets IsCompleted alone
// among the status flags.
void FillOutcome(Data& data, Status status) {
    data.IsUnCompleted = status == Status::UnCompleted;
    data.IsCompleted = !data.IsUnCompleted;
    data.IsSurrender = status == Status::Surrender;
    data.IsSuccess = status == Status::StateClear;
    data.IsFail = status == Status::PlayerDied || status == Status::AmmoFinished || status == Status::EnemyInvaded;
    data.IsLastManStandingStart = Statistic("LevelIsLastManStandingStart") != 0;
}

// XpManager must have worked out the battle's XP before this runs, since it copies the present
// rows and total.
void FillXp(Data& data) {
    const auto xp = Managers::XpManager::Instance();
    const auto& rows = xp->GetXpPairGroup();
    data.TotalXP = xp->TotalXp;
    // Rows are matched to fields by position, so a reordered XP list would fill the wrong fields.
    // The smaller size bounds the loop: with 4 rows the last two fields keep their defaults, and
    // rows past the sixth are ignored.
    for (size_t row = 0; row < std::min(rows.size(), XpResults.size()); ++row) {
        data.*XpResults[row] = rows[row].ResultValue;
        // The accuracy row carries two values, its bonus in ResultValue and the accuracy itself in
        // Count.
        if (XpResults[row] == &Data::AccuracyBonus) data.Accuracy = rows[row].Count;
    }
}

template <class Record>
std::string AsText(const Record& record) {
    return WriteJson(BackendJson::From(record));
}

// The lambda keeps the bare pointer, not a copy of the text, so pass a string literal or another
// string that outlives the request.
VeltoHttpService::OnError LogFailureOf(const char* call) {
    return [call](const HttpErrorResultDto& failure) {
        Log::Info("{}: Erorr Geldi", call);
        Log::Info("{}", failure.error.message);
    };
}

}  // namespace

// The record here is scratch space for FillWeapon and is not sent.
void LogLoadout() {
    Data data;
    FillWeapon(data);
    Log::Info("{} {}", data.WeaponName, data.WeaponLevel);
    for (const auto& [field, key] : Counters) {
        if (std::string_view(key).ends_with("PurchasedCount")) Log::Info("Key: {} {}", key, Statistic(key));
    }
}

void SendBattle(Status status) {
    LogLoadout();
    Data data;
    FillSession(data);
    FillWeapon(data);
    FillOutcome(data, status);
    FillXp(data);
    for (const auto& [field, key] : Counters) data.*field = Statistic(key);
    Preferences::SetString("MissionSessionNumber", data.MissionSessionNumber);
    Log::Info("IGA: {}", data.MissionSessionNumber);
    InGameAnalyzeService::Instance()->Create(
        {data}, WholeRun(), [](const InGameAnalyzeDto& kept) { Log::Info("InGameAnalyze:{}", AsText(kept.data)); },
        LogFailureOf("InGameAnalyze.Create"));
}

void SendAd(const std::string& type) {
    // The ad counts as watched when LevelRewardCount is above zero, whatever type is passed.
    const AdAnalyzeCreateInput input{.type = type,
                                     .userSessionNumber = Preferences::GetString("UserSessionNumber"),
                                     .menuSessionNumber = Preferences::GetString("MissionSessionNumber"),
                                     .isWatch = Statistic("LevelRewardCount") > 0};
    AddAnalyzeService::Instance()->Create(
        input, WholeRun(), [](const AdAnalyzeDto& kept) { Log::Info("AdAnalyze:{}", AsText(kept)); },
        LogFailureOf("AdAnalyze.Create"));
}

}  // namespace BattleRecords
