/*
 * Registers the fields of the campaign's types and derives a level's stars, number and beaten
 * state. Stars and beaten state come from the linked save record, while the number comes from
 * LevelProgressManager, which searches the whole catalogue for the id.
 */
#include "game/progression/levels/level.h"

#include "game/progression/levels/level_progress_manager.h"

namespace Game::Levels {

DEFINE_TYPE(LevelSaveData) {
    FIELD(LevelID);
    FIELD(HighestPointsEarned);
    FIELD(PointsEarned);
    FIELD(Status);
    FIELD(WasPlayed);
    FIELD(IsFirstPlay);
    FIELD(IsUniquePlay);
    FIELD(RepeatDifficulty);
    FIELD(RepeatStreak);
    FIELD(TotalPlays);
}

DEFINE_TYPE(Level) {
    FIELD(SceneName).Required();
    FIELD(LevelID);
    FIELD(IsBossLevel);
    FIELD(GoalType);
    FIELD(PrimaryClipCount);
    FIELD(secondaryAmmo);
    FIELD(ExtraPrimaryAmmo);
    FIELD(ExtraPrimaryPrice);
    FIELD(ExtraPrimary);
    FIELD(ExtraSecondary);
    FIELD(ExtraSecondaryAmmo);
    FIELD(SavedData).RunTime();
    FIELD(type);
    FIELD(machineGunLevelSubType);
    FIELD(vehicleSupType);
    FIELD(Star1Min);
    FIELD(Star2Min);
    FIELD(Star3Min);
    FIELD(WorldTopScore);
}

DEFINE_TYPE(Zone) {
    FIELD(ZoneID);
    FIELD(Name);
    FIELD(PointsToUnlock);
    FIELD(Levels);
    FIELD(Status);
}

DEFINE_TYPE(World) {
    FIELD(WorldID);
    FIELD(Name);
    FIELD(Zones);
    FIELD(PointsToUnlock);
    FIELD(Status);
}

DEFINE_TYPE(LevelData) {
    FIELD(lastId);
    FIELD(Worlds).Required();
}

int32_t LevelSaveData::Stars() const {
    // The enum starts at Locked = 0, so OneStar is 2 and gives 1 star, and ThreeStar is 4 and
    // gives 3.
    const bool beaten = Status >= LevelStatus::OneStar && Status <= LevelStatus::ThreeStar;
    return beaten ? static_cast<int32_t>(Status) - 1 : 0;
}

int32_t Level::LevelIndex() const { return LevelProgressManager::Instance()->IDToIndex(LevelID); }

// The index counts from 0 and the label from 1: index 0 reads "MISSION #1".
std::string Level::NumberedShortLevelName() const { return fmt::format("MISSION #{0}", LevelIndex() + 1); }

// A level without a record counts as not beaten.
bool Level::IsLevelBeaten() const { return SavedData && SavedData->Status > LevelSaveData::LevelStatus::NotPlayed; }

int32_t LevelData::HighestId() const {
    // Zones and levels are dereferenced as they are, so the catalogue must hold no null entries.
    int32_t highest = -1;
    for (const World& world : Worlds) {
        for (const auto& zone : world.Zones) {
            for (const auto& level : zone->Levels) highest = std::max(highest, level->LevelID);
        }
    }
    return highest;
}

}  // namespace Game::Levels
