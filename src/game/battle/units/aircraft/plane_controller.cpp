/*
 * Fills the sky with harmless planes. A timer in PlaneController spawns one at a random point,
 * PlaneMoveForward carries it along at the speed it was given, and PlaneDestroyer returns it to
 * the pool. planeTemplate must carry PlaneMoveForward, whose speed is set right after the spawn.
 */
#include "game/battle/units/aircraft/plane_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "game/battle/flow/result/combat_over_state.h"
#include "game/core/game_manager.h"
#include "game/core/pools/object_pooler.h"

/// Flies a harmless plane straight ahead.
class PlaneMoveForward : public Component {
    DECLARE_TYPE(PlaneMoveForward, Component);

public:
    void ChangeSpeed(float newSpeed) { moveSpeed = newSpeed; }

private:
    void OnFrame() override { Node()->Translate(Vec3::Forward * (moveSpeed * Time::Delta())); }

    float moveSpeed = 0;
};

DEFINE_TYPE(PlaneMoveForward) { FIELD(moveSpeed); }

/// Takes a harmless plane away once nobody sees it, and silences it on the result screen.
class PlaneDestroyer : public Component, public IPoolable {
    DECLARE_TYPE(PlaneDestroyer, Component);

public:
    // The minimum life gives a plane spawned out of view time to fly into it before the first
    // test.
    void OnPoolSpawn() override { CallAfter(static_cast<float>(minLifeTime), &PlaneDestroyer::DestroyIfNotVisible); }
    void OnGoToPool() override {}

private:
    void OnPhysicsStep() override {
        const auto game = Managers::GameManager::Instance();
        // Set on each step, so the sound comes back once the state is left; with no game manager
        // it stays on.
        audioSource->SetEnabled(!game || !game->IsInState<UI::CombatOverState>());
    }

    void DestroyIfNotVisible() {
        // Asks again each second: with a minimum life of 20, at 20, 21, 22 and so on until the
        // renderer is out of view.
        if (planesRenderer->IsVisible()) return CallAfter(1, &PlaneDestroyer::DestroyIfNotVisible);
        Get<Utilities::PoolObject>()->GoToPool();
    }

    int32_t minLifeTime = 0;
    Ref<Renderer> planesRenderer;
    Ref<AudioSource> audioSource;
};

DEFINE_TYPE(PlaneDestroyer) {
    FIELD(minLifeTime);
    FIELD(planesRenderer).Required();
    FIELD(audioSource).Required();
}

DEFINE_TYPE(PlaneController) {
    FIELD(isActive);
    FIELD(spawnPoints);
    FIELD(planeSpeedRange);
    FIELD(planeHeightVariance);
    FIELD(spawnInterval);
    FIELD(planeTemplate);
}

void PlaneController::OnStart() {
    // A battle without one gets an empty one when its end asks for it.
    if (isActive && !spawnPoints.empty()) CallEvery(spawnInterval, spawnInterval, &PlaneController::SpawnPlane);
}

void PlaneController::SpawnPlane() {
    const Ref<SceneNode> point = Random::Pick(spawnPoints);
    // A point at height 100 with a variance of 15 gives 85 to 115.
    const Vec3 position = point->Position() + Vec3::Up * Random::Range(-planeHeightVariance, planeHeightVariance);
    const auto plane = Utilities::ObjectPooler::Instance()->Spawn(planeTemplate, position, point->WorldRotation());
    // Whole speeds only: a range of 40 to 60 gives 40 to 59.
    plane->Get<PlaneMoveForward>()->ChangeSpeed(
        static_cast<float>(Random::Range(planeSpeedRange.x, planeSpeedRange.y)));
}
