#pragma once

#include "engine/scene/component.h"

class Timeline;

/// Ends the first battle without a result screen, and grades it into the starting difficulty.
class TutorialDeathController : public Component {
    DECLARE_TYPE(TutorialDeathController, Component);

public:
    void StartSequence();
    void PlayAnim();
    void PlayExplosionFX();
    void GoBackToMainMenu();

    bool SkippedFight = false;

private:
    Ref<SceneNode> deathImage;
    Ref<Timeline> director;
    Ref<SceneNode> explosionParticle;
    bool isPlaying = false;
};
