#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node_template.h"
#include "game/core/states/modal_panel.h"
#include "game/online/services/leader_board_service.h"

class AnalyticToggle;
class Image;
class LeaderBoardDetailer;
class Picture;
class ScrollView;

/// The boards of the rankings page.
struct LeaderBoardData {
    enum class LeaderBoardType { Null, Global, Country, Friends };
};

namespace UI {

/// The rankings page: the global, country and friends boards, with the player's own row on top.
class LeaderboardUI : public ModalPanel {
    DECLARE_TYPE(LeaderboardUI, ModalPanel);

public:
    using LeaderBoardType = LeaderBoardData::LeaderBoardType;

    void OnSwitchToGlobal(bool val);
    void OnSwitchToCountry(bool val);
    void OnSwitchToFriends(bool val);
    void PullData() override;
    void PullDataCountry();
    void GetDataFromBackend(const std::vector<LeaderBoardDto>& lb);
    void InstantiateAccordion();
    void ChangePlayerImageAlfa1();
    void ChangePlayerImageAlfa0();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Dragging the list closes the open detail row.
    void OnListDragged();

    void SwitchTo(LeaderBoardType type, const char* screenView);
    void ClearRows();
    void AddSocialLoginInvitation();
    void ShowLoading();
    void EndLoading();
    /// Each answer carries the number of its request, so that one that comes after a switch is dropped.
    std::function<void(const std::vector<LeaderBoardDto>&)> LeaderBoardDtoHandler();
    Ref<SceneNode> AddRow(const LeaderBoardDto& entry, const UserRankDto& totals, bool isPlayer);

    Template listItemPrefab;
    Ref<SceneNode> listArea;
    Template facebookLogin;
    Template accordion;
    Color selfBackground{0.91f, 0, 1, 1};
    Color othersBackground;
    Color othersBackground2;
    Ref<Image> playerImage;
    /// The colour in which the player's row pulses.
    Color playerPulseColor{0.91f, 0, 1, 1};
    Ref<AnalyticToggle> defaultToggle;
    std::vector<Ref<AnalyticToggle>> allToggles;
    Ref<SceneNode> loadingSprite;
    Ref<ScrollView> ScrollEventTrigger;
    Ref<LeaderBoardDetailer> leaderBoardAccordion;
    Ref<SceneNode> _invitation;
    LeaderBoardType _currentType = LeaderBoardType::Null;
    Ref<AnalyticToggle> _global, _country, _friends;
    Ref<AnalyticToggle> offToggle;
    int32_t _request = 0;
    Tween pulse;
};

}  // namespace UI
