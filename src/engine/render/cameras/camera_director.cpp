/*
 * Picks the live virtual camera, turns its pose, lens and noise into a shot, and writes that to
 * the Camera of the same node. A change of live camera starts a blend from the shot last shown.
 * Jolts are added only while showing, so they never enter the stored shot or a later blend.
 */
#include "engine/render/cameras/camera_director.h"

#include "engine/render/camera.h"
#include "engine/render/cameras/camera_shake.h"
#include "engine/render/cameras/virtual_camera.h"

DEFINE_TYPE(CameraDirector) {
    // Show uses the node's Camera without checking for it.
    type.Needs<Camera>();
    FIELD(blendSeconds);
    FIELD(unscaledTime);
}

void CameraDirector::Direct() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // The ones that are not live move too, so that a blend leads to a camera already in place.
    for (const Ref<VirtualCamera>& camera : VirtualCamera::Running()) camera->Track(seconds);
    const Ref<VirtualCamera> next = VirtualCamera::Live();
    // With no virtual camera running, the Camera keeps its last pose and lens.
    if (!next) return;
    if (next != live) CutOrBlendTo(next);
    blendElapsed += seconds;
    shown = IsBlending() ? Mix(blendFrom, ShotOf(*live), SmoothStep(0, 1, blendElapsed / blendLength)) : ShotOf(*live);
    Show(*shown);
}

void CameraDirector::CutOrBlendTo(Ref<VirtualCamera> next) {
    live = next;
    blendElapsed = 0;
    // The first shot has nothing to blend from, so a length of 0 makes it a cut. Otherwise the
    // incoming camera's own time wins over the director's.
    blendLength = shown ? next->blendSeconds.value_or(blendSeconds) : 0;
    // This may itself be halfway through a blend, so an interrupted blend goes on without a jump.
    // It stays still while the new shot moves.
    if (shown) blendFrom = *shown;
}

CameraDirector::Shot CameraDirector::ShotOf(const VirtualCamera& camera) {
    const Ref<CameraNoise> noise = camera.Get<CameraNoise>();
    const Shake shake = noise ? noise->Current() : Shake{};
    const Rotation rotation = camera.Node()->WorldRotation();
    return {camera.Node()->Position() + rotation * shake.offset, rotation * Rotation::Euler(shake.degrees),
            Lens{camera.fieldOfView, camera.orthographicSize, camera.nearClip, camera.farClip}};
}

CameraDirector::Shot CameraDirector::Mix(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lens{Lerp(from.lens.fieldOfView, to.lens.fieldOfView, t),
                 Lerp(from.lens.orthographicSize, to.lens.orthographicSize, t),
                 std::min(from.lens.nearClip, to.lens.nearClip), std::max(from.lens.farClip, to.lens.farClip)}};
}

void CameraDirector::Show(const Shot& shot) const {
    const Shake jolt = ImpulseSource::FeltAt(shot.position);
    Node()->SetPose(shot.position + shot.rotation * jolt.offset, shot.rotation * Rotation::Euler(jolt.degrees));
    Camera& camera = *Get<Camera>();
    camera.fieldOfView = shot.lens.fieldOfView;
    camera.orthographicSize = shot.lens.orthographicSize;
    camera.nearClip = shot.lens.nearClip;
    camera.farClip = shot.lens.farClip;
}
