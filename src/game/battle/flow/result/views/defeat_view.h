#pragma once

#include "engine/scene/component.h"

class AudioSource;
class SoundClip;

namespace UI {

/// A part of a lost battle's screen, whose animation plays its sound.
class DefeatView : public Component {
    DECLARE_TYPE(DefeatView, Component);

public:
    void PlaySound();

protected:
    DefeatView() = default;

private:
    Ref<AudioSource> audioSource;
    std::shared_ptr<SoundClip> soundEffect;
};

/// The line that says that the enemy got through.
class EnemyInvadedUI : public DefeatView {
    DECLARE_TYPE(EnemyInvadedUI, DefeatView);
};

/// The view of a battle that ended for want of ammunition.
class AmmoFinishedUI : public DefeatView {
    DECLARE_TYPE(AmmoFinishedUI, DefeatView);
};

}  // namespace UI
