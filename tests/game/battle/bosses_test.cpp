#include "engine/data/place.h"
#include "engine/scene/nearest.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/flow/result/combat_over_state.h"
#include "game/battle/player/player_manager_singleton.h"
#include "game/battle/units/bosses/boss_damageable.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "support/game_test.h"

namespace {

/// A field with the shared rig, its boss health bar and a line of the boss's own posts.
class BossesTest : public GameTest {
protected:
    void LoadField(std::string_view goal, std::string_view nodes, int32_t frameRate = 30) {
        framesPerSecond = frameRate;
        AddContent("ScriptObjects/Field", "{is: AssaultWaveDatabase, AssaultWaves: []}");
        AddContent("ScriptObjects/SceneSettings/Field", "{extends: DefaultSceneSettings, allyCount: 0}");
        AddContent("ScriptObjects/Pools/PoolProfiles/Field", "poolPacks: [Player, Hud, Infantry, Aircraft]");
        LoadScene(fmt::format(R"(
- use: battle/Rig
  with: {{goal: {}, health: 100000}}
  override:
    Controls: {{children: [{{use: bosses/HealthBar}}]}}
- {{name: Ground, position: [0, -1, 50], BoxCollider: {{size: [300, 2, 300]}}}}
- {{name: Posts, use: battle/Line, with: {{z: 45, regions: 2, spacing: 20, cover: ~, tags: Boss}}}}
{})",
                              goal, nodes),
                  "Field");
        Step(2);
    }
};

TEST_F(BossesTest, AThousandPointsWithThreeBreakPointsStopAtEachQuarterThenFall) {
    LoadField("Boss",
              "- {name: Major, use: bosses/IronMajor, with: {bar: BossBar, health: 1000}, position: [0, 0, 60]}");
    const auto boss = Scenes::FindNode("Major")->Get<BossDamageable>();
    ASSERT_EQ(boss->CurrentHP(), 1000);
    for (const float stop : {750.0f, 500.0f, 250.0f}) {
        ASSERT_TRUE(WaitUntil([&] { return !boss->IsImmune; }, 60));
        boss->TakeDamage(600, DamageSource::Player, DamageType::BodyShot);
        EXPECT_EQ(boss->CurrentHP(), stop);
        EXPECT_FALSE(boss->IsDead());
    }
    ASSERT_TRUE(WaitUntil([&] { return !boss->IsImmune; }, 60));
    boss->TakeDamage(600, DamageSource::Player, DamageType::BodyShot);
    EXPECT_TRUE(boss->IsDead());
    EXPECT_TRUE(WaitUntil([] { return Managers::LevelManager::Instance()->IsCombatEnded(); }, 10));
}

TEST_F(BossesTest, TheZeppelinsTurretsFireOnTheGunAndItsFallWins) {
    // A turret's readiness flips each frame and its checks come a fixed number of frames apart, so at a steady frame
    // rate a gun finds it on each check or on none, by the frame on which it came to bear: on this field none of them
    // fires at 30 frames a second, and some do at 60.
    LoadField("Boss", "- {use: bosses/Zeppelin, with: {bar: BossBar}}", 60);
    const auto player = Player::PlayerManagerSingleton::Instance();
    ASSERT_TRUE(WaitUntil([&] { return player->PlayerCurHp < player->playerMaxHp; }, 150));

    Scenes::FindNode("Airship")->Get<EnemyHpController>()->InstaDeath(DamageSource::Player);
    ASSERT_TRUE(WaitUntil([] { return Managers::LevelManager::Instance()->IsCombatEnded(); }, 20));
    using UI::CombatOverState;
    EXPECT_TRUE(
        WaitUntil([] { return CombatOverState::Instance()->status == CombatOverState::Status::StateClear; }, 10));
}

TEST_F(BossesTest, AZeppelinTurretAimedAtTheGunIsReadyToFireOnEveryOtherFrame) {
    LoadField("Boss", "- {use: bosses/Zeppelin, with: {bar: BossBar}}");
    const Type& turretType = *Type::Find("ZeppelinTurret");
    const auto readyOf = [&](int32_t gun) {
        const Owner turret = NearestOfType(turretType, Scenes::FindNode(fmt::format("Gun{}", gun)));
        return Follow(turret->Reflect(), "_lookingAtPlayer").Dump().AsBool();
    };
    int32_t aimed = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (int32_t gun = 1; gun <= 6 && !aimed; ++gun) aimed = readyOf(gun) ? gun : 0;
            return aimed != 0;
        },
        60));

    std::string frames;
    for (int32_t frame = 0; frame < 12; ++frame) {
        frames += readyOf(aimed) ? 'x' : '.';
        Step();
    }
    EXPECT_EQ(frames, "x.x.x.x.x.x.") << "Gun" << aimed;
}

TEST_F(BossesTest, AnAlliedGunHitsTheZeppelinWithEveryFifthRound) {
    LoadField("Boss", R"(
- {use: bosses/Zeppelin, with: {bar: BossBar}}
- {use: vehicles/AlliedGun, with: {type: AllyZeppelinFighterBrowning, damage: 7, maxRange: 400}, position: [10, 0, 20]}
)");
    const auto zeppelin = Scenes::FindNode("Airship")->Get<EnemyHpController>();
    // Six rounds a second, firing half the time: about a hit a second, where one in 45 rounds would give none.
    int32_t hits = 0;
    for (float last = zeppelin->CurrentHP(), seconds = 0; seconds < 20; seconds += 0.1f) {
        Wait(0.1);
        const float lost = last - zeppelin->CurrentHP();
        if (lost > 0) ++hits;
        EXPECT_TRUE(lost == 0 || lost == 7) << lost;
        last = zeppelin->CurrentHP();
    }
    EXPECT_GE(hits, 8);
}

}  // namespace
