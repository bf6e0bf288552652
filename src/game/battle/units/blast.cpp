/*
 * Deals a blast's damage to what Physics finds within the sphere, and reports kills made in
 * groups. Hit and Burn filter by target kind and return a count, which suits ReportGroupKill;
 * HitEverything filters nothing and returns nothing. The report goes either to the event's
 * statistics or to the general ones, and then to the screen.
 */
#include "game/battle/units/blast.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/battle/flow/hud/info_box_in_game.h"
#include "game/core/settings/run_time_data.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/progression/timed_events/event_stats_manager.h"

int32_t Blast::Hit(const Kinds& kinds, Reach reach) const {
    int32_t hits = 0;
    for (const auto& collider : Physics::OverlapSphere(center, radius)) {
        const auto target =
            reach == Reach::ReferencesToo ? Damageable::BehindCollider(collider) : collider->Get<Damageable>();
        // The test for the dead is made per collider: a unit with two colliders counts twice if it
        // survives the first hit, and once if it is dead after it.
        if (!target || !target->IsOneOf(kinds) || target->IsDead()) continue;
        target->TakeDamage(damage, DamageSource::Player, DamageType::None);
        ++hits;
    }
    return hits;
}

int32_t Blast::Burn(const Kinds& kinds) const {
    int32_t kills = 0;
    for (const auto& collider : Physics::OverlapSphere(center, radius)) {
        const auto target = collider->Get<Damageable>();
        if (!target || !target->IsOneOf(kinds)) continue;
        // Must be asked before the damage is dealt, for the hit changes the answer. The dead are
        // struck again below but add no kill.
        if (!target->IsDead() && target->WillDieOnDamage(damage)) ++kills;
        target->TakeDamage(damage, DamageSource::Player, DamageType::None);
    }
    return kills;
}

void Blast::HitEverything(DamageSource source) const {
    for (const auto& collider : Physics::OverlapSphere(center, radius)) {
        if (const auto target = collider->Get<Damageable>()) target->TakeDamage(damage, source, DamageType::None);
    }
}

void ReportGroupKill(int32_t groupKill) {
    if (groupKill < SmallestGroupKill) return;
    const std::string key = fmt::format("GroupKill{}", groupKill);
    if (RunTimeDataManager::RTDInstance().EnteringEventLevel) {
        // The comparison adds 1 to entries with the matching key and 0 to the others; a group of 4
        // looks for "GroupKill4".
        for (StatsXPData& entry : EventStatsManager::Instance()->StatsXpData) entry.count += entry.key == key;
    } else {
        // Outside an event, a group raises two statistics, the total and the one for its exact
        // size.
        Managers::StatisticsManager::Instance()->ChangeDeltaInteger("TotalGroupKillCount", 1);
        Managers::StatisticsManager::Instance()->ChangeDeltaInteger(key, 1);
    }
    InfoBoxInGame::Instance()->CreateInfoBox(fmt::format("{}x Group Kill", groupKill),
                                             InfoBoxItem::MessageType::groupkill, Color::White,
                                             InfoBoxInGame::InfoBoxPosition::Bottom, 1);
}
