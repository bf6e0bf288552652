// The half of LevelProgressManager that looks levels up and changes nothing.
#include "game/core/extensions.h"
#include "game/core/settings/cached_data.h"
#include "game/progression/levels/level_progress_manager.h"

namespace Game::Levels {
namespace {

// Missions 0 to 11 make stage 0, and mission 12 opens stage 1.
constexpr int32_t LevelsPerStage = 12;

PerRun<std::shared_ptr<LevelData>> catalogue;

// The earliest match wins, and the caller gets the catalogue's own object, not a copy. The list
// must hold no null, as each tested entry is dereferenced.
template <class Test>
std::shared_ptr<Level> FirstThat(const LevelList& levels, Test test) {
    const auto found = std::find_if(levels.begin(), levels.end(), [&](const auto& level) { return test(*level); });
    return found == levels.end() ? nullptr : *found;
}

/// Searches from `first` to `last`, both included.
std::optional<int32_t> IndexBetween(const LevelList& levels, int32_t first, int32_t last, bool (*test)(const Level&)) {
    // A negative start is raised to 0 and the end is cut at the list's size, so a range that
    // begins past the last level finds nothing instead of reading outside the list.
    for (int32_t index = std::max(first, 0); index <= last && index < Count(levels); ++index) {
        if (test(*levels[index])) return index;
    }
    return std::nullopt;
}

int32_t FoundOr(std::optional<int32_t> index, int32_t fallback, std::string_view complaint) {
    if (!index) Log::Info(complaint);
    return index.value_or(fallback);
}

bool IsBoss(const Level& level) { return level.IsBossLevel; }
// Goes by points, not by Status, unlike IsLevelBeaten; a level without a record is unfinished.
bool IsUnfinished(const Level& level) { return !level.SavedData || level.SavedData->HighestPointsEarned <= 0; }

bool HoldsLevel(const Zone& zone, int32_t levelId) {
    return FirstThat(zone.Levels, [&](const Level& level) { return level.LevelID == levelId; }) != nullptr;
}

}  // namespace

const std::vector<World>& LevelProgressManager::Worlds() {
    // Loaded on first use and then kept. A failed load throws here, so callers get a usable list
    // or an exception.
    if (!*catalogue) catalogue = Assets::Load<LevelData>("ScriptObjects/Levels/LevelData");
    if (!*catalogue) throw std::runtime_error("The level catalogue is missing");
    return (*catalogue)->Worlds;
}

const std::vector<std::shared_ptr<Zone>>& LevelProgressManager::AllZones() const {
    auto& zones = CachedDataManager::CDInstance().AllZones;
    // An empty cache means not built yet. The cached list holds the catalogue's own zones, so a
    // change to a zone needs no rebuild, but a change to the set of zones does.
    if (zones.empty()) {
        for (const World& world : Worlds()) zones.insert(zones.end(), world.Zones.begin(), world.Zones.end());
    }
    return zones;
}

const LevelList& LevelProgressManager::AllLevels() const {
    LevelList& levels = CachedDataManager::CDInstance().AllLevels;
    // Joins the zones' lists in catalogue order; a position in the result is the level index used
    // everywhere else.
    if (levels.empty()) {
        for (const auto& zone : AllZones()) levels.insert(levels.end(), zone->Levels.begin(), zone->Levels.end());
    }
    return levels;
}

const LevelList& LevelProgressManager::AllBossLevels() const {
    LevelList& bosses = CachedDataManager::CDInstance().AllBossLevels;
    // Keeps the order of AllLevels, which the searches for the next and the previous boss rely on.
    if (bosses.empty()) {
        for (const auto& level : AllLevels()) {
            if (level->IsBossLevel) bosses.push_back(level);
        }
    }
    return bosses;
}

std::shared_ptr<Level> LevelProgressManager::GetLevelData(int32_t levelId) const {
    return FirstThat(AllLevels(), [&](const Level& level) { return level.LevelID == levelId; });
}

std::shared_ptr<Level> LevelProgressManager::GetLevelDataBySceneName(std::string_view sceneName) const {
    return FirstThat(AllLevels(), [&](const Level& level) { return level.SceneName == sceneName; });
}

bool LevelProgressManager::SceneExistsInLevels(std::string_view sceneName) const {
    return GetLevelDataBySceneName(sceneName) != nullptr;
}

std::shared_ptr<Zone> LevelProgressManager::GetZoneDataByLevelID(int32_t levelId) const {
    for (const auto& zone : AllZones()) {
        if (HoldsLevel(*zone, levelId)) return zone;
    }
    return nullptr;
}

std::shared_ptr<Level> LevelProgressManager::GetLevelByIndex(int32_t levelIndex) const {
    // An index past the end throws std::out_of_range. So does a negative one, because the cast
    // turns it into a huge number.
    return AllLevels().at(static_cast<size_t>(levelIndex));
}

int32_t LevelProgressManager::IDToIndex(int32_t levelId) const {
    const int32_t index = Utilities::Extensions::IndexOf(AllLevels(), GetLevelData(levelId));
    // With 40 levels an unknown id gives 40, one past the last index, which IndexToID turns into
    // the first level's id. LoadLevelState uses that pair to replace a current level that is gone.
    return index < 0 ? Count(AllLevels()) : index;
}

int32_t LevelProgressManager::IndexToID(int32_t index) const {
    // With 40 levels, 40 and above wrap to index 0; a negative index is passed on and throws.
    return GetLevelByIndex(index > LastLevelIndex() ? 0 : index)->LevelID;
}

bool LevelProgressManager::IndexIsBossLevel(int32_t index) const {
    // The bounds are tested first, so an index outside the catalogue gives false where
    // GetLevelByIndex would throw.
    return index >= 0 && index <= LastLevelIndex() && GetLevelByIndex(index)->IsBossLevel;
}

// Gives -1 for an empty catalogue, which makes loops up to this index run zero times.
int32_t LevelProgressManager::LastLevelIndex() const { return Count(AllLevels()) - 1; }

std::shared_ptr<Level> LevelProgressManager::LastLevel() const {
    return AllLevels().empty() ? nullptr : AllLevels().back();
}

std::shared_ptr<Level> LevelProgressManager::FirstBossLevel() const { return FirstThat(AllLevels(), IsBoss); }

std::shared_ptr<Level> LevelProgressManager::LastBossLevel() const {
    // A catalogue without bosses treats its last level as the closing boss.
    return AllBossLevels().empty() ? LastLevel() : AllBossLevels().back();
}

std::shared_ptr<Level> LevelProgressManager::NextBossLevel() const {
    // Beaten is judged by Status. Null comes back when the catalogue is empty.
    const auto boss = FirstThat(AllBossLevels(), [](const Level& level) { return !level.IsLevelBeaten(); });
    return boss ? boss : LastLevel();
}

std::shared_ptr<Level> LevelProgressManager::PreviousBossLevel() const {
    std::shared_ptr<Level> lastBeaten;
    for (const auto& boss : AllBossLevels()) {
        // Later matches overwrite earlier ones, so the result is the beaten boss furthest along,
        // even if one before it is unbeaten.
        if (boss->IsLevelBeaten()) lastBeaten = boss;
    }
    return lastBeaten;
}

int32_t LevelProgressManager::CurrentStageIndex() const { return CurrentMissionIndex() / LevelsPerStage; }

Level::LevelType LevelProgressManager::CurrentLevelType() const {
    const auto level = GetLevelDataBySceneName(Scenes::ActiveName());
    // A scene outside the campaign counts as a machine gun level.
    return level ? level->type : Level::LevelType::MachineGun;
}

int32_t LevelProgressManager::CurrentWorldID() {
    for (const World& world : Worlds()) {
        for (const auto& zone : world.Zones) {
            // Stores the world it finds. If no zone holds the current level, the last stored id is
            // returned.
            if (HoldsLevel(*zone, CurrentLevelID)) return _currentWorldID = world.WorldID;
        }
    }
    return _currentWorldID;
}

bool LevelProgressManager::NumberOfLevelsFinished(int32_t levelCount) const {
    const auto isFinished = [](const auto& level) { return !IsUnfinished(*level); };
    return std::count_if(AllLevels().begin(), AllLevels().end(), isFinished) >= levelCount;
}

int32_t LevelProgressManager::IndexOfLevelLeftOff() const {
    return FoundOr(IndexBetween(AllLevels(), 0, LastLevelIndex(), IsUnfinished), LastLevelIndex(),
                   "Couldnt find unfinished level");
}

int32_t LevelProgressManager::NextUnCompletedLevelIndex(int32_t currentIndex) const {
    // The search starts after currentIndex, so the current level is never its own successor.
    return FoundOr(IndexBetween(AllLevels(), currentIndex + 1, LastLevelIndex(), IsUnfinished), currentIndex,
                   "Couldnt find next unfinished level");
}

int32_t LevelProgressManager::NextBossLevelIndex(int32_t currentIndex) const {
    return FoundOr(IndexBetween(AllLevels(), currentIndex + 1, LastLevelIndex(), IsBoss), currentIndex,
                   "Couldnt find next boss level");
}

int32_t LevelProgressManager::PreviousUnCompletedLevel(int32_t currentIndex) const {
    // Scans upward from 0 and includes currentIndex, so it gives the earliest unfinished level up
    // to there, not the nearest one.
    return FoundOr(IndexBetween(AllLevels(), 0, currentIndex, IsUnfinished), currentIndex,
                   "Couldnt find previous unfinished level");
}

bool LevelProgressManager::IsFinishedAllMissions() const { return Count(LevelSaveDatas) == CurrentMissionIndex() + 1; }

LevelProgressManager::LevelIndexRange LevelProgressManager::CurrentLevelRange() const {
    const auto previousBoss = PreviousBossLevel();
    // Both bosses are left out: with bosses at 4 and 9 and the first beaten, the range is 5 to 8.
    // If the last level is a boss and is beaten, the lower bound exceeds the upper, and loops over
    // the range do nothing. Unlocked is not worked out here and stays false.
    return {previousBoss ? previousBoss->LevelIndex() + 1 : 0, NextBossLevel()->LevelIndex() - 1, false};
}

LevelProgressManager::LevelIndexRange LevelProgressManager::FindRangeOfIndex(int32_t index) const {
    // The search starts after the index, so a boss's own index yields the boss that follows it.
    // With bosses at 4, 9 and 14, index 6 gives 5 to 8, but index 9 gives 5 to 13.
    const int32_t closingBoss =
        IndexBetween(AllLevels(), index + 1, LastLevelIndex(), IsBoss).value_or(LastLevelIndex());
    int32_t openingBoss = index - 1;
    while (openingBoss >= 0 && !IndexIsBossLevel(openingBoss)) --openingBoss;
    // The first group has no opening boss and is open from the start; a later one opens once the
    // boss before it is beaten.
    return {openingBoss + 1, closingBoss - 1, openingBoss < 0 || GetLevelByIndex(openingBoss)->IsLevelBeaten()};
}

LevelList LevelProgressManager::FindLevelsInRange() const {
    const LevelIndexRange range = FindRangeOfIndex(CurrentMissionIndex());
    LevelList levels;
    // One step past the upper bound takes in the closing boss, or the last level where no boss
    // follows.
    for (int32_t index = range.LowerIndex; index <= range.UpperIndex + 1; ++index) {
        levels.push_back(GetLevelByIndex(index));
        // When the current level is itself a boss, the range runs on into the next group; stopping
        // here keeps the list to the boss's own group.
        if (levels.back()->IsBossLevel) break;
    }
    return levels;
}

}  // namespace Game::Levels
