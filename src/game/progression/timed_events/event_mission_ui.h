/*
 * Declares the event panel, whose methods are split between two sources: one for tries, countdown
 * and battle entry, the other for the board and prize tiers. Opening the panel fills both halves,
 * and closing it destroys the board rows and tier lines and stops both pulses. The board arrives
 * later than the rest, through PullData's callback to ListBoard.
 */
#pragma once

#include "engine/animation/tween.h"
#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/scene/node_template.h"
#include "game/core/singleton.h"

class AnalyticButton;
class EventRewardInfo;
class EventSettings;
class Image;
class InfoboxRewardItem;
class Picture;
class Text;
struct EventData;

namespace VeltoHttpService::Velto::LeaderBoarService {
struct LeaderBoardDto;
}

/// The timed event's popup: its countdown, score, daily tries, board and prizes, and the way into its battle.
class EventMissionUI : public AutoCleanupSingleton<EventMissionUI> {
    DECLARE_TYPE(EventMissionUI, AutoCleanupSingleton<EventMissionUI>);

public:
    // Rewrites name, score and tries and settles the battle button; it may also refill and save
    // the tries.
    void UpdateEventMissionUI(const EventData& data);
    void UpdateInEvent(const EventData& data);
    void UpdateWaitingForNextEvent(const EventData& data);
    void OnEventEnd(const EventData& data);
    void OnEventStarted(const EventData& /*data*/) {}

    void EnterEvent();
    void OpenAd();
    void RewardEventAD();
    // Stands between both entries and LoadBattle, so that a full chest queue is confirmed first.
    void ControlChest();
    void LoadBattle();

    // Only sends the request; rows appear when ListBoard gets the answer.
    void PullData();
    void ListActiveEventRewards();

    void ChooseTryButton();
    void CheckBattleButtonActive();
    void CheckEventEnergyReset();
    void OverflowEventEnergy();
    void SetTriesText();
    void BattleButtonSetActiveTrue();
    void BattleButtonSetActiveFalse();
    void ChangeColors(Color color);

    void Close();
    void NoFurtherEvents();
    void ChangePlayerImageAlfa1();
    void ChangePlayerImageAlfa0();

private:
    using LeaderBoardDto = VeltoHttpService::Velto::LeaderBoarService::LeaderBoardDto;

    void OnEnable() override;
    void OnDisable() override;
    void ShowCountdown(const char* caption, DateTime until, Color color);
    void ListBoard(const std::vector<LeaderBoardDto>& entries);
    void FillOwnRow(Ref<SceneNode> row, const LeaderBoardDto& entry);
    // Also makes the player's own row within the ranking; isOwn then picks the locally stored name
    // instead of the alias.
    Ref<SceneNode> AddOtherRow(const LeaderBoardDto& entry, bool isOwn);
    // Must leave no row or line behind, as the next opening builds them anew.
    void ClearBoardAndTiers();
    /// The battle button breathes while it can start a battle.
    void AnimateBattleButton(bool animates);

    std::shared_ptr<EventSettings> eventSettings;
    Ref<Text> eventNameText;
    Ref<Text> timerText;
    Ref<Text> timer;
    Ref<Text> xp;
    Ref<Text> dailyTriesCountText;
    Ref<SceneNode> dailyTriesButton;
    Ref<SceneNode> watchButton;
    Ref<SceneNode> watchAdButton;
    Ref<SceneNode> multipliedTriesBadge;
    Ref<SceneNode> lockImage;
    Ref<SceneNode> loadinAnim;
    Ref<AnalyticButton> battleButton;
    std::vector<Ref<Image>> battleImages;
    Ref<Image> cloakImage;

    Ref<SceneNode> leaderboardScrollview;
    // Used for the own row on top and for every ranked row.
    Template leaderboardPlayerTemplate;
    Color selfBackground = Color::White;
    Color othersBackground = Color::White;
    Color othersBackground2 = Color::White;
    // The image of the player's own row, set by FillOwnRow and faded by pulse. It belongs to a
    // board row, so pulse has to stop before that row is destroyed.
    Ref<Image> playerImage;

    std::shared_ptr<Picture> coinImage;
    std::shared_ptr<Picture> gemImage;
    Template eventRewardLineTemplate;
    Template eventRewardTemplate;
    Ref<SceneNode> spawnRect;

    Color waitingColor = Color::Red;
    Color runningColor = Color::White;

    int32_t _energyMultiplier = 1;
    // True once an ad has paid for the entry, until UpdateEventMissionUI clears it.
    bool _isAd = false;
    bool _isEventActive = false;
    bool battleButtonAnimates = false;
    float pulseScale = 1.05f;
    // Fades the player's own row; fightPulse scales the battle button.
    Tween pulse;
    Tween fightPulse;
    std::vector<Ref<InfoboxRewardItem>> rewardItems;
    std::vector<Ref<EventRewardInfo>> eventRewardInfos;
    // Every row made for the board, the own row included, kept so that closing can destroy them.
    std::vector<Ref<SceneNode>> boardRows;
};
