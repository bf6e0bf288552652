#pragma once

#include "game/core/states/modal_panel.h"
#include "game/progression/objectives/objective.h"

class Button;
class Image;
class Text;
namespace UI::Loot {
class ChestController;
}

namespace UI::MainScreen::Objectives {

class ObjectiveField;

/// The objectives page: the login streak, and a tab each of daily and main objectives with their rewards.
class ObjectivesUI : public ModalPanel {
    DECLARE_TYPE(ObjectivesUI, ModalPanel);

public:
    enum class ObjectiveCategoryNames { daily, seasonal };

    void PullData() override;
    void OpenCategory(int32_t catName);
    /// Of the tab that is shown.
    void CollectAll();
    /// False when the row's objective has nothing to give.
    bool CollectReward(ObjectiveField& objField);

private:
    void OnStart() override;
    void OnDisable() override;
    bool ShowsDailies() const { return _currentCatName == ObjectiveCategoryNames::daily; }
    void ShowLoginStreak();
    void ListObjectives(Game::Objectives::ObjectiveList objectives, Ref<SceneNode> area);
    void CheckNotifications();
    void RefreshTimerText();

    bool FindTotalRewardAndDestroyField(ObjectiveField& objField);
    void AddItemReward(const std::shared_ptr<Game::Inventory::Item>& item, int32_t amount);
    /// Pays the totals out, shows them as cards, and empties them.
    void HandOverTotals();

    Ref<Loot::ChestController> chestController;
    Template dayStreakPrefab;
    Ref<SceneNode> dayStreakAreaRect;
    Ref<Image> dailyRewardImage;
    Ref<Text> dailyRewardName;
    Ref<Button> collectAllButton;
    Template objectivePrefab;
    Ref<SceneNode> dailyObjectivesAreaRect;
    Ref<SceneNode> seasonalObjectivesAreaRect;
    Ref<SceneNode> dailyObjectivesTab;
    Ref<SceneNode> seasonalObjectivesTab;
    Ref<Text> missionRefreshText;
    Ref<SceneNode> missionTimerArea;
    Ref<SceneNode> mainObjectiveNotification;
    Ref<SceneNode> dailyObjectiveNotification;

    ObjectiveCategoryNames _currentCatName = ObjectiveCategoryNames::daily;
    int32_t _totalCoins = 0;
    int32_t _totalDiamonds = 0;
    Game::Inventory::ItemList _totalItems;
};

}  // namespace UI::MainScreen::Objectives
