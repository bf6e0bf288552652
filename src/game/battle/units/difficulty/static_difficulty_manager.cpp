#include "game/battle/units/difficulty/static_difficulty_manager.h"

#include "game/battle/units/difficulty/progress_difficulty_manager.h"

DEFINE_TYPE(StaticDifficultyProfile) {
    FIELD(waveTimeStep);
    FIELD(enemyDamageMultiplier);
    FIELD(allyDamageMultiplier);
}

DEFINE_TYPE(StaticDifficultyManager) {
    FIELD(Brutal).Required();
    FIELD(Extreme).Required();
    FIELD(VeryHard).Required();
    FIELD(Hard).Required();
    FIELD(Normal).Required();
    FIELD(Easy).Required();
    FIELD(Easiest).Required();
    FIELD(currentDifficultyEnum).RunTime();
    OPERATION(SetDifficulty);
}

void StaticDifficultyManager::SetDifficulty(Difficulties difficulty) {
    if (difficulty < Difficulties::Easiest || difficulty > Difficulties::Brutal) {
        return Log::Error("Unimplemented profile enum");
    }
    currentDifficultyEnum = difficulty;
}

const std::shared_ptr<StaticDifficultyProfile>& StaticDifficultyManager::CurrentDifficulty() const {
    const std::array profiles{&Easiest, &Easy, &Normal, &Hard, &VeryHard, &Extreme, &Brutal};
    return *profiles.at(static_cast<size_t>(currentDifficultyEnum));
}

/// Puts the difficulty that the player's history calls for in force, when its battle starts.
class StaticDifficultyChooser : public Component {
    DECLARE_TYPE(StaticDifficultyChooser, Component);

    void OnStart() override {
        StaticDifficultyManager::Instance()->SetDifficulty(
            ProgressDifficultyManager::Instance()->GetProgressDifficulty());
    }
};

// After the game manager has loaded the save, and before whatever reads the difficulty as it starts.
DEFINE_TYPE(StaticDifficultyChooser) { type.StartOrder(-350); }
