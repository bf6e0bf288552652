/*
 * Chooses whom the gunner shoots at and checks by raycast that he can be hit. Choose drops units
 * that are dead, shunned or of the wrong kind, sorts the rest by Awkwardness, and returns the
 * first one with a spot that CanSee confirms. The Gunner reports units he cannot harm through
 * GiveUpOn, and Choose lets them back in once their time is up.
 */
#include "apps/playtest/gunner/lookout.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/battle/player/ammunition/direct_hit.h"
#include "game/battle/units/bosses/boss_damageable.h"
#include "game/battle/units/bosses/boss_tag.h"

namespace {

constexpr float ShunSeconds = 4;
// The length of the sight ray, so anything farther off counts as unseen.
constexpr float FarthestTarget = 320;
/// How many degrees of turning a metre of distance is worth when choosing.
constexpr float DegreesPerMetre = 0.4f;
/// A boss takes long to wear down, so his escort and his turrets come first.
constexpr float BossDegrees = 60;

// Lower is better. A unit 10 degrees aside at 50 m costs 10 + 20 = 30, while a boss straight ahead
// at 20 m costs 8 + 60 = 68.
float Awkwardness(Ref<Damageable> unit) {
    const Vec3 toUnit = unit->Node()->Position() - PlayerEye()->Position();
    return Angle(PlayerEye()->Forward(), toUnit) + toUnit.Length() * DegreesPerMetre +
           (Lookout::IsBoss(unit) ? BossDegrees : 0);
}

}  // namespace

Ref<SceneNode> PlayerEye() { return Camera::Main()->Node(); }

bool Lookout::IsBoss(Ref<Damageable> unit) { return unit.As<BossDamageable>() || unit->Get<BossTag>(); }

Lookout::Target Lookout::Choose(const std::vector<Damageable::TargetType>& kinds, bool isRifle) {
    std::erase_if(shunned, [](const Shunned& entry) { return entry.until < Time::UnscaledNow(); });
    std::vector<Ref<Damageable>> units = Scenes::FindAll<Damageable>();
    std::erase_if(units, [&](Ref<Damageable> unit) {
        const bool isEnemy = unit->IsOneOf({Damageable::TargetType::Soft, Damageable::TargetType::Hard});
        return !isEnemy || !unit->IsOneOf(kinds) || unit->IsDead() || std::ranges::count(shunned, unit, &Shunned::unit);
    });
    std::ranges::stable_sort(units, {}, Awkwardness);

    for (const auto& unit : units) {
        for (const auto& spot : SpotsOn(unit, prefersHeads && isRifle)) {
            // The target is tested first because CanSee uses its spot unchecked.
            if (const Target target{unit, spot}; target && CanSee(target)) return target;
        }
    }
    return {};
}

std::vector<Ref<Collider>> Lookout::SpotsOn(Ref<Damageable> unit, bool headFirst) const {
    if (const auto soldier = unit.As<EnemyDamageable>(); soldier && soldier->HasZones()) {
        std::vector<Ref<Collider>> zones = soldier->DamageAreaColliders;
        // Index 0 is the zone that goes first for a head shot; otherwise the second one takes its
        // place. The list is a copy, so the soldier's own order stays as it was.
        if (!headFirst) std::swap(zones[0], zones[1]);
        return zones;
    }
    std::vector<Ref<Collider>> spots = unit->Node()->GetAllInChildren<Collider>();
    // A collider further down the tree can belong to another Damageable, and hitting it would not
    // hurt this unit.
    std::erase_if(spots, [&](Ref<Collider> spot) { return Damageable::BehindCollider(spot) != unit; });
    return spots;
}

bool Lookout::CanSee(const Target& target) {
    const Vec3 eye = PlayerEye()->Position();
    const auto hit = Physics::Raycast(eye, (target.spot->WorldCenter() - eye).Normalized(), FarthestTarget,
                                      Player::AmmunitionSystem::ShootableLayers());
    // The first thing struck must belong to the unit, but may be another of its colliders than the
    // one aimed at.
    return hit && Damageable::BehindCollider(hit->collider) == target.unit;
}

void Lookout::GiveUpOn(Ref<Damageable> unit) { shunned.push_back({unit, Time::UnscaledNow() + ShunSeconds}); }
