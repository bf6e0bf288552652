/*
 * Gives rockets their several ways to fly and to strike. The plain one sets only its flight time
 * and leaves the rest to its base class, the arcing ones hand their launch velocity to a rigid
 * body, and the lingering one replaces the contact handling with a routine that deals damage in
 * ticks before it destroys the rocket.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "game/battle/player/ammunition/area_of_effect.h"
#include "game/battle/units/blast.h"

namespace Player::AmmunitionSystem::Ammunitions {

/// A rocket that bursts where it strikes.
class Rocket : public AreaOfEffect {
    DECLARE_TYPE(Rocket, AreaOfEffect);

public:
    void GoLive() override { TakeOff(FlightSeconds); }

private:
    static constexpr float FlightSeconds = 7;
};

DEFINE_TYPE(Rocket) {}

/// A rocket that stays where it strikes, and hurts what is near once a second.
class DOTRocket : public Rocket {
    DECLARE_TYPE(DOTRocket, Rocket);

public:
    void GoLive() override;

private:
    void OnFrame() override {
        // After contact the inherited frame step is skipped, so the rocket stays put while its
        // ticks run.
        if (!IsCollided) Rocket::OnFrame();
    }
    void OnTriggerEnter(Ref<Collider> other) override;
    Routine Linger();
    void DealDOTDamage(float tickDamage);

    float dotDamage = 0;
    /// Ticks after the first.
    int32_t damageCount = 0;
    Ref<SceneNode> damageAreaCenter;
    Ref<ParticleSystem> trailParticle;
    Ref<ParticleSystem> damageLoopParticle;
    bool _groupKillMade = false;
};

DEFINE_TYPE(DOTRocket) {
    FIELD(dotDamage);
    FIELD(damageCount);
    FIELD(damageAreaCenter);
    FIELD(trailParticle).Required();
    FIELD(damageLoopParticle).Required();
}

void DOTRocket::GoLive() {
    // The same object can be launched again, and a flag left from the last launch would withhold
    // the next group kill.
    _groupKillMade = false;
    Rocket::GoLive();
}

void DOTRocket::OnTriggerEnter(Ref<Collider> other) {
    if (!RegisterContact()) return;
    // A DestroyBullet still pending from the flight would cut the ticks short; Linger makes that
    // call itself at the end.
    CancelCall(&Ammunition::DestroyBullet);
    trailParticle->Stop();
    ShowEffect(other);
    damageLoopParticle->Play();
    StartRoutine(Linger());
}

Routine DOTRocket::Linger() {
    DealDOTDamage(Damage);
    // With a damageCount of 3, Damage falls at once and dotDamage after 1, 2 and 3 seconds; with 0
    // there is only the first blow.
    for (int32_t tick = 0; tick < damageCount; ++tick) {
        co_await Seconds(1);
        DealDOTDamage(dotDamage);
    }
    damageLoopParticle->Stop();
    DestroyBullet();
}

void DOTRocket::DealDOTDamage(float tickDamage) {
    // The centre is read anew at each tick, and falls back to the rocket's own node when none is
    // set.
    const Vec3 center = (damageAreaCenter ? damageAreaCenter : Node())->Position();
    const int32_t kills = Blast{center, aoeRadius, tickDamage}.Burn(DealsDamageTo());
    // Kills are not added up across ticks: if the threshold were 3, two ticks of 2 would not
    // count. The flag is touched only once a tick reaches the threshold, and then allows one group
    // kill per launch.
    if (kills >= SmallestGroupKill && !std::exchange(_groupKillMade, true)) SetGroupKill(SmallestGroupKill);
}

/// A rifle grenade, which flies in an arc.
class GranatbuscheRocket : public Rocket {
    DECLARE_TYPE(GranatbuscheRocket, Rocket);

public:
    void GoLive() override {
        Rocket::GoLive();
        Get<RigidBody>()->velocity = Node()->Forward() * velocity;
    }

private:
    // The inherited frame step is kept out, because the rigid body carries the grenade from its
    // launch velocity.
    void OnFrame() override {}
};

DEFINE_TYPE(GranatbuscheRocket) { type.Needs<RigidBody>(); }

/// An explosive arrow; its spread is in plain degrees.
class Arrow : public Rocket {
    DECLARE_TYPE(Arrow, Rocket);

public:
    Arrow() { SpreadMultiplier = 1; }

    void GoLive() override {
        Rocket::GoLive();
        rigidBody->SetCenterOfMass(centerOfMass->LocalPosition());
        rigidBody->velocity = Node()->Forward() * LaunchSpeed;
    }

private:
    static constexpr float LaunchSpeed = 40;

    void OnFrame() override {}

    Ref<RigidBody> rigidBody;
    Ref<SceneNode> centerOfMass;
};

DEFINE_TYPE(Arrow) {
    FIELD(rigidBody).Required();
    FIELD(centerOfMass).Required();
}

}  // namespace Player::AmmunitionSystem::Ammunitions
