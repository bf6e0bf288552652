#pragma once

#include "engine/scene/component.h"

class Canvas;
class VirtualCamera;

namespace Player::WeaponSystem {

/// The part of a gun that zooms through a camera of its own, behind an overlay.
class TelescopicSight {
protected:
    /// Hands the view to the scope's camera; the overlay follows once the eye is there.
    void RaiseScope();
    void ShowScopeOverlay(float magnification);
    void LowerScope();

    Ref<Canvas> zoomedViewCanvas;
    Ref<VirtualCamera> scopeCamera;
    Ref<SceneNode> scopeViewImage;
    Vec3 _vibratoForce{3, 3, 3};
    bool _scopeRaised = false;
};

}  // namespace Player::WeaponSystem
