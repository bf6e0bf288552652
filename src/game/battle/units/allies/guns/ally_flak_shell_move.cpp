#include "engine/base/random.h"
#include "game/core/pools/object_pooler.h"

/// The shell of an allied anti-aircraft gun, which bursts in the sky for show.
class AllyFlakShellMove : public Component, public IPoolable {
    DECLARE_TYPE(AllyFlakShellMove, Component);

public:
    void OnPoolSpawn() override {
        TargetPlaneTransform = {};
        _lastKnownPos.reset();
        CallAfter(explosionDelay, &AllyFlakShellMove::Explode);
    }
    void OnGoToPool() override {}

    /// With one, it bursts near that plane instead of where it has flown.
    Ref<SceneNode> TargetPlaneTransform;

private:
    void OnFrame() override {
        Node()->Translate(Vec3::Forward * (velocity * Time::Delta()));
        if (TargetPlaneTransform) _lastKnownPos = TargetPlaneTransform->Position();
    }

    void Explode() {
        const Vec3 stray{Random::Range(-2.0f, 2.0f), Random::Range(-10.0f, 10.0f), Random::Range(-6.0f, 0.0f)};
        Utilities::ObjectPooler::Instance()->Spawn(flakEffectTemplate,
                                                   _lastKnownPos.value_or(Node()->Position()) + stray);
        Get<Utilities::PoolObject>()->GoToPool();
    }

    Template flakEffectTemplate;
    float velocity = 0;
    float explosionDelay = 0;
    std::optional<Vec3> _lastKnownPos;
};

DEFINE_TYPE(AllyFlakShellMove) {
    FIELD(flakEffectTemplate).Required();
    FIELD(velocity);
    FIELD(explosionDelay);
}
