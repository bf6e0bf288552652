#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/core/settings/common_settings.h"

struct RayHit;

namespace Player {

/// Nudges the gun toward an enemy near the line of sight.
class AimAssist : public Component {
    DECLARE_TYPE(AimAssist, Component);

public:
    using AssistUpdate = ::AssistUpdate;

    void UpdateSettings();
    void FindAndChooseTarget();

    bool AimAssistEnabled = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Assist(const RayHit& hit);

    AssistUpdate defaultAssistUpdateMode = AssistUpdate::OnShoot;
    /// The share of the turn made each frame; on a shot, the seconds that the turn takes.
    float aggressiveness = 0.2f;
    float assisterRadius = 2;
    float assisterDistance = 200;
    Tween _assistTurn;
};

}  // namespace Player
