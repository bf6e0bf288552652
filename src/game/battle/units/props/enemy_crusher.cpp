#include "engine/physics/collider.h"
#include "game/battle/units/enemy_hp_controller.h"
#include "game/battle/units/infantry/nav_troop_controller.h"

/// A trigger that kills the enemy soldiers who touch it, in the player's name.
class EnemyCrusher : public Component, public ContactListener {
    DECLARE_TYPE(EnemyCrusher, Component);

    static constexpr float CrushingDamage = 1000;

    void OnTriggerEnter(Ref<Collider> other) override {
        const auto soldier = other->Get<Enemy::Nav_AI::NavTroopController>();
        const auto health = other->Get<EnemyHpController>();
        if (!soldier || !health) return;
        soldier->ToggleColliders(false);
        health->TakeDamage(CrushingDamage, DamageSource::Player, DamageType::None);
    }
};

DEFINE_TYPE(EnemyCrusher) {}
