/*
 * Compares each battle scene with what its waves, settings and regions demand. `WaveCheck` first
 * goes through the waves, gathering the kinds of troops that may come and the number of
 * rocketeers, and then holds the goal and the field against these totals. The other rules count
 * components around a region, a soldier or the allies' arrival. Where a scene's own data is looked
 * up, the work runs inside Attempt, so an exception becomes a fault and the next scene is still
 * checked.
 */
#include "apps/lint/lint.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/units/allies/ally_spawn_point.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/regions/command_areas.h"
#include "game/battle/units/regions/nav_ally_region.h"
#include "game/battle/units/regions/nav_region.h"
#include "game/battle/units/spawning/assault_wave.h"
#include "game/battle/units/spawning/enemy_spawn_point.h"
#include "game/battle/units/spawning/spawn_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/settings/scene_settings.h"

namespace {

using namespace Enemy::Nav_AI;
using Wave = AssaultWave::EnemyType;

bool IsOneOf(Wave type, std::initializer_list<Wave> types) { return std::ranges::count(types, type) > 0; }

bool IsCarrier(Wave type) { return IsOneOf(type, {Wave::WaterCarrier, Wave::TruckCarrier}); }

bool ComesOnFoot(Wave type) {
    return IsOneOf(type, {Wave::RifleMan, Wave::RandomTroop, Wave::Grenadier, Wave::Rocketeer, Wave::EventMan});
}

bool SendsNothing(Wave type) {
    return IsOneOf(type,
                   {Wave::Sniper, Wave::ParaTrooper, Wave::PlaneCarrier, Wave::FlameThrower, Wave::Machinegunner});
}

// Tells whether this region has a line for such a soldier. One that serves only Frontline suits a
// Rocketeer and, through the default case, a Grenadier, but no Sniper.
bool HasPlaceFor(const NavRegion& region, TroopTypes kind) {
    using enum RegionOrders;
    switch (kind) {
        case TroopTypes::Sniper: return region.Serves(Backline);
        case TroopTypes::Rocketeer: return region.Serves(Frontline);
        case TroopTypes::Flamethrower: return region.Serves(SuperFrontLine);
        default: return region.Serves(Backline) || region.Serves(Frontline);
    }
}

/// Checks a battle scene against its own list of waves.
struct WaveCheck {
    // The waves must come first, since they fill the `rocketeers` and `kinds` that the later
    // checks read.
    void Run() {
        for (const AssaultWave& wave : waves.AssaultWaves) Check(wave);
        // In a battle without a goal manager `at` throws, which the rule's Attempt records as a
        // fault.
        const Ref<GoalSystem::GoalManager> goals = scene.All<GoalSystem::GoalManager>().at(0);
        // With 3 rocketeers in the waves, an ExtraSoldiers of 2 is reported and 3 passes.
        if (goals->GoalTypeOfLevel() == LevelGoalType::KillEnemies && goals->ExtraSoldiers() < rocketeers) {
            Report(fmt::format("the kill goal leaves out {} rocketeers: add them to extraSoldiers", rocketeers));
        }
        if (!kinds.empty()) CheckField();
    }

    void Check(const AssaultWave& wave) {
        const std::string type = NameOf(wave.type);
        if (SendsNothing(wave.type)) return Report(fmt::format("a {} wave sends nobody", type));
        if (ComesOnFoot(wave.type)) return NoteSoldiers(wave);
        // A CoolDown needs no pool, and since it is no carrier either, the check ends for it at
        // the return below.
        if (wave.type != Wave::CoolDown && !HasPool(wave.templateName)) {
            Report(fmt::format("the template \"{}\" of a {} wave has no pool", wave.templateName, type));
        }
        if (!IsCarrier(wave.type)) return;
        // The kinds are noted even if the count is wrong: a carrier with five childTypes and a
        // soilderCount of 4 is reported, yet all its soldiers still need a line.
        kinds.insert(wave.childTypes.begin(), wave.childTypes.end());
        if (wave.soilderCount != Count(wave.childTypes)) {
            Report(fmt::format("a {} wave carries {} soldiers, but its soilderCount is {}", type,
                               wave.childTypes.size(), wave.soilderCount));
        }
    }

    void NoteSoldiers(const AssaultWave& wave) {
        // Every wave on foot repeats this, but the text and place are the same, so the set of
        // faults holds it once.
        if (scene.All<EnemySpawnPoint>().empty()) Report("soldiers come on foot, but the scene has no spawn point");
        if (wave.type == Wave::Rocketeer) rocketeers += wave.soilderCount;
        if (!IsOneOf(wave.type, {Wave::RifleMan, Wave::RandomTroop})) {
            // Besides Rocketeer, only Grenadier and EventMan get here, and both are noted as
            // grenadiers.
            kinds.insert(wave.type == Wave::Rocketeer ? TroopTypes::Rocketeer : TroopTypes::Grenadier);
            return;
        }
        // The wave does not settle who comes, so every kind that the spawn manager may choose has
        // to find a line.
        for (const TroopTypes kind : AllValues<TroopTypes>()) {
            if (scene.All<Managers::SpawnManager>().at(0)->MayChoose(kind)) kinds.insert(kind);
        }
    }

    void CheckField() {
        if (scene.All<BattleFieldEntrance>().empty()) Report("soldiers come, but the scene has no battle/Entrance");
        // A RegionBufferInjector excuses the scene from the search for lines below, but not from
        // having an entrance.
        if (!scene.All<RegionBufferInjector>().empty()) return;
        for (const TroopTypes kind : kinds) {
            if (std::ranges::none_of(scene.All<NavRegion>(), [&](auto region) { return HasPlaceFor(*region, kind); })) {
                Report(fmt::format("a {} may come, but the scene has no line of his kind", NameOf(kind)));
            }
        }
    }

    bool HasPool(std::string_view name) const {
        return std::ranges::any_of(scene.All<Utilities::ObjectPooler>().at(0)->PoolsForScene(scene.name),
                                   [&](const Utilities::Pool& pool) { return pool.original.Name() == name; });
    }

    void Report(std::string_view reason) const { lint.Report(waves.Origin(), reason); }

    // The rule fills the first three fields by position, so their order matters. They are
    // references, so a check must not outlive the tree and the waves that it was given.
    Lint& lint;
    const Lint::Tree& scene;
    const AssaultWaveDatabase& waves;
    std::set<TroopTypes> kinds{};
    int32_t rocketeers = 0;
};

// Counts nodes among the parent's children, the region's own included, so a region alone gives 1.
// Two regions under one parent give 2 and are both reported; a region on a root node has no
// siblings to count, stays at 0 and is reported too.
template <class Region, class Area>
void CheckRegions(Lint& lint, const Lint::Tree& tree) {
    for (const Ref<Region>& region : tree.All<Region>()) {
        const Ref<SceneNode> parent = region->Node()->Parent();
        int32_t regions = 0, areas = 0;
        for (const Ref<SceneNode>& sibling : parent ? parent->Children() : std::vector<Ref<SceneNode>>()) {
            regions += static_cast<bool>(sibling->Get<Region>());
            areas += static_cast<bool>(sibling->Get<Area>());
        }
        if (regions != 1 || areas == 0) {
            lint.Report(region->Node()->Origin(), "a region needs a parent of its own, with its areas beside it");
        }
    }
}

bool IsBattle(const Lint::Tree& tree) { return tree.isScene && !tree.All<Managers::SpawnManager>().empty(); }

}  // namespace

LINT_RULE(WavesFitTheirScene) {
    for (const Lint::Tree& tree : lint.trees) {
        lint.Attempt([&] {
            // A tree that is no battle, or for which OfScene gives null, is passed over without a
            // fault.
            const auto waves = IsBattle(tree) ? AssaultWaveDatabase::OfScene(tree.name) : nullptr;
            if (waves) WaveCheck{lint, tree, *waves}.Run();
        });
    }
}

LINT_RULE(RegionsOwnTheirAreas) {
    for (const Lint::Tree& tree : lint.trees) {
        CheckRegions<NavRegion, NavArea>(lint, tree);
        CheckRegions<NavAllyRegion, NavAllyArea>(lint, tree);
    }
}

LINT_RULE(EveryAllyHasAPost) {
    for (const Lint::Tree& tree : lint.trees) {
        const auto arrivals = tree.All<AllySpawnPoint>();
        // Posts are demanded only where allies can arrive; this test also keeps `arrivals[0]`
        // below within bounds.
        if (!IsBattle(tree) || arrivals.empty()) continue;
        lint.Attempt([&] {
            const int32_t allies = SceneSettingsProfile::OfScene(tree.name)->allyCount;
            const int32_t posts = Count(tree.All<NavAllyArea>());
            // Spare posts are fine: for 3 allies, 3 or 4 pass and 2 are reported. The return
            // leaves only this step, and the loop goes on.
            if (posts >= allies) return;
            lint.Report(arrivals[0]->Node()->Origin(),
                        fmt::format("{} has {} posts for {} allies", tree.name, posts, allies));
        });
    }
}

LINT_RULE(SoldiersHaveOneSensor) {
    for (const Lint::Tree& tree : lint.trees) {
        for (const Ref<NavTroopController>& soldier : tree.All<NavTroopController>()) {
            size_t sensors = 0;
            // Colliders on the soldier's own node are not counted, and two on the same child make
            // 2, which is reported.
            for (const Ref<SceneNode>& child : soldier->Node()->Children()) sensors += child->GetAll<Collider>().size();
            if (sensors == 1) continue;
            lint.Report(soldier->Node()->Origin(), "a soldier needs exactly one collider among his children");
        }
    }
}
