/*
 * Turns trigger contacts into orders for living soldiers. SoldierVolume filters the colliders and
 * hands the soldier to a virtual hook, which either acts on him at once or, in the command areas,
 * goes through GiveOrder. That checks his type and starts a routine that delivers the order after
 * a random delay.
 */
#include "game/battle/units/regions/command_areas.h"

#include "game/battle/units/infantry/nav_troop_controller.h"
#include "game/battle/units/regions/nav_region.h"

namespace Enemy::Nav_AI {
namespace {

/// A soldier is known by his sensor, the one collider on a child of his node.
Ref<NavTroopController> LivingSoldierOf(Ref<Collider> collider) {
    const Ref<SceneNode> parent = collider->Node()->Parent();
    const Ref<NavTroopController> soldier = parent ? parent->Get<NavTroopController>() : nullptr;
    // Both trigger handlers ask here, so a soldier who died inside the volume causes no exit call.
    return soldier && !soldier->IsDead() ? soldier : nullptr;
}

}  // namespace

DEFINE_TYPE(SoldierVolume) {}

void SoldierVolume::OnTriggerEnter(Ref<Collider> other) {
    if (const Ref<NavTroopController> soldier = LivingSoldierOf(other)) OnSoldierEnter(*soldier);
}

void SoldierVolume::OnTriggerExit(Ref<Collider> other) {
    if (const Ref<NavTroopController> soldier = LivingSoldierOf(other)) OnSoldierExit(*soldier);
}

DEFINE_TYPE(BattleFieldEntrance) {}

void BattleFieldEntrance::OnSoldierEnter(NavTroopController& soldier) { soldier.EnteredBattleField(); }

DEFINE_TYPE(RegionBufferInjector) { FIELD(regionBuffer).Required(); }

void RegionBufferInjector::OnSoldierEnter(NavTroopController& soldier) { soldier.InjectRegionBuffer(regionBuffer); }

DEFINE_TYPE(NavCommandArea) {
    FIELD(troopTypesEffected);
    FIELD(maxRandomDelay);
}

void NavCommandArea::GiveOrder(NavTroopController& soldier, Order order) {
    if (std::ranges::count(troopTypesEffected, soldier.TroopType())) StartRoutine(Deliver(&soldier, std::move(order)));
}

// Soldier and order are taken by value, because the routine runs on after GiveOrder has returned.
Routine NavCommandArea::Deliver(Ref<NavTroopController> soldier, Order order) {
    co_await Seconds(Random::Range(0.0f, maxRandomDelay));
    // Checked after the wait, since he may have died or gone during it.
    if (soldier && !soldier->IsDead()) order(*soldier);
}

DEFINE_TYPE(NavActionCommandArea::ActionWithChance) {
    FIELD(command);
    FIELD(chance);
}

DEFINE_TYPE(NavActionCommandArea) { FIELD(actions); }

void NavActionCommandArea::OnSoldierEnter(NavTroopController& soldier) {
    float total = 0;
    for (const ActionWithChance& action : actions) total += action.chance;
    // The draw stays below the total, or now and then a soldier would cross a pass line uncounted.
    const float draw = std::min(Random::Range(0.0f, total), std::nextafter(total, 0.0f));
    float sum = 0;
    for (const ActionWithChance& action : actions) {
        sum += action.chance;
        // With chances 1 and 3 the total is 4: a draw of 0.5 takes the first action, as 1 > 0.5,
        // and a draw of 1 takes the second. The strict comparison keeps an action of chance 0 from
        // being picked, and with no weight at all no order is given.
        if (sum > draw) return GiveOrder(soldier, [action](auto& ordered) { ordered.ExecuteCommand(action.command); });
    }
}

DEFINE_TYPE(NavMovementCommandArea) {
    FIELD(entranceMovementMode);
    FIELD(chance);
    FIELD(exitMovementMode);
}

void NavMovementCommandArea::OnSoldierEnter(NavTroopController& soldier) {
    // The test for zero stands apart because a fraction of exactly 0 would pass `<= 0`. Leaving
    // involves no draw, so the exit mode is also ordered for a soldier who missed the entrance
    // order.
    if (chance > 0 && Random::Fraction() <= chance) OrderMode(soldier, entranceMovementMode);
}

void NavMovementCommandArea::OrderMode(NavTroopController& soldier, MovementModes mode) {
    GiveOrder(soldier, [mode](auto& ordered) { ordered.ChangeMovementMode(mode); });
}

}  // namespace Enemy::Nav_AI
