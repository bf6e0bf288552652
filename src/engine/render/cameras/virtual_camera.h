#pragma once

#include "engine/render/running_list.h"
#include "engine/scene/component.h"

/// The space in which a follow offset is measured.
enum class FollowSpace { Target, TargetYaw, World };

/// A shot for the CameraDirector to show. Of the enabled ones, the latest with the highest priority is live.
///
/// It moves its own node to follow and aim. A CameraNoise or CameraConfiner on that node acts on the shot.
class VirtualCamera : public Component, public RunningList<VirtualCamera> {
    DECLARE_TYPE(VirtualCamera, Component);

public:
    static Ref<VirtualCamera> Live();

    /// Follows and aims, lagging as the damping says.
    void Track(float seconds);

    int32_t priority = 0;
    /// How long the change to this camera takes; unset, the director decides.
    std::optional<float> blendSeconds;

    float fieldOfView = 50;
    float orthographicSize = 5;
    float nearClip = 0.1f;
    float farClip = 10000;

    Ref<SceneNode> follow;
    Vec3 followOffset;
    FollowSpace followSpace = FollowSpace::Target;
    /// Seconds in which it all but catches up.
    float followDamping = 0;

    Ref<SceneNode> lookAt;
    /// In the space of `lookAt`.
    Vec3 aimOffset;
    float aimDamping = 0;

private:
    void OnEnable() override;
    void OnDisable() override { LeaveRunning(); }
    Vec3 FollowPoint() const;

    bool settled = false;
};

/// Keeps a virtual camera inside a box of the world.
class CameraConfiner : public Component {
    DECLARE_TYPE(CameraConfiner, Component);

public:
    Vec3 center;
    Vec3 size = Vec3::One;
};
