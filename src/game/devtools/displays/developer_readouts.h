#pragma once

#include "engine/scene/component.h"

class Text;

/// The frame rate, smoothed, in the label on its node.
class FPSDisplayer : public Component {
    DECLARE_TYPE(FPSDisplayer, Component);

    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> label;
    float deltaTime = 0;
};

/// The damage that each side has dealt per second of the battle.
class ShotDisplay : public Component {
    DECLARE_TYPE(ShotDisplay, Component);

    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> label;
    float timePassed = 0;
};

/// Six lines of the battle's counters, shown while the difficulty graphs are.
class DebugReadoutController : public Component {
    DECLARE_TYPE(DebugReadoutController, Component);

public:
    void CheckVisiblity();
    void StartReadingValues() { systemReadyForReading = true; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

    std::vector<Ref<Text>> labels;
    /// Shows the lines without the developer setting.
    bool testActivate = false;
    float _timePassed = 0;
    bool systemReadyForReading = false;
};

/// "1234.5", or "0" before any time has passed.
std::string DamageRate(float damage, float seconds);
