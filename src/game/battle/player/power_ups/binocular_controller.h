#pragma once

#include "engine/scene/component.h"

class Animator;
class Canvas;
class VirtualCamera;

namespace Player::PowerUpSystem {

/// The binoculars that the player raises to mark a target.
class BinocularController : public Component {
    DECLARE_TYPE(BinocularController, Component);

public:
    /// Calls back once they are at the eyes.
    void LookThroughBinoculars(std::function<void()> callback) { StartRoutine(Raise(std::move(callback))); }
    void CloseBinoculars();

private:
    Routine Raise(std::function<void()> callback);

    Ref<Animator> wieldAnimation;
    Ref<Canvas> binocularCanvas;
    Ref<SceneNode> binocularModel;
    Ref<VirtualCamera> binocularCamera;
};

}  // namespace Player::PowerUpSystem
