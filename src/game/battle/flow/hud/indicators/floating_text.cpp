/*
 * Keeps a text over its target on the screen while its content drifts and fades. Show hands over
 * the target, camera and lifetime and must come before OnStart, whose tweens take their length
 * from it.
 */
#include "game/battle/flow/hud/indicators/floating_text.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

DEFINE_TYPE(FloatingText) {
    FIELD(text).Required();
    FIELD(imageRect).Required();
    FIELD(offset);
    FIELD(textDistance);
    FIELD(distanceRandomnessPercent);
    FIELD(axisWeights);
    FIELD(curve);
}

void FloatingText::Show(std::string content, Ref<SceneNode> target, Ref<Camera> camera, float seconds) {
    text->SetText(std::move(content));
    targetTransform = target;
    targetPosition = target->Position();
    cam = camera;
    _textDuration = seconds;
    // Places and scales the text at once, so it does not wait for the next frame at the template's
    // position.
    OnFrame();
}

void FloatingText::OnStart() {
    // The vertical part is not negative before weighting. With the defaults the distance lies
    // between 56 and 80.
    const Vec2 direction = (Vec2{Random::Range(-1.0f, 1.0f), Random::Fraction()} * axisWeights).Normalized();
    const float distance = textDistance * Random::Range(1 - distanceRandomnessPercent, 1.0f);
    Tween::By(AnchoredPositionOf(imageRect), direction * distance, _textDuration);
    for (const auto& graphic : Node()->GetAllInChildren<Graphic>()) {
        Tween::To(AlphaOf(graphic), 0, _textDuration).WithEase(Ease::InQuad);
    }
}

void FloatingText::OnFrame() {
    timePassed += Time::Delta();
    // Once the target is gone or inactive, the last position stays in use.
    if (targetTransform && targetTransform->IsActive()) targetPosition = targetTransform->Position();
    const Vec3 onScreen = cam->WorldToScreen(targetPosition + Vec3::Up * offset);
    const bool isAhead = onScreen.z > 0;
    // The curve is read backwards: after 0.25 s of a 1 s life it is evaluated at 0.75. Behind the
    // camera the scale is 0, which hides the text.
    Node()->SetLocalScale(Vec3::One * (isAhead ? curve.Evaluate(1 - timePassed / _textDuration) : 0));
    Node()->SetPosition(onScreen.WithZ(0));
}
