#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "game/core/pools/object_pooler.h"

/// Keeps a stretch of scenery alive with harmless explosions: pooled ones at its children, or else placed effects.
class RandomExplosionController : public Component {
    DECLARE_TYPE(RandomExplosionController, Component);

    void OnStart() override { StartRoutine(Explode(Node()->Children())); }
    Routine Explode(std::vector<Ref<SceneNode>> explosionPositions);

    Template explosionTemplate;
    std::vector<Ref<ParticleSystem>> particles;
};

DEFINE_TYPE(RandomExplosionController) {
    FIELD(explosionTemplate);
    FIELD(particles);
}

Routine RandomExplosionController::Explode(std::vector<Ref<SceneNode>> explosionPositions) {
    for (;;) {
        co_await RealSeconds(Random::Range(0.1f, 0.9f));
        // Explosions that cannot burn out would pile up behind the pause panel.
        if (Time::Scale() == 0) continue;
        if (explosionTemplate) {
            Utilities::ObjectPooler::Instance()->Spawn(explosionTemplate, Random::Pick(explosionPositions)->Position());
        } else {
            Random::Pick(particles)->Play();
        }
    }
}

/// Swaps an intact object for its broken form when something first touches it.
class FractureOnContact : public Component, public ContactListener {
    DECLARE_TYPE(FractureOnContact, Component);

    void OnTriggerEnter(Ref<Collider>) override;

    Template fracturedTemplate;
};

DEFINE_TYPE(FractureOnContact) { FIELD(fracturedTemplate).Required(); }

void FractureOnContact::OnTriggerEnter(Ref<Collider>) {
    const auto intact = Get<Renderer>();
    if (!intact->IsEnabled()) return;
    Instantiate(fracturedTemplate, Node()->Position(), Node()->WorldRotation());
    intact->SetEnabled(false);
    Destroy();
}
