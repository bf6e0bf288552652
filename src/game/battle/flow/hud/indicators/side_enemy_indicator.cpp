/*
 * Shows how many living enemies are out of view on either side. Each SideIndicatorSubscriber adds
 * its renderer to a shared list when enabled and removes it when disabled; a timer goes through
 * that list every 0.3 s and updates the two counters.
 */
#include "game/battle/flow/hud/indicators/side_enemy_indicator.h"

#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "game/battle/flow/hud/indicators/bearing.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/units/damageable.h"

namespace {

constexpr float CountingInterval = 0.3f;

// A unit without a Damageable counts as alive.
bool IsAlive(Ref<SceneNode> unit) {
    const auto health = unit->GetInParents<Damageable>();
    return !health || !health->IsDead();
}

}  // namespace

DEFINE_TYPE(SideEnemyIndicator) {
    FIELD(leftSideObject).Required();
    FIELD(rightSideObject).Required();
    FIELD(leftSideText).Required();
    FIELD(rightSideText).Required();
    OPERATION(CheckActiveRenderers);
}

void SideEnemyIndicator::OnStart() {
    // One that a subscriber called into being, in a scene without a HUD, has nothing to show.
    if (!leftSideText) return;
    SetIndcators(0, 0);
    CallEvery(CountingInterval, CountingInterval, &SideEnemyIndicator::CountUnseen);
}

void SideEnemyIndicator::CountUnseen() {
    const auto cameras = CameraManager::Instance();
    // Without a camera there is no bearing to measure, so the last counts stay on show.
    if (!cameras || !cameras->MainCamera()) return;
    int32_t left = 0, right = 0;
    for (const auto& renderer : RenderersToTrack) {
        if (!renderer || renderer->IsVisible() || !IsAlive(renderer->Node())) continue;
        // A negative bearing is to the left: -30 adds to the left count, 150 to the right, and
        // exactly 0 to the right as well.
        ++(Bearing(cameras->MainCamera()->Node(), renderer->Node()->Position()) < 0 ? left : right);
    }
    SetIndcators(left, right);
}

void SideEnemyIndicator::SetIndcators(int32_t leftCount, int32_t rightCount) {
    leftSideText->SetText(std::to_string(leftCount));
    leftSideObject->SetActive(leftCount > 0);
    rightSideText->SetText(std::to_string(rightCount));
    rightSideObject->SetActive(rightCount > 0);
}

// Drops the entries whose renderer is gone or whose node is inactive.
void SideEnemyIndicator::CheckActiveRenderers() {
    std::erase_if(RenderersToTrack, [](Ref<Renderer> renderer) { return !renderer || !renderer->Node()->IsActive(); });
}

DEFINE_TYPE(SideIndicatorSubscriber) {}

void SideIndicatorSubscriber::OnStart() {
    hasStarted = true;
    rend = Node()->GetInChildren<Renderer>();
    // Makes the first registration, which OnEnable holds back until the renderer has been found.
    OnEnable();
}

void SideIndicatorSubscriber::OnEnable() {
    // Before OnStart, rend is still empty and would only put an empty entry in the list.
    if (hasStarted) SideEnemyIndicator::Instance()->RenderersToTrack.push_back(rend);
}

void SideIndicatorSubscriber::OnDisable() {
    // Asks whether the instance exists first, because Instance() could create a new one just to
    // remove something from it.
    if (SideEnemyIndicator::InstanceExists()) std::erase(SideEnemyIndicator::Instance()->RenderersToTrack, rend);
}
