/*
 * Turns a sign to the camera on every frame and picks its colour from the distance between them on
 * every fifth. The camera's node is looked up once, at the start, and kept.
 */
#include "game/battle/flow/hud/indicators/billboard_fx.h"

#include "engine/ui/image.h"
#include "game/battle/player/camera/camera_manager.h"

namespace UI {

namespace {

constexpr Color enemyTransparentColor{1, 0, 0, 0.2f};
constexpr Color enemyNormalColor{1, 0, 0, 0.4f};
constexpr Color allyTransparentColor{0, 1, 0, 0.2f};
constexpr Color allyNormalColor{0, 1, 0, 0.4f};
constexpr int32_t FramesBetweenChecks = 5;

}  // namespace

DEFINE_TYPE(BillboardFX) {
    FIELD(billboardSign).Required();
    FIELD(distanceForTransparency);
    FIELD(distanceForDisappearing);
    FIELD(isAlly);
}

void BillboardFX::OnStart() {
    _camTransform = CameraManager::Instance()->MainCamera()->Node();
    billboardSign->SetColor(enemyNormalColor);
}

void BillboardFX::OnFrame() {
    Node()->LookAt(_camTransform->Position());
    if (Time::Frame() % FramesBetweenChecks == 0) {
        billboardSign->SetColor(ColorAt(Distance(Node()->Position(), _camTransform->Position())));
    }
}

Color BillboardFX::ColorAt(float distance) const {
    // The inner limit is tested first, so there is a middle band only where
    // distanceForTransparency is the larger. With limits of 40 and 100, a unit at 70 falls in the
    // band and one at 30 shows no sign.
    if (distance <= distanceForDisappearing) return Color::Clear;
    if (distance <= distanceForTransparency) return isAlly ? allyNormalColor : enemyTransparentColor;
    return isAlly ? allyTransparentColor : enemyNormalColor;
}

}  // namespace UI
