/*
 * Spawns pooled arrows and steers each one. IndicatorSingleton takes an arrow from the pool and
 * gives it a target and the main camera; from then on the arrow places itself in every late frame
 * and returns to the pool when its target is lost.
 */
#include "game/battle/flow/hud/indicators/indicator.h"

#include "engine/input/screen.h"
#include "game/battle/player/camera/camera_manager.h"
#include "game/battle/units/damageable.h"
#include "game/core/pools/object_pooler.h"

DEFINE_TYPE(Indicator) {
    // OnLateFrame uses the pool component without a check.
    type.Needs<Utilities::PoolObject>();
    FIELD(space);
    FIELD(offset);
}

Indicator::Placement Indicator::Place(Vec2 mark, Vec2 target, Rect room) {
    if (room.Contains(mark)) return {mark};
    const Vec2 position{Clamp(mark.x, room.min.x, room.max.x), Clamp(mark.y, room.min.y, room.max.y)};
    const Vec2 toTarget = target - position;
    // The arrow points down at 0, hence the 90: a target straight to the right has an angle of 0
    // and gives a turn of 90, one straight below has -90 and gives 0.
    return {position, 90 + std::atan2(toTarget.y, toTarget.x) * RadiansToDegrees};
}

void Indicator::OnLateFrame() {
    if (HasLostTarget()) return Get<Utilities::PoolObject>()->GoToPool();
    const Vec3 target = targetTransform->Position();
    // The parent's scale turns canvas units into screen units: a space of 60 at scale 1.5 keeps 90
    // from each edge.
    const Rect room = Screen::SafeArea().Shrunk(Vec2::One * space * Node()->Parent()->WorldScale().x);
    const auto [position, turn] = Place(OnScreen(target + Vec3::Up * offset), OnScreen(target), room);
    Node()->SetPosition({position.x, position.y, 0});
    Node()->SetLocalEulerAngles({0, 0, turn});
}

// A target without a Damageable above it is lost only by going away or becoming inactive.
bool Indicator::HasLostTarget() const {
    if (!targetTransform || !targetTransform->IsActive()) return true;
    const auto health = targetTransform->GetInParents<Damageable>();
    return health && health->IsDead();
}

Vec2 Indicator::OnScreen(Vec3 point) const {
    const Vec3 projected = cam->WorldToScreen(point);
    if (projected.z > 0) return projected.XY();
    // Projection mirrors what is behind the camera; that belongs beyond the edge on its own side.
    const float side = Sign(cam->Node()->PointToLocal(point).x);
    // On a screen 1920 wide this gives x = 2880 or -960 at half height, outside the room, so Place
    // clamps it to that side.
    return Screen::Size() * Vec2{0.5f + side, 0.5f};
}

DEFINE_TYPE(IndicatorSingleton) {
    FIELD(UI).Required();
    OPERATION(SpawnIndicator);
}

Ref<SceneNode> IndicatorSingleton::SpawnIndicator(const std::string& indicatorName, Ref<SceneNode> indicatorTarget) {
    const auto arrow = Utilities::ObjectPooler::Instance()->Spawn(indicatorName, Vec3::Zero, Rotation::Identity, UI);
    if (!arrow) return {};
    const auto indicator = arrow->Get<Indicator>();
    // A pooled arrow may still hold its former target, so both references are set anew on each
    // spawn.
    indicator->targetTransform = indicatorTarget;
    indicator->cam = CameraManager::Instance()->MainCamera();
    arrow->SetLocalScale(Vec3::One);
    arrow->SetSiblingIndex(0);
    return arrow;
}
