/*
 * Turns the position of a hit's source into an arc on the ring, spawned from the pool, turned to
 * the bearing and given 1.5 seconds to fade.
 */
#include "game/battle/flow/hud/circular_damage_indicator_manager.h"

#include "game/battle/flow/hud/indicators/bearing.h"
#include "game/core/loading/fade_out.h"
#include "game/core/pools/object_pooler.h"

namespace Managers {

namespace {

/// Two and a half turns: straight down.
constexpr float UnknownAngle = 900;
constexpr float ArcSeconds = 1.5f;

}  // namespace

DEFINE_TYPE(CircularDamageIndicatorManager) {
    FIELD(indicatorTemplate).Required();
    FIELD(circularCenter).Required();
    FIELD(radius);
}

float CircularDamageIndicatorManager::CalculateAngle(Ref<SceneNode> damageSource) {
    // A missing source, or one that gives no bearing, puts the arc at the bottom.
    return damageSource ? BearingFromWeapon(damageSource->Position()).value_or(UnknownAngle) : UnknownAngle;
}

void CircularDamageIndicatorManager::SummonDamageIndicator(Ref<SceneNode> damageSource) {
    if (!Node()->IsActive() || !indicatorTemplate) return;
    // Bearings run clockwise while a positive turn about z runs the other way, hence the minus. At
    // the default radius a bearing of 90 places the arc 260 units to the right of the centre.
    const Rotation turn = Rotation::Euler(0, 0, -CalculateAngle(damageSource));
    const Vec3 spot = Node()->PointToLocal(circularCenter->Position()) + turn * Vec3::Up * radius;
    if (const auto arc = Utilities::ObjectPooler::Instance()->Spawn(indicatorTemplate, spot, turn, Node())) {
        arc->SetLocalScale(Vec3::One);
        arc->Get<FadeOut>()->FadeDuration = ArcSeconds;
    }
}

}  // namespace Managers
