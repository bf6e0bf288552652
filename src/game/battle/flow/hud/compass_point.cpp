/*
 * Keeps a unit's mark on the compass strip in line with its bearing from the weapon. The mark is a
 * separate node, made through the CompassManager on first need; while enabled, each frame works
 * out the angle and then moves the mark.
 */
#include "game/battle/flow/hud/compass_point.h"

#include "game/battle/flow/hud/indicators/bearing.h"
#include "game/battle/flow/hud/indicators/compass_manager.h"

DEFINE_TYPE(CompassPoint) {
    FIELD(pointType);
    FIELD(AngleDiffirence).RunTime();
    OPERATION(EnableCompassPoint);
    OPERATION(DisableCompassPoint);
}

void CompassPoint::SetupCompassPoint() {
    const auto compass = CompassManager::Instance();
    CompassPointTransform = compass->CreatePoint(pointType);
    // Without a mark the pointer stays null, so the next enable or disable call tries again.
    if (!CompassPointTransform) return;
    angleToPositionMultiplier = compass->angleToPositionMultiplier;
    compassCenter = compass->Center();
}

void CompassPoint::EnableCompassPoint() {
    if (!CompassPointTransform) SetupCompassPoint();
    if (!CompassPointTransform) return;
    CompassPointTransform->SetActive(true);
    isEnabled = true;
    // Places the mark at once, so it does not show at an old spot until the next frame.
    OnFrame();
}

void CompassPoint::DisableCompassPoint() {
    if (CompassPointTransform) {
        CompassPointTransform->SetActive(false);
    } else {
        SetupCompassPoint();
    }
    isEnabled = false;
}

void CompassPoint::HideMark() {
    if (CompassPointTransform) CompassPointTransform->SetActive(false);
    isEnabled = false;
}

void CompassPoint::OnFrame() {
    if (!isEnabled) return;
    CalculateAngleDiffirence();
    MovePoint();
}

void CompassPoint::OnDestroy() {
    if (CompassPointTransform) CompassPointTransform->Destroy();
}

void CompassPoint::CalculateAngleDiffirence() {
    // Without a bearing the last angle stays, so the mark holds still.
    AngleDiffirence = BearingFromWeapon(Node()->Position()).value_or(AngleDiffirence);
}

void CompassPoint::MovePoint() {
    // With a multiplier of 4, an angle of 30 lies 120 units to the right of the centre and -30 as
    // far to the left.
    CompassPointTransform->SetLocalPosition(compassCenter + Vec3::Right * AngleDiffirence * angleToPositionMultiplier);
}
