/*
 * Moves and aims the nodes of virtual cameras, and chooses which of them is live. Track follows
 * first, then confines, then aims, each step working from the position that the one before left on
 * the node. The node's own pose is the only memory of the lag.
 */
#include "engine/render/cameras/virtual_camera.h"

#include "engine/base/bounds.h"

namespace {

/// The share of the way to go in this much time, so that a hundredth is left after `damping` seconds.
float CatchUp(float damping, float seconds) { return damping <= 0 ? 1 : 1 - std::pow(0.01f, seconds / damping); }

}  // namespace

DEFINE_TYPE(VirtualCamera) {
    type.CreationOrder(-1000);
    FIELD(priority);
    FIELD(blendSeconds);
    FIELD(fieldOfView);
    FIELD(orthographicSize);
    FIELD(nearClip);
    FIELD(farClip);
    FIELD(follow);
    FIELD(followOffset);
    FIELD(followSpace);
    FIELD(followDamping);
    FIELD(lookAt);
    FIELD(aimOffset);
    FIELD(aimDamping);
}

Ref<VirtualCamera> VirtualCamera::Live() {
    Ref<VirtualCamera> live;
    for (const Ref<VirtualCamera>& camera : Running()) {
        // On equal priority the later one in the running list wins.
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

void VirtualCamera::OnEnable() {
    JoinRunning();
    // Makes the next Track jump straight to its target instead of gliding from an old pose.
    settled = false;
}

// Needs `follow` to be set, which Track checks. TargetYaw flattens the forward direction, so pitch
// and roll of the target do not swing the offset.
Vec3 VirtualCamera::FollowPoint() const {
    Rotation space;
    if (followSpace == FollowSpace::Target) space = follow->WorldRotation();
    if (followSpace == FollowSpace::TargetYaw) space = Rotation::Look(follow->Forward().WithY(0));
    return follow->Position() + space * followOffset;
}

void VirtualCamera::Track(float seconds) {
    SceneNode& node = *Node();
    // With a damping of 2 seconds, a step of 1 second covers 1 - 0.01^0.5, or 90%, of the way.
    if (follow) node.SetPosition(Lerp(node.Position(), FollowPoint(), settled ? CatchUp(followDamping, seconds) : 1));
    // Comes before aiming, so that the camera looks at its target from where it really ends up.
    if (const Ref<CameraConfiner> confiner = Get<CameraConfiner>(); confiner && confiner->IsEnabled()) {
        node.SetPosition(Bounds::Around(confiner->center, confiner->size).Nearest(node.Position()));
    }
    if (lookAt) {
        const Rotation aim = Rotation::Look(lookAt->Position() + lookAt->DirectionToWorld(aimOffset) - node.Position());
        node.SetWorldRotation(Slerp(node.WorldRotation(), aim, settled ? CatchUp(aimDamping, seconds) : 1));
    }
    // Without a target it stays unsettled, so the first one assigned later is reached at once.
    settled = follow || lookAt;
}

DEFINE_TYPE(CameraConfiner) {
    FIELD(center);
    FIELD(size);
}
