#pragma once

#include "engine/scene/component.h"

/// The armory's way to the practice range: free once, then for a rewarded ad, and only while the backend answers.
class ArmoryRangeButton : public Component {
    DECLARE_TYPE(ArmoryRangeButton, Component);

public:
    void GoToRange();

private:
    void OnEnable() override;
    void OnConnection() { ShowConnection(true); }
    void OnNoConnection() { ShowConnection(false); }
    void ShowConnection(bool connected);
    void OpenAd();
    void RewardArmoryRange();
    Routine LockRangeButton();

    Ref<SceneNode> armoryRangeNoConnection, armoryRangeOnCooldownImage;
    RoutineHandle lock;
    /// The lock after every ad request.
    static constexpr float shortDelay = 40;
};
