#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/running_list.h"
#include "engine/scene/component.h"

class VirtualCamera;

/// Drives the Camera of its node from the live virtual camera, blending when that changes, and shakes it.
class CameraDirector : public Component, public RunningList<CameraDirector> {
    DECLARE_TYPE(CameraDirector, Component);

public:
    void Direct();
    bool IsBlending() const { return blendElapsed < blendLength; }

    float blendSeconds = 0.3f;
    /// Blends and damping go on in slow motion and pause.
    bool unscaledTime = true;

private:
    struct Shot {
        Vec3 position;
        Rotation rotation;
        Lens lens;
    };

    void OnEnable() override { JoinRunning(); }
    void OnDisable() override { LeaveRunning(); }
    static Shot ShotOf(const VirtualCamera& camera);
    static Shot Mix(const Shot& from, const Shot& to, float t);
    void CutOrBlendTo(Ref<VirtualCamera> next);
    void Show(const Shot& shot) const;

    Ref<VirtualCamera> live;
    std::optional<Shot> shown;
    Shot blendFrom;
    float blendElapsed = 0;
    float blendLength = 0;
};
