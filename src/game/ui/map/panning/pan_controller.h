/*
 * Declares a controller that hands a camera over from an automatic target to manual panning.
 */
#pragma once

#include "engine/scene/component.h"

class VirtualCamera;

/// Lets one finger pan a flat map's camera inside its confiner.
class PanController : public Component, public HasInstance<PanController> {
    DECLARE_TYPE(PanController, Component);

public:
    enum class PanState { Manual, Automatic };

    Ref<SceneNode> FollowObject() const;
    void SetFollowObject(Ref<SceneNode> target);
    void ResetFollowObject() { SetFollowObject(panFollowObject); }

    // Arrival at the target sets this to Manual; Automatic has to be set through the field.
    PanState CurrentState = PanState::Manual;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void TakeOverOnArrival();
    void Pan(Vec2 pixels);

    Ref<SceneNode> panFollowObject;
    float zoomSensitivityMultiplier = 1;
    // Kept from creation, so that panning leaves the depth unchanged.
    float _cameraZaxis = 0;
};
