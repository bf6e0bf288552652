/*
 * Chooses where enemies appear. Vehicle routes and soldier points are drawn from `_available...`
 * pools, copies of the full lists that shrink as random draws take from them and are refilled when
 * a draw finds its pool empty. Troops that arrive in groups go another way: `ChooseSpawnGroups`
 * settles on the sides of the field, and `RandomTroopSpawnPositionWithGroup` then looks through
 * the full soldier list for a matching point, leaving the pools alone.
 * `CollectExistingSpawnGroups` has to run before that, because replacement groups come from what
 * it gathered.
 */
#include "engine/base/random.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/core/settings/scene_settings.h"

namespace Managers {
namespace {

using Group = EnemySpawnPoint::SpawnPositionGroup;
using Groups = std::vector<Group>;
using enum Group;

constexpr int32_t LargestSmallWave = 7;
const std::array<Groups, 4> lowNumberGroupOptions{{{LeftFar}, {RightFar}, {LeftClose}, {RightClose}}};
const std::array<Groups, 3> highNumberGroupOptions{{{LeftFar, RightFar}, {LeftFar, LeftClose}, {RightFar, RightClose}}};

bool Holds(const Groups& groups, Group group) { return std::ranges::count(groups, group) > 0; }

Groups GroupsOf(Ref<SceneNode> node) {
    const auto point = node->Get<EnemySpawnPoint>();
    return point ? point->SpawnPointGroups() : Groups();
}

/// Walks once round the list from a random place.
template <class T, class Test>
std::optional<T> FindFromRandomStart(const std::vector<T>& list, const Test& fits) {
    // With five entries and a start of 3, the visits go 3, 4, 0, 1, 2. An empty list never enters
    // the loop, so the modulo cannot divide by zero.
    const auto start = static_cast<size_t>(Random::Range(0, Count(list)));
    for (size_t step = 0; step < list.size(); ++step) {
        const T& candidate = list[(start + step) % list.size()];
        if (fits(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

// Refills every pool together, so one kind of enemy running out also gives the other kinds their
// used points back.
void LevelManager::ResetSpawnPositionsAvailabilities() {
    _availableSoldierSpawnPoses = _soldierSpawnPoints;
    _availableWaterCarrierSpawnPoses = waterCarrierSpawnRoutes;
    _availableCarrierTruckSpawnPoses = carrierTruckSpawnRoutes;
    _availableTankSpawnPoses = tankSpawnRoutes;
    _availableAttackTruckSpawnPoses = attackTruckSpawnRoutes;
    _availableParatrooperSpawnPoses = paratrooperPoints;
    _availablePlaneCarrierSpawnPoses = planeCarrierPoints;
}

void LevelManager::ChangeSoldierSpawnPoints(Nodes newSpawnPoints) {
    _soldierSpawnPoints = std::move(newSpawnPoints);
    ResetSpawnPositionsAvailabilities();
}

void LevelManager::CollectExistingSpawnGroups() {
    spawnsByGroups = SceneSettings::Instance()->spawnSystemType == SceneTuning::SpawnSystemType::Groups;
    if (!spawnsByGroups) return;
    for (const Ref<SceneNode> point : _soldierSpawnPoints) {
        for (const Group group : GroupsOf(point)) {
            // Keeping each group once gives the random start in `ChooseSpawnGroups` one entry per
            // group, however many points share it.
            if (group != Default && !Holds(existingSpawnGroups, group)) existingSpawnGroups.push_back(group);
        }
    }
}

LevelManager::GroupPack LevelManager::ChooseSpawnGroups(int32_t soldierCount) const {
    // A wave of 7 gets a single group, a wave of 8 a pair.
    Groups chosen =
        soldierCount > LargestSmallWave ? Random::Pick(highNumberGroupOptions) : Random::Pick(lowNumberGroupOptions);
    const size_t missing = std::erase_if(chosen, [this](Group group) {
        if (Holds(existingSpawnGroups, group)) return false;
        Log::Info("Replaced {}", NameOf(group));
        return true;
    });
    // If {LeftFar, RightFar} was picked and the scene has only LeftFar and LeftClose, RightFar is
    // erased, `missing` is 1, and LeftClose joins because LeftFar is already held. When no unused
    // group remains the pack stays shorter, even empty.
    for (size_t replaced = 0; replaced < missing; ++replaced) {
        const auto other = FindFromRandomStart(existingSpawnGroups, [&](Group group) { return !Holds(chosen, group); });
        if (!other) break;
        Log::Info("With {}", NameOf(*other));
        chosen.push_back(*other);
    }
    return chosen;
}

// Pass one of the member pools: the refill writes to those, so a local list would still be empty
// afterwards.
Ref<SceneNode> LevelManager::RandomSpawnPosition(Nodes& available) {
    if (available.empty()) ResetSpawnPositionsAvailabilities();
    if (available.empty()) return {};
    const auto picked = available.begin() + Random::Range(0, Count(available));
    // Copied out first, because erasing invalidates the iterator.
    const Ref<SceneNode> point = *picked;
    available.erase(picked);
    return point;
}

// Leaves the point in the pool, unlike the random draw, so successive calls can return the same
// one.
Ref<SceneNode> LevelManager::ClosestSpawnPosition(Nodes& available) {
    if (available.empty()) ResetSpawnPositionsAvailabilities();
    return ShootingTrackerSingleton::GetClosestTransform(available, playerVehiclePosition->Position());
}

Ref<SceneNode> LevelManager::RandomTroopSpawnPositionWithGroup(const GroupPack& groups) const {
    if (_soldierSpawnPoints.empty()) return {};
    const auto member = FindFromRandomStart(_soldierSpawnPoints, [&](Ref<SceneNode> point) {
        return std::ranges::any_of(GroupsOf(point), [&](Group group) { return Holds(groups, group); });
    });
    // When no point belongs to the wanted groups, or the pack is empty, a soldier still arrives,
    // from a point picked at random.
    return member ? *member : Random::Pick(_soldierSpawnPoints);
}

}  // namespace Managers
