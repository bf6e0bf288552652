#pragma once

#include "engine/scene/component.h"
#include "game/online/services/leader_board_service.h"

class Animator;
class Image;
class Text;
class LeaderBoardDetailer;

/// One player's row of the rankings; a tap opens the detail row with the player's totals below it.
class LeaderBoardPlayerElement : public Component {
    DECLARE_TYPE(LeaderBoardPlayerElement, Component);

public:
    void InsertDetailToAccordion();

    Ref<LeaderBoardDetailer> leaderBoardAccordion;
    int32_t order = 0;
    UserRankDto UserRankDto;
    /// The backend may send a row without totals.
    bool hasTotals = true;
};

/// The detail row that opens below a tapped row with that player's wins, XP, kills and stars.
class LeaderBoardDetailer : public Component {
    DECLARE_TYPE(LeaderBoardDetailer, Component);

public:
    void SetAccordianOn(int32_t choosenIndex, const UserRankDto& userRankDto);
    void SetAccordionOff();
    void DelayedAccordionCall(int32_t choosenIndex, const UserRankDto& userRankDto);
    void PullDetailsData(const UserRankDto& userRankDto);
    void PullDetailsFallBack();
    bool IsOpen() const { return accordionElement->IsActive(); }

    Ref<SceneNode> playerList;

private:
    void OnCreate() override { accordionElement->SetActive(false); }
    Routine DelayedAccordionOn(int32_t choosenIndex, UserRankDto userRankDto);
    Routine SetAccordionLast();
    void SetSlider(bool on);

    Ref<Text> totalWins;
    Ref<Text> totalXP;
    Ref<Text> totalKills;
    Ref<Text> totalStars;
    Ref<SceneNode> accordionElement;
    Ref<Animator> animator;
};

namespace UI::MainScreen {

/// Shows the player's current rank icon on any menu screen.
class RankImageDisplayer : public Component {
    DECLARE_TYPE(RankImageDisplayer, Component);

public:
    void GetRankImage();
    void Initialize();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShowWhenReady();
    Routine WaitForInitialization();

    Ref<Image> rankImage;
    bool started = false;
};

}  // namespace UI::MainScreen
