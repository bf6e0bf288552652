#pragma once

#include "game/core/singleton.h"

class Image;
class Picture;
class Text;

namespace UI {

/// The HUD's goal panel: it shows the one number that decides the level.
class GoalDisplay : public Singleton<GoalDisplay> {
    DECLARE_TYPE(GoalDisplay, Singleton<GoalDisplay>);

public:
    void SetKillCountText(const std::string& text);
    void SetSurvivalTimeText(const std::string& text) { Tick(SurvivalTimeText, text); }
    void SetBossSurvivalTimeText(const std::string& text) { Tick(BossSurvivalTimeText, text); }
    void SetPassLimitText(const std::string& text) { Tick(PassLimitText, text); }

private:
    void OnCreate() override;
    void OnStart() override;
    Ref<SceneNode> PanelOfGoal() const;
    void Tick(Ref<Text> label, const std::string& text) const;

    Ref<SceneNode> killEnemiesPanel, passLimitPanel, survivePanel, bossPanel, timedBossPanel, eventPanel;
    Ref<Text> SurvivalTimeText, PassLimitText, KillEnemiesToPass, BossSurvivalTimeText, _bossNameText;
    std::string bossName;
    Ref<Image> ShieldImage;
    /// One for each kind of vehicle that the player can ride.
    std::vector<std::shared_ptr<Picture>> specialSprites;
    Color _originalColor{1, 0.792f, 0, 1};
    Color _tickColor{1, 0, 0, 1};
};

}  // namespace UI
