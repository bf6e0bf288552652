#pragma once

#include "engine/scene/component.h"
#include "game/battle/player/weapons/weapon_item.h"
#include "game/progression/objectives/objective.h"

namespace Player::HeroSystem {
class Hero;
}
struct ProfileData;
struct TopBarData;
namespace VeltoHttpService::Velto::LeaderBoarService {
struct LeaderBoardDto;
}
using VeltoHttpService::Velto::LeaderBoarService::LeaderBoardDto;

/// The objectives as their screen lists them.
struct ObjectiveData {
    int32_t loginStreak = 0;
    Game::Objectives::ObjectiveList dailyObjectives;
    Game::Objectives::ObjectiveList seasonalObjectives;
    DateTime DailyRefreshRemainingTime;
};

/// The one facade through which screens read and change the wallet, lives, heroes and weapons. It never saves.
class UIDataMediator : public Component, public HasInstance<UIDataMediator> {
    DECLARE_TYPE(UIDataMediator, Component);

public:
    enum class ItemLookupType { All, UsableOnly };
    using Hero = Player::HeroSystem::Hero;
    using WeaponItem = Player::WeaponSystem::WeaponItemSystem::WeaponItem;
    using WeaponList = std::vector<std::shared_ptr<WeaponItem>>;
    using LeaderBoardHandler = std::function<void(const std::vector<LeaderBoardDto>&)>;

    static inline PerRun<Event<>> DataChanged;

    /// The record itself, for changes that no screen should hear of.
    static TopBarData& Wallet();
    int32_t CurrentCoins() const;
    int32_t CurrentDiamonds() const;
    void AddCoins(int32_t coins);
    void AddDiamonds(int32_t diamonds);
    /// A payment that is negative or more than the balance is refused and changes nothing.
    bool DoCoinTransaction(int32_t coins);
    bool DoDiamondTransaction(int32_t diamonds);
    /// These two stop at zero and announce nothing.
    void RemoveCoins(int32_t amountToRemove);
    void RemoveDiamonds(int32_t amountToRemove);
    std::shared_ptr<TopBarData> GetTopBarData();
    void InvokeDataChanged() { DataChanged->Raise(); }

    /// An energy icon flies to the top bar from `source`, when there is one.
    void AddLive(Ref<SceneNode> source = {});
    void SpentLive();
    void AskForLive();
    void SendLive();

    std::vector<std::shared_ptr<Hero>> GetHeroData(ItemLookupType type);
    std::shared_ptr<Hero> GetChosenHero();
    void ChooseHero(const std::shared_ptr<Hero>& hero);
    static WeaponList GetWeaponData(WeaponItem::WeaponType type, ItemLookupType lookupType);
    static const WeaponList& GetAllWeaponData(bool includeSecondary);
    /// One entry for each kind of power-up, held or not.
    std::vector<Game::Inventory::InventoryTuple> GetPowerupData();

    std::shared_ptr<ProfileData> GetProfileData();
    void ChangeUserName(const std::string& newName);
    ObjectiveData GetObjectiveData();
    /// Grants the objective's reward and retires it.
    void CollectObjectiveReward(std::shared_ptr<Game::Objectives::Objective> objective);
    /// When the backend fails, the callback is never called.
    /// `failed` runs when the backend gives no board.
    void GetLeaderBoardData(Owner owner, LeaderBoardHandler callback, std::function<void()> failed = {});
    void GetCurrentLeaderBoardByCountry(Owner owner, LeaderBoardHandler callback, std::function<void()> failed = {});

private:
    void OnCreate() override { BecomeInstance(); }
    void GainLife();
    void GrantItem(const std::shared_ptr<Game::Inventory::Item>& item, int32_t amount);
};
