#pragma once

#include "engine/render/running_list.h"
#include "engine/scene/component.h"

/// Blurs the distance.
struct DepthOfField {
    DECLARE_RECORD(DepthOfField);

    bool active = true;
    /// The distances at which the blur starts and is full.
    float start = 90;
    float end = 400;
    /// In pixels of a view 1080 high.
    float radius = 2;
};

/// A look for the finished frame.
class PostProfile : public Asset {
    DECLARE_TYPE(PostProfile, Asset);

public:
    Color tint;
    float saturation = 1;
    float contrast = 1;
    float vignette = 0;
    Color vignetteColor = Color::Black;
    std::optional<DepthOfField> depthOfField;
};

/// Applies its profile to the screen, under the interface, while it is enabled.
class PostVolume : public Component, public RunningList<PostVolume> {
    DECLARE_TYPE(PostVolume, Component);

public:
    std::shared_ptr<PostProfile> profile;

private:
    void OnEnable() override { JoinRunning(); }
    void OnDisable() override { LeaveRunning(); }
};
