/*
 * Measures horizontal angles by flattening both directions to the ground plane, so height
 * differences do not count. A point straight to the observer's right gives 90.
 */
#include "game/battle/flow/hud/indicators/bearing.h"

#include "game/battle/player/player_controller.h"

float Bearing(Ref<SceneNode> observer, Vec3 point) {
    return SignedAngle(observer->Forward().WithY(0), (point - observer->Position()).WithY(0), Vec3::Up);
}

std::optional<float> BearingFromWeapon(Vec3 point) {
    const auto player = Player::PlayerController::Instance();
    if (!player || !player->ActiveWeaponTransform()) return std::nullopt;
    return Bearing(player->ActiveWeaponTransform(), point);
}
