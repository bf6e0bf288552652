/*
 * Holds the campaign as a tree of worlds, zones and levels, next to the record of what the player
 * did on a level. The catalogue describes the levels; progress reaches them through
 * Level::SavedData, and until that link is set a level counts as locked and unbeaten. Zones and
 * levels are held by shared pointers, so lists built from the tree refer to the same objects.
 */
#pragma once

#include "engine/data/asset.h"
#include "game/battle/flow/goals/level_goal_type.h"
#include "game/battle/units/difficulty/difficulties.h"

namespace Game::Levels {

/// The player's progress on one level.
struct LevelSaveData {
    DECLARE_RECORD(LevelSaveData);
    // The order matters: Stars computes with these values, and IsLevelBeaten takes everything
    // above NotPlayed as beaten.
    enum class LevelStatus { Locked, NotPlayed, OneStar, TwoStar, ThreeStar };

    int32_t Stars() const;

    int32_t LevelID = 0;
    // Above zero, the catalogue's searches count the level as finished, whatever Status says.
    int32_t HighestPointsEarned = 0;
    int32_t PointsEarned = 0;
    LevelStatus Status = LevelStatus::Locked;
    bool WasPlayed = false;
    bool IsFirstPlay = true;
    bool IsUniquePlay = true;
    Difficulties RepeatDifficulty = Difficulties::Normal;
    /// Wins in a row count up from zero, losses down.
    int32_t RepeatStreak = 0;
    int32_t TotalPlays = 0;
};

/// One mission of the campaign.
struct Level {
    DECLARE_RECORD(Level);
    enum class LevelType { MachineGun, Sniper, Antiair };
    enum class MachineGunLevelSubType { Ground, AirToAir, AirToGround, Sea };
    enum class VehicleSubType { None, Truck, Plane, Tank, Motorcycle };

    // The bonus counts while its flag is set: 2 rounds with an extra 3 give 5, and 2 again after
    // DeActiveBuff.
    int32_t SecondaryAmmo() const { return secondaryAmmo + (ExtraSecondary ? ExtraSecondaryAmmo : 0); }
    void SetSecondaryAmmo(int32_t rounds) { secondaryAmmo = rounds; }
    int32_t LevelIndex() const;
    std::string NumberedShortLevelName() const;
    bool IsLevelBeaten() const;
    bool IsLocked() const { return !SavedData || SavedData->Status == LevelSaveData::LevelStatus::Locked; }
    // Clears the flags and leaves the extra amounts in place, so a buff can be switched on again.
    void DeActiveBuff() { ExtraPrimary = ExtraSecondary = false; }

    std::string SceneName;
    int32_t LevelID = 0;
    bool IsBossLevel = false;
    LevelGoalType GoalType = LevelGoalType::KillEnemies;
    int32_t PrimaryClipCount = 0;
    int32_t secondaryAmmo = 0;
    int32_t ExtraPrimaryAmmo = 0;
    float ExtraPrimaryPrice = 0;
    bool ExtraPrimary = false;
    bool ExtraSecondary = false;
    int32_t ExtraSecondaryAmmo = 0;
    /// Linked when the progress loads.
    std::shared_ptr<LevelSaveData> SavedData;
    LevelType type = LevelType::MachineGun;
    MachineGunLevelSubType machineGunLevelSubType = MachineGunLevelSubType::Ground;
    VehicleSubType vehicleSupType = VehicleSubType::None;
    int32_t Star1Min = 0;
    int32_t Star2Min = 0;
    int32_t Star3Min = 0;
    int32_t WorldTopScore = 0;
};

using LevelList = std::vector<std::shared_ptr<Level>>;

/// A stretch of the map, with its levels in play order.
struct Zone {
    DECLARE_RECORD(Zone);
    enum class ZoneStatus { Locked, Unlocked };

    int32_t ZoneID = 0;
    std::string Name;
    int32_t PointsToUnlock = 0;
    LevelList Levels;
    ZoneStatus Status = ZoneStatus::Locked;
};

/// A theatre of war.
struct World {
    DECLARE_RECORD(World);
    enum class WorldStatus { Locked, Unlocked };

    // A shallow copy: the zones are shared with the original, so a change to a zone or level shows
    // in both.
    World Clone() const { return *this; }

    int32_t WorldID = 0;
    std::string Name;
    std::vector<std::shared_ptr<Zone>> Zones;
    int32_t PointsToUnlock = 0;
    WorldStatus Status = WorldStatus::Locked;
};

/// The campaign's catalogue.
class LevelData : public Asset {
    DECLARE_TYPE(LevelData, Asset);

public:
    /// -1 for an empty catalogue.
    int32_t HighestId() const;

    int32_t lastId = 0;
    // The order of worlds, then zones, then levels fixes every level's index, so reordering them
    // shifts the indexes while the ids stay.
    std::vector<World> Worlds;
};

}  // namespace Game::Levels
