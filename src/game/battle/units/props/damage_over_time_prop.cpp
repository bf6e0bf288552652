/*
 * Replaces the single blast of a destroyable prop with a fire that burns in pulses and then
 * destroys the prop. DealDamage starts the effects and the Burn routine, and each pulse strikes
 * the same area as the base class would.
 */
#include "engine/render/effects/particle_system.h"
#include "game/battle/units/props/destroyable_prop.h"
#include "game/core/audio/audio_manager.h"

namespace Props {

/// A prop that bursts into a fire, which hurts what stands in it once a second until it has burnt out.
class DamageOverTimeProp : public DestroyableProp {
    DECLARE_TYPE(DamageOverTimeProp, DestroyableProp);

    void DealDamage() override;
    void Revive() override;
    Routine Burn();
    void DealDOTDamage();

    int32_t damageCount = 1;
    Ref<ParticleSystem> loopParticle;
    Ref<Renderer> rendererToCloseOnExplosion;
};

DEFINE_TYPE(DamageOverTimeProp) {
    FIELD(damageCount);
    FIELD(loopParticle).Required();
    FIELD(rendererToCloseOnExplosion);
}

void DamageOverTimeProp::DealDamage() {
    if (rendererToCloseOnExplosion) rendererToCloseOnExplosion->SetEnabled(false);
    AudioManager::Instance()->PlayCombatAudio(explosionSoundEffect);
    explosionVisualEffect.Get<ParticleSystem>()->Play();
    loopParticle->Play();
    // Burn ends by destroying the node, which would leave nothing to revive in a weapon test
    // scene.
    if (!WeaponTestScene()) StartRoutine(Burn());
}

Routine DamageOverTimeProp::Burn() {
    // The first pulse comes at once: a damageCount of 3 burns at 0, 1 and 2 seconds, and 1 or less
    // burns once.
    DealDOTDamage();
    for (int32_t pulses = 1; pulses < damageCount; ++pulses) {
        co_await Seconds(1);
        DealDOTDamage();
    }
    loopParticle->Stop();
    Node()->Destroy();
}

void DamageOverTimeProp::DealDOTDamage() {
    const int32_t kills = AreaBlast().Burn(dealsDamageTo);
    // Kills are counted per pulse, not summed. A large pulse is reported as just
    // SmallestGroupKill, and after one report the flag stops any more; a smaller pulse leaves the
    // next free to try.
    if (!_groupKillMade) SetGroupKill(std::min(kills, SmallestGroupKill));
}

void DamageOverTimeProp::Revive() {
    if (rendererToCloseOnExplosion) rendererToCloseOnExplosion->SetEnabled(true);
    loopParticle->Stop();
    DestroyableProp::Revive();
}

}  // namespace Props
