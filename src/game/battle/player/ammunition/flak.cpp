/*
 * Flies a shell that reacts only to colliders on two layers and shows its burst whenever it is
 * destroyed. A strike deals its damage and then goes through DestroyBullet, the same exit that
 * shows the burst in the air.
 */
#include "engine/audio/sound_clip.h"
#include "game/battle/player/ammunition/ammunition.h"
#include "game/core/audio/audio_manager.h"

namespace Player::AmmunitionSystem {

/// An anti-aircraft shell: it strikes units only, and bursts in the air when it has missed.
class Flak : public Ammunition {
    DECLARE_TYPE(Flak, Ammunition);

public:
    void DestroyBullet() override;

protected:
    virtual void ShowFlakFx(Vec3 position);

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    std::shared_ptr<SoundClip> flakExplosionAudio;
    Template flakExplosionFx;
};

DEFINE_TYPE(Flak) {
    FIELD(flakExplosionAudio);
    FIELD(flakExplosionFx).Required();
}

void Flak::OnTriggerEnter(Ref<Collider> other) {
    // The layer is tested first, so touching anything else never reaches RegisterContact and the
    // shell flies on.
    if (!LayerMask::Of({"Damageables", "Planes"}).Has(other->Node()->layer) || !RegisterContact()) return;
    if (IsExplosiveAmmoActive()) ShowExplosiveAmmoFX(HitPoint);
    CheckDamageableTarget(other);
    ShowEffect(other);
    DestroyBullet();
}

void Flak::DestroyBullet() {
    // The burst is placed before the base class ends the shell, while the node still stands where
    // the flight stopped.
    ShowFlakFx(Node()->Position());
    Ammunition::DestroyBullet();
}

void Flak::ShowFlakFx(Vec3 position) {
    // Explosive ammunition replaces both the flak effect and its sound.
    if (IsExplosiveAmmoActive()) return ShowExplosiveAmmoFX(position);
    SpawnEffect(flakExplosionFx, position);
    AudioManager::Instance()->PlayCombatAudio(flakExplosionAudio);
}

namespace Ammunitions {

/// The shell of the heavy cannon.
class EightyEightMMFlak : public Flak {
    DECLARE_TYPE(EightyEightMMFlak, Flak);
};

DEFINE_TYPE(EightyEightMMFlak) {}

}  // namespace Ammunitions
}  // namespace Player::AmmunitionSystem
