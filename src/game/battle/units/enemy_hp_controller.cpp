/*
 * Takes hits on an enemy unit and does the accounting when it dies. A hit is matched to a zone,
 * announced by sound, and passed to the base class to be weighed and applied. Death then sorts the
 * unit into soldier, vehicle or boss, updates statistics and goals for that kind, and raises the
 * death events last. Units are pooled, so anything changed during one life has to be reset in
 * OnPoolSpawn.
 */
#include "game/battle/units/enemy_hp_controller.h"

#include "engine/audio/sound_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/battle/flow/goals/goal_manager.h"
#include "game/battle/flow/hud/info_box_in_game.h"
#include "game/battle/flow/level_manager.h"
#include "game/battle/units/aircraft/plane.h"
#include "game/battle/units/bosses/boss_tag.h"
#include "game/battle/units/difficulty/effort_manager.h"
#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/battle/units/shooting_tracker_singleton.h"
#include "game/battle/units/vehicles/attack_truck_controller.h"
#include "game/battle/units/vehicles/tank_controller.h"
#include "game/battle/units/vehicles/water_carrier_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/settings/run_time_data.h"
#include "game/devtools/test/auto_player_manager.h"
#include "game/progression/levels/fake_levels.h"
#include "game/progression/ranks/xp_manager.h"
#include "game/progression/timed_events/event_stats_manager.h"

using Enemy::Nav_AI::NavTroopController;
using GoalSystem::GoalManager;
using GoalSystem::GoalNames;
using Managers::XpManager;
using XpType = Managers::XpPair::XpType;

namespace {

// Leaves the body lying for a while before the unit returns to the pool.
constexpr float CorpseSeconds = 6;
constexpr float WreckedBoatSeconds = 10;

const auto CountOne = EnemyDamageable::CountOne;

void CountVehicleKill(std::string_view kind) {
    // Tank raises CurrentPlayerKillsTankCount, TotalPlayerKillsTankCount and the shared vehicle
    // total. The formatted strings live only until this call ends, so CountOne must not keep the
    // views.
    CountOne({fmt::format("CurrentPlayerKills{}Count", kind), fmt::format("TotalPlayerKills{}Count", kind),
              "TotalPlayerKillsVehicleCount"});
}

void CountTruckKill(bool byPlayer) {
    CountOne({"TotalPlayerKillsVehicleCount"});
    if (byPlayer) CountVehicleKill("Truck");
}

// In an event level the kill goes to the event's tallies alone, and the early return skips the
// ordinary counters. The troop's name becomes part of a statistic key, so renaming a troop type
// would start a new counter.
void CountSoldierKill(const std::string& troopType, bool headShot) {
    if (RunTimeDataManager::RTDInstance().EnteringEventLevel) {
        const auto tallies = EventStatsManager::Instance();
        tallies->SetXpData(troopType);
        ++tallies->EventStats.Kills;
        if (headShot) ++tallies->EventStats.HeadShots;
        return;
    }
    ++ShootingTrackerSingleton::Instance()->EnemiesKilledByPlayer;
    if (headShot) CountOne({"TotalPlayerHeadShotKills", "CurrentPlayerHeadShot"});
    CountOne(
        {"CurrentPlayerKills", "CurrentPlayerKills" + troopType + "Count", "TotalPlayerKills", "DailyPlayerKills"});
}

bool IsFakeLevel() { return FakeLevels::Instance()->IsLevelFake(Scenes::ActiveName()); }

// The truck's own value, or 0 if the table has no such entry, plus a soldier's XP for each rider.
// With 50 for the truck and 10 for a soldier, 4 riders make 90.
int32_t XpOfTruck(int32_t riders) {
    const auto xp = XpManager::Instance();
    const auto truck = std::ranges::find(xp->GetXpPairs(), "Truck", &Managers::XpPair::Key);
    return (truck == xp->GetXpPairs().end() ? 0 : truck->Multiplier) + xp->GetXpAmount(XpType::EnemyKilled) * riders;
}

}  // namespace

DEFINE_TYPE(EnemyHpController) { FIELD(countTowardsGoal); }

void EnemyHpController::OnPoolSpawn() {
    Damageable::OnPoolSpawn();
    // The last user of this pooled unit may have cleared it.
    countTowardsGoal = true;
    // A unit that left early in its last life must not be taken away, or stay lit, in this one.
    CancelCall(&EnemyHpController::SendObjectToPool);
    if (const auto outline = Get<Outline>()) outline->SetEnabled(false);
}

// The zone comes from the collider, so the damage type passed in is ignored. An immune or dead
// unit makes no sound and adds no hit.
void EnemyHpController::TakeDamage(float damage, Ref<Collider> damagedCollider, DamageSource source, DamageType) {
    if (IsImmune || _isDead) return;
    // Has to be set before the damage is applied, because ShowPlayerKill reads it if this hit
    // kills.
    lastColliderHit = damagedCollider;
    const DamageType zone = ZoneOf(damagedCollider);
    AnnounceZone(zone);
    TakeHitIn(zone, damage, source);
    Managers::LevelManager::Instance()->UpdateAllyBar(false);
}

// The type picks the flinch but does not weigh the damage: 40 with HeadShot is passed on as 40,
// where TakeHitIn would make it 120. There is no zone sound, and lastColliderHit keeps its old
// value.
void EnemyHpController::TakeDamageWithAnimation(float damage, DamageType damageType, DamageSource source) {
    if (IsImmune) return;
    PlayHitReaction(damageType);
    Damageable::TakeDamage(damage, source, damageType);
}

void EnemyHpController::AnnounceZone(DamageType zone) {
    const auto play = [](const AudioManager::Clip& clip, float volume) {
        AudioManager::Instance()->PlayCombatAudio(clip, AudioManager::PlayMode::Single, volume);
    };
    if (zone == DamageType::BodyShot) play(bodyShot, 0.75f);
    if (zone == DamageType::LegShot) play(legShot, 0.65f);
    if (zone != DamageType::HeadShot) return;
    play(headShot, 0.9f);
    if (showHeadshotNotification) {
        InfoBoxInGame::Instance()->CreateInfoBox("HEADSHOT", InfoBoxItem::MessageType::headshot, Color::White,
                                                 InfoBoxInGame::InfoBoxPosition::Top, 1);
    }
}

// The soldier test comes first, and a boss is counted only if no vehicle branch claimed the unit.
void EnemyHpController::Death(DamageSource source, DamageType type) {
    const bool byPlayer = source == DamageSource::Player;
    OnDeath.Raise();
    if (byPlayer) ShowPlayerKill();

    if (const auto soldier = Get<NavTroopController>()) {
        SoldierDied(soldier, byPlayer, type);
    } else if (!HandleVehicleDeath(byPlayer) && byPlayer && Get<BossTag>()) {
        CountOne({"CurrentBossKills", "TotalBossKills"});
    }

    if (byPlayer && AutoPlayerManager::InstanceExists() && AutoPlayerManager::Instance()->isAutoPlayer) {
        AutoPlayerManager::Instance()->isEnemyDead = true;
    }
    // Raised last, so that listeners find the statistics and goals already updated.
    InvokeEvents(source);
}

// The unit leaves the target lists at once, though its body stays for CorpseSeconds. Erasing a
// node that is not in a list does nothing, so the special list needs no test.
void EnemyHpController::SoldierDied(Ref<NavTroopController> soldier, bool byPlayer, DamageType type) {
    const auto registry = ShootingTrackerSingleton::Instance();
    std::erase(soldier->NonShootableByAlly ? registry->EnemyNotShootableByAllyTransforms()
                                           : registry->EnemyVanillaTransforms(),
               Node());
    std::erase(registry->EnemySpecialTransforms(), Node());

    if (byPlayer) {
        // Fake levels leave the kill statistics alone, but the effort manager still hears of the
        // kill.
        if (!IsFakeLevel()) CountSoldierKill(NameOf(soldier->TroopType()), type == DamageType::HeadShot);
        EffortManager::Instance()->SoldierKilled();
    }
    // Goals count down, and they do so whoever made the kill.
    if (countTowardsGoal) GoalManager::Instance()->ChangeValueGoal(GoalNames::SoldierKilled, -1);
    soldier->Died();
    // Used without a null test, so a unit with a NavTroopController must carry this module as
    // well.
    Get<TroopAnimationModule>()->Die(type);
    CallAfter(CorpseSeconds, &EnemyHpController::SendObjectToPool);
}

// Blows up or counts the vehicle by its kind and returns true, or returns false for anything else
// so that Death can look for a boss. A tank returns to the pool at once and a boat after
// WreckedBoatSeconds; the truck and plane branches schedule no return here.
bool EnemyHpController::HandleVehicleDeath(bool byPlayer) {
    // The unit hit may be a part of a truck whose controller sits on the parent node; a unit
    // without a parent skips that test.
    const auto parent = Node()->Parent();
    if (const auto tank = Get<TankController>()) {
        tank->BlowUp();
        if (countTowardsGoal) GoalManager::Instance()->ChangeValueGoal(GoalNames::TankKilled, -1);
        if (byPlayer) CountVehicleKill("Tank");
        SendObjectToPool();
    } else if (const auto boat = Get<WaterCarrierController>()) {
        boat->BlowUp();
        if (byPlayer && !IsFakeLevel()) CountVehicleKill("WaterCarrier");
        CallAfter(WreckedBoatSeconds, &EnemyHpController::SendObjectToPool);
    } else if (const auto truck = Get<AttackTruckController>()) {
        CountTruckKill(byPlayer);
        CreateFloatingText(fmt::format("+{}", XpOfTruck(truck->SoldierCount())), Node());
        truck->Explode();
    } else if (const auto wholeTruck = parent ? parent->Get<AttackTruckController>() : nullptr) {
        CountTruckKill(byPlayer);
        wholeTruck->Explode();
    } else if (Get<Enemy::Aircraft::Plane>()) {
        if (byPlayer) CountVehicleKill("Plane");
    } else {
        return false;
    }
    return true;
}

void EnemyHpController::UpdateStatistics(DamageSource source) {
    static const std::map<DamageSource, std::string_view> counters{
        {DamageSource::Player, "CurrentPlayerKills"},
        {DamageSource::Mortar, "CurrentMortarKills"},
        {DamageSource::AllyBrowning, "CurrentAllyBrowningKills"},
        {DamageSource::AllyRifleman, "CurrentAllyRiflemanKills"},
        {DamageSource::AllyMachinegunner, "CurrentAllyMachinegunKills"},
        {DamageSource::AllyRocketeer, "CurrentAllyRocketeerKills"},
        {DamageSource::Booster, "CurrentBoosterKills"},
        {DamageSource::PowerUp, "CurrentPowerupKills"},
    };
    // A source without a row in the table counts nothing, so the lookup with at() cannot throw.
    if (counters.contains(source)) CountOne({counters.at(source)});
}
