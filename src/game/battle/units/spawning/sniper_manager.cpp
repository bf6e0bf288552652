/*
 * A routine sends snipers to random free posts, with a random pause before each try, until the
 * drawn number is used up or combat ends. A post is marked full when it is chosen; the death of
 * its sniper clears the mark and starts a cooldown, which OnFrame counts down.
 */
#include "game/battle/units/spawning/sniper_manager.h"

#include "engine/base/random.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/infantry/nav_troop_controller.h"

namespace ExtraManagers {

using Managers::LevelManager;

DEFINE_TYPE(SniperManager::SpawnPosition) {
    FIELD(position).Required().Main();
    FIELD(isFull).RunTime();
}

void SniperManager::SpawnPosition::SoldierDied() {
    isFull = false;
    cooldown.EnterCooldown();
}

DEFINE_TYPE(SniperManager) {
    FIELD(sniperSpawnPoints);
    FIELD(sniperCount);
    FIELD(startDelay);
    FIELD(randomSpawnDelayRange);
    FIELD(snipersSpawned).RunTime();
    OPERATION(StopSpawning);
}

void SniperManager::OnStart() {
    if (sniperSpawnPoints.empty()) {
        for (const Ref<SceneNode>& post : Node()->Children()) sniperSpawnPoints.emplace_back().position = post;
    }
    // Adding 1 makes the upper bound reachable: a sniperCount of 2 and 4 gives 2, 3 or 4.
    snipersToSpawn = Random::Range(sniperCount.x, sniperCount.y + 1);
    sniperSpawnRoutine = StartRoutine(SpawnUntilCombatEnds());
}

void SniperManager::OnFrame() {
    for (SpawnPosition& post : sniperSpawnPoints) post.cooldown.Step(Time::Delta());
}

Routine SniperManager::SpawnUntilCombatEnds() {
    co_await Seconds(startDelay);
    while (!LevelManager::Instance()->IsCombatEnded()) {
        co_await Seconds(Random::Range(randomSpawnDelayRange.x, randomSpawnDelayRange.y));
        SpawnSniper();
    }
}

SniperManager::SpawnPosition* SniperManager::RandomSpawnPosition() {
    // The search starts at a random post and wraps round, so each is looked at no more than once:
    // with four posts and a start of 3, the order is 3, 0, 1, 2.
    const auto start = static_cast<size_t>(Random::Range(0, Count(sniperSpawnPoints)));
    for (size_t step = 0; step < sniperSpawnPoints.size(); ++step) {
        SpawnPosition& post = sniperSpawnPoints[(start + step) % sniperSpawnPoints.size()];
        // The cooldown must be tested first, because the exchange marks the post full as it reads
        // it; the other way round, a post still cooling down would be marked without getting a
        // sniper.
        if (post.cooldown.IsReady() && !std::exchange(post.isFull, true)) return &post;
    }
    return nullptr;
}

void SniperManager::SpawnSniper() {
    if (snipersSpawned >= snipersToSpawn) return StopAllRoutines();
    ++snipersSpawned;
    SpawnPosition* post = RandomSpawnPosition();
    if (!post) return;
    GoalSystem::GoalManager::Instance()->GetValueGoal(GoalSystem::GoalNames::SoldierKilled)->ChangeTargetValue(-1);
    PrepareSniper(*LevelManager::Instance()->SpawnSniper(post->position), *post);
}

// The handler keeps a reference to the post, so sniperSpawnPoints must not grow or shrink once
// snipers are out.
void SniperManager::PrepareSniper(Enemy::Nav_AI::NavTroopController& ntc, SpawnPosition& pos) {
    Event<>& died = ntc.Get<EnemyHpController>()->EnemyDied;
    died.Subscribe(this, [this, &died, &pos] {
        pos.SoldierDied();
        // Unsubscribing ties the handler to one death, so a later death of the same unit does not
        // free this post again.
        died.Unsubscribe(this);
    });
    ntc.StopMoving();
    ntc.EnteredBattleField();
    ntc.StartRepeatingSnipeCommand();
}

}  // namespace ExtraManagers
