#pragma once

#include "engine/scene/component.h"

class Image;
class Picture;

/// A health bar drawn as a sequence of pictures, with an animation from one to the next.
class ProgressBar : public Component {
    DECLARE_TYPE(ProgressBar, Component);

public:
    /// From 0 to 100.
    void HealthValue(float health);
    void FinishedAnim();
    void FinishedMove() { FinishedAnim(); }

    std::vector<std::shared_ptr<Picture>> healthSprites;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetDamage(bool value);
    /// The last picture stands for all beyond it.
    std::shared_ptr<Picture> SpriteAt(int32_t index) const;

    int32_t healthSpriteIndex = 0;
    /// Set by content to apply `hp` once.
    bool enable = false;
    float hp = 100;
    Ref<Image> barNextImage, barCurrentImage;
};
