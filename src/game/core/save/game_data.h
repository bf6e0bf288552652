#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/json_date_time.h"

class ArmoryNotificationRegistry;
class ProgressDifficultySaveData;
class RankedSaveData;
class WarpassUserData;
namespace Game::Inventory {
class GeneralInventorySaveData;
}
namespace Game::Levels {
class LevelProgressManager;
}
namespace Game::Objectives {
class ObjectiveManagerSaveData;
}
namespace Managers {
struct StatisticsManagerSaveData;
}
namespace Player::WeaponSystem {
class WeaponUnlockUpgradeState;
}
namespace Quorvane::Common::TimeBasedLifeSystem::DataPersistance {
class LivesManagerData;
}
namespace UI::MainScreen::Armory {
class Loadout;
}

/// The wallet and the name in the menu's header.
struct TopBarData {
    DECLARE_RECORD(TopBarData);

    std::string playerName;
    std::string avatar;
    int32_t level = 0;
    int32_t lives = 0;
    int32_t energyRefillTime = 0;
    int32_t diamonds = 0;
    int32_t coins = 0;
};

/// The figures of the player's profile.
struct ProfileData {
    DECLARE_RECORD(ProfileData);

    std::string playerName;
    std::string userId;
    int32_t level = 0;
    int32_t xpToNextLevel = 0;
    int32_t statTotalXp = 0;
    int32_t statTotalStars = 0;
    int32_t statTotalBossKills = 0;
    int32_t statTotalKills = 0;
    int32_t statTotalInfantryKills = 0;
    int32_t statTotalVehicleKills = 0;
    int32_t statTotalPlays = 0;
    int32_t statTotalWins = 0;
    int32_t statTotalLosses = 0;
};

/// A leaderboard row, which only keeps its place in the save file.
struct PlayerData {
    DECLARE_RECORD(PlayerData);

    int32_t RankNumber = 0;
    std::string PlayerName;
    int32_t Score = 0;
    int32_t RankBadge = 0;
};

/// A hero entry, which only keeps its place in the save file.
struct HeroData {
    DECLARE_RECORD(HeroData);

    int32_t id = 0;
    std::string heroName;
    int32_t starLevel = 0;
    float reloadSpeed = 0;
    float health = 0;
    float ammoClipSize = 0;
    float energy = 0;
    bool chosen = false;
    bool locked = false;
};

namespace UI::DataTypes {

/// What the player chose on the settings screen.
struct SettingsData {
    DECLARE_RECORD(SettingsData);

    float soundValue = 0.85f;
    float musicValue = 0.55f;
    float sensitivityValue = 1.303f;
    bool vibration = true;
    bool notification = false;
    bool mainScene2d = false;
    bool mainScene3d = false;
};

/// The player's graphics settings.
struct GraphicsData {
    DECLARE_RECORD(GraphicsData);

    /// 1 switches post-processing off.
    int32_t Quality = 1;
    /// The frame-rate cap, in steps of 30.
    int32_t FPS = 1;
    bool DepthOfField = true;
};

}  // namespace UI::DataTypes

namespace UI {

/// The root save record: the whole saved game apart from the small Saveable records.
struct GameData {
    DECLARE_RECORD(GameData);

    /// Nothing is saved while this is false.
    bool isLoadedData = false;
    Utilities::JsonDateTime lastSaveTime;
    std::vector<PlayerData> leaderBoardData;
    std::shared_ptr<TopBarData> topBarData;
    std::shared_ptr<ProfileData> profileData;
    std::vector<HeroData> heroData;
    std::string currentMainScene;
    std::shared_ptr<DataTypes::SettingsData> SettingsData;
    std::shared_ptr<DataTypes::GraphicsData> graphicsData;
    float soundValue = 0.85f;
    float musicValue = 0.55f;
    bool vibration = true;
    bool notification = false;
    int32_t chosenHeroId = 0;
    /// Present only in the cloud copy, like `statisticsSaveData` and `livesData`.
    std::shared_ptr<Game::Objectives::ObjectiveManagerSaveData> objectiveSaveData;
    std::shared_ptr<Managers::StatisticsManagerSaveData> statisticsSaveData;
    std::shared_ptr<Game::Levels::LevelProgressManager> levelSaveData;
    std::shared_ptr<RankedSaveData> rankedSaveData;
    std::shared_ptr<Game::Inventory::GeneralInventorySaveData> generalInventory;
    std::vector<int32_t> unlockedHeroes;
    std::vector<int32_t> boughtHeroes;
    std::vector<std::shared_ptr<Player::WeaponSystem::WeaponUnlockUpgradeState>> weaponUnlockUpgradeStates;
    std::vector<std::shared_ptr<MainScreen::Armory::Loadout>> loadouts;
    int32_t chosenSecondaryWeapon = 0;
    std::shared_ptr<ProgressDifficultySaveData> progressDifficultySaveData;
    std::vector<std::shared_ptr<ArmoryNotificationRegistry>> armoryNotificationRegistries;
    bool sidePanelChangeClicked = false;
    std::shared_ptr<WarpassUserData> warpassUserData;
    std::shared_ptr<Quorvane::Common::TimeBasedLifeSystem::DataPersistance::LivesManagerData> livesData;
};

}  // namespace UI
