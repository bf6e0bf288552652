/*
 * Gives unit tests a battlefield they can fill themselves. StartBattle adds the wave and scene
 * settings as content, then loads a scene built around the battle rig; the helpers work on the
 * singletons of that battle, so it has to be called first. Enemies then come through Send, and
 * Kill and Protect decide a unit's fate directly.
 */
#pragma once

#include "game/battle/flow/level_manager.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/units/damageable.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/battle/units/spawning/spawn_manager.h"
#include "support/game_test.h"

/// A battle on level ground that neither ends nor sends waves by itself.
class BattlefieldTest : public GameTest {
protected:
    using Soldier = Ref<Enemy::Nav_AI::NavTroopController>;
    using TroopTypes = Enemy::Nav_AI::TroopTypes;
    using TroopCommands = Enemy::Nav_AI::TroopCommands;

    // Enemy lines at z 48, 39 and 28, two regions on each. A test that passes its own nodes to
    // StartBattle replaces them, and an empty string leaves the lines out.
    static constexpr const char* Lines = R"(
- {name: Back, use: battle/Line, with: {kind: Backline, z: 48, regions: 2}}
- {name: Front, use: battle/Line, with: {kind: Frontline, z: 39, regions: 2}}
- {name: Close, use: battle/Line, with: {kind: SuperFrontLine, z: 28, regions: 2}}
)";

    /// `rig` adds to the rig's parameters.
    void StartBattle(std::string_view nodes = Lines, int32_t allies = 0, std::string_view goal = "Survive",
                     std::string_view rig = "") {
        framesPerSecond = 30;
        AddContent("ScriptObjects/Field",
                   "{is: AssaultWaveDatabase, AssaultWaves: [{type: RifleMan, soilderCount: 99, coolDownWave: 9999}]}");
        // Extends the default settings, so only the ally count differs from them.
        AddContent("ScriptObjects/SceneSettings/Field",
                   fmt::format("{{extends: ScriptObjects/SceneSettings/DefaultSceneSettings, allyCount: {}}}", allies));
        // A comma is put in only when `rig` has text, so "a: 1" gives "health: 1000000, a: 1".
        // `nodes` goes in as the last list items and must therefore start with "- " at the left
        // margin.
        LoadScene(fmt::format(R"(
- {{use: battle/Rig, with: {{goal: {}, time: 9999, passLimit: 50, health: 1000000{}{}}}}}
- {{name: Ground, position: [0, -1, 35], BoxCollider: {{size: [70, 2, 70]}}}}
- {{name: Spawn, use: battle/SpawnPoints, with: {{x: 0, z: 60, points: 1}}}}
- {{use: battle/Entrance, with: {{z: 58}}}}
- {{use: battle/AllyLine}}
{})",
                              goal, rig.empty() ? "" : ", ", rig, nodes),
                  "Field");
    }

    static Soldier Send(TroopTypes type) {
        // The scene above has a single spawn point, so index 0 is the one to use.
        const Ref<SceneNode> point = Managers::LevelManager::Instance()->EnemySoldierSpawnPoints().at(0);
        const Soldier soldier = Managers::SpawnManager::Instance()->SpawnEnemy(point, type);
        // Spawning alone is not enough: the soldier must also be sent in, from the same point he
        // was spawned at.
        EnemySpawnPoint::SendIn(soldier, point);
        return soldier;
    }

    static void Kill(Ref<SceneNode> unit) { unit->Get<Damageable>()->InstaDeath(DamageSource::None); }
    static void Protect(Ref<SceneNode> unit) { unit->Get<Damageable>()->BecomeImmune(Damageable::UntilEnded); }
    static ShootingTrackerSingleton& Registry() { return *ShootingTrackerSingleton::Instance(); }
    // Counts health lost, not hits: with a maximum of 1000000 and 999975 left it returns 25.
    static int32_t PlayerWounds() {
        const auto player = Player::PlayerManagerSingleton::Instance();
        return player->playerMaxHp - player->PlayerCurHp;
    }
};
