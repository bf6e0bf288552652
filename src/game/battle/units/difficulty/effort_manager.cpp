/*
 * Keeps an effort meter that melts every second and refills with the player's deeds. Both paths
 * meet in ChangeEffort, and when the meter reaches its minimum it jumps back to the maximum and
 * GraphChooser moves to a harder pair of curves.
 */
#include "game/battle/units/difficulty/effort_manager.h"

#include "engine/ui/text.h"
#include "game/battle/units/difficulty/graph_chooser.h"

DEFINE_TYPE(EffortSettings) {
    FIELD(startEffort);
    FIELD(maxEffort);
    FIELD(minEffort);
    FIELD(effortMeltPerSecond);
    FIELD(effortPerSwipe);
    FIELD(effortPerKill);
    FIELD(effortPerPowerupUse);
    FIELD(effortPerDestructableShotLand);
}

DEFINE_TYPE(EffortManager) {
    FIELD(currentEffort).RunTime();
    FIELD(isEnabled);
    FIELD(_effortSetting);
    OPERATION(Swiped);
    OPERATION(UsedPowerUp);
}

void EffortManager::OnStart() {
    if (_effortSetting) currentEffort = _effortSetting->startEffort;
}

void EffortManager::ChangeEffortSettings(std::shared_ptr<EffortSettings> newEffortSettings) {
    // The current effort is kept, and the new bounds first apply at the next change.
    _effortSetting = std::move(newEffortSettings);
}

void EffortManager::StartEffortMelting() {
    if (IsMeasuring()) CallEvery(1, 1, &EffortManager::MeltEffortPerSecond);
}

void EffortManager::MeltEffortPerSecond() { ChangeEffort(-_effortSetting->effortMeltPerSecond); }

// The member pointer selects which amount of the settings to add, so all deeds share one check and
// one path.
void EffortManager::Reward(int32_t EffortSettings::*amount) {
    if (IsMeasuring()) ChangeEffort((*_effortSetting).*amount);
}

void EffortManager::ChangeEffort(int32_t delta) {
    currentEffort = std::max(std::min(currentEffort + delta, _effortSetting->maxEffort), _effortSetting->minEffort);
    // With bounds 0 and 100, a meter at 3 that loses 5 is held at 0, then refilled to 100 as the
    // difficulty rises.
    if (currentEffort == _effortSetting->minEffort) IncreaseDifficulty();
}

void EffortManager::IncreaseDifficulty() {
    currentEffort = _effortSetting->maxEffort;
    GraphChooser::Instance()->IncreaseDifficulty();
}

/// Shows the effort meter's value in the text beside it.
class EffortText : public Component {
    DECLARE_TYPE(EffortText, Component);

    void OnStart() override { text = Get<Text>(); }
    void OnFrame() override { text->SetText(std::to_string(EffortManager::Instance()->CurrentEffort())); }

    Ref<Text> text;
};

DEFINE_TYPE(EffortText) {}
