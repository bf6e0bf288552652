#pragma once

#include "engine/scene/component.h"

class Animator;
class Image;
class Picture;
class Text;

namespace Assets::Scripts::UI::Button {

/// The face of a power-up button: its picture and count in front, and the cooldown clock on its back.
class PowerupSelector : public Component {
    DECLARE_TYPE(PowerupSelector, Component);

public:
    /// With none left, an add sign takes the place of the count.
    void SetCount(int32_t value);
    /// Shows the count or the add sign, as the count stands; both styles of button look the same.
    void ChangeTemplate(int32_t style);
    void SetPowerupSprite(const std::shared_ptr<Picture>& sprite);
    void Shine();
    void StopShine();
    void StartCooldownAnimation(int32_t cooldown);

private:
    Routine TickCooldown(int32_t maxCooldown);
    void Flip(bool toFront);

    Ref<Text> countText;
    Ref<SceneNode> addButton;
    Ref<Image> powerupImage, shineMaskImage, powerupCooldownImage;
    Ref<Animator> powerupButtonAnimator;
    Ref<Text> cooldownText;
    Ref<Image> cooldownClockImage;

    int32_t count = 0;
    RoutineHandle _cooldownTicks;
};

}  // namespace Assets::Scripts::UI::Button
