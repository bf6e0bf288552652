#pragma once

#include "game/core/states/gameplay_state.h"

namespace States {

/// Counts a visit or some seconds in a menu statistic.
void AddToMenuStatistic(std::string_view key, int32_t amount);

/// A menu page, which shows its panel for as long as it is current.
template <class T>
class PageState : public SceneState<T> {
public:
    void Activate() override {
        this->modalPanel->ShowModal();
        GameplayState::Activate();
    }
    void Deactivate() override { this->modalPanel->HideModal(); }
    void UpdateState() override {}
};

/// A page whose visits and time the menu's analysis record reports.
template <class T>
class CountedPageState : public PageState<T> {
public:
    void Activate() override {
        PageState<T>::Activate();
        AddToMenuStatistic(T::ClickStatistic, 1);
    }
    void UpdateState() override { this->ElapseTime(); }
};

/// The armory page.
class ArmoryState : public CountedPageState<ArmoryState> {
    DECLARE_TYPE(ArmoryState, CountedPageState<ArmoryState>);

public:
    static constexpr std::string_view ClickStatistic = "MainMenuArmoryClick";
    void Deactivate() override;
};

/// The shop page.
class ShopState : public CountedPageState<ShopState> {
    DECLARE_TYPE(ShopState, CountedPageState<ShopState>);

public:
    static constexpr std::string_view ClickStatistic = "MainMenuShopClick";
};

/// The objectives page.
class ObjectivesState : public CountedPageState<ObjectivesState> {
    DECLARE_TYPE(ObjectivesState, CountedPageState<ObjectivesState>);

public:
    static constexpr std::string_view ClickStatistic = "MainMenuObjectiveClick";
};

/// The rankings page, which opens on the global list.
class LeaderboardState : public CountedPageState<LeaderboardState> {
    DECLARE_TYPE(LeaderboardState, CountedPageState<LeaderboardState>);

public:
    static constexpr std::string_view ClickStatistic = "MainMenuRankingClick";
    void Activate() override;
};

/// The player's profile page.
class ProfileState : public PageState<ProfileState> {
    DECLARE_TYPE(ProfileState, PageState<ProfileState>);
};

/// The settings page.
class SettingsState : public PageState<SettingsState> {
    DECLARE_TYPE(SettingsState, PageState<SettingsState>);
};

}  // namespace States
