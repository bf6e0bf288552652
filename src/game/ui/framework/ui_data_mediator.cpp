/*
 * Serves the screens from the game data, cached asset lists and the game's managers, and writes
 * their changes back. Coins and diamonds run through two Purse constants: a credit or payment
 * stores the balance, starts the count-up in the top bar and then raises DataChanged, while the
 * silent debits just store. Hero, weapon and power-up definitions are loaded into the cache on
 * first request, and usable heroes and weapons are filtered from copies. GameManager and its
 * gameData must exist before the wallet is touched.
 */
#include "game/ui/framework/ui_data_mediator.h"

#include "game/battle/player/heroes/hero.h"
#include "game/battle/player/heroes/hero_manager.h"
#include "game/core/game_manager.h"
#include "game/core/settings/cached_data.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/items/item_helper.h"
#include "game/economy/lives/lives_manager.h"
#include "game/economy/shop/move_collectable_curreny_manager.h"
#include "game/economy/unlocks/unlock_manager.h"
#include "game/online/services/leader_board_service.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/objectives/objective_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "game/ui/framework/amount_change_anim_manager.h"
#include "game/ui/framework/popup_manager.h"
#include "game/ui/framework/top_bar.h"

namespace {

using Game::Cards::UnlockManager;
using Game::Inventory::GeneralInventory;
using Game::Inventory::InventoryTuple;
using Game::Objectives::Objective;
using Game::Objectives::ObjectiveManager;
using Managers::EventManager;
using Managers::GameManager;
using Quorvane::Common::TimeBasedLifeSystem::LivesManager;
using WeaponType = UIDataMediator::WeaponItem::WeaponType;

/// One currency of the wallet, with its counter in the top bar.
struct Purse {
    const char* name;
    // Pointers to members let the same methods serve both currencies; the wallet and the bar are
    // looked up at the time of use, so a constexpr Purse holds no object.
    int32_t TopBarData::*balance;
    bool TopBar::*isFrozen;
    CollectableType counter;

    int32_t& Balance() const { return UIDataMediator::Wallet().*balance; }
    // The sum is formed in double because two int32 values can add up to more than an int32 holds:
    // 2,000,000,000 + 500,000,000 is exact as a double.
    void Credit(int32_t amount) const { Change(ToInt(static_cast<double>(Balance()) + amount)); }
    void DebitSilently(int32_t amount) const { Balance() = std::max(Balance() - amount, 0); }

    // A cost equal to the balance passes and leaves 0; a cost of 0 passes too and still raises
    // DataChanged.
    bool Pay(int32_t cost) const {
        if (cost < 0 || cost > Balance()) return false;
        Change(Balance() - cost);
        return true;
    }

    void Change(int32_t newBalance) const {
        // The exchange stores the new balance and hands the old one on: paying 30 from 100 calls
        // StartCountUp(70, 100). Both steps come before the event, so a listener that redraws the
        // bar reads 70 and finds the counter already frozen if a count-up has started.
        StartCountUp(newBalance, std::exchange(Balance(), newBalance));
        UIDataMediator::DataChanged->Raise();
    }

    void StartCountUp(int32_t newBalance, int32_t oldBalance) const {
        const auto animation = AmountChangeAnimManager::Instance();
        // Only a count-up releases a frozen counter.
        if (!animation) return;
        if (const auto bar = TopBar::Instance()) (*bar).*isFrozen = true;
        // The balance is stored by now, so an exception from the animation is logged and goes no
        // further, and Change still raises DataChanged.
        try {
            animation->AnimateCurrencyText(counter, newBalance, oldBalance);
        } catch (const std::exception& error) {
            Log::Warning("Animation error at {}  {}", name, error.what());
        }
    }
};

constexpr Purse CoinPurse{"coins", &TopBarData::coins, &TopBar::IsFrozenCoins, CollectableType::Coin};
constexpr Purse DiamondPurse{"diamonds", &TopBarData::diamonds, &TopBar::IsFrozenGems, CollectableType::Gem};

const CachedData::List<UIDataMediator::Hero>& AllHeroes() {
    auto& heroes = CachedDataManager::CDInstance().AllHeroes;
    if (heroes.empty()) heroes = Assets::LoadAll<UIDataMediator::Hero>("ScriptObjects/Heroes");
    return heroes;
}

/// Sorts every weapon into the cache's lists on first use.
const CachedData& CachedWeapons() {
    CachedData& cache = CachedDataManager::CDInstance();
    if (!cache.AllWeapons.empty()) return cache;
    cache.AllWeapons = Assets::LoadAll<UIDataMediator::WeaponItem>("ScriptObjects/Weapon");
    // A machine gun lands in AllWeapons, AllWeaponsPrimary and AllMachineguns, a secondary weapon
    // just in AllWeapons and AllSecondary. One pass fills the lists, which is why the test on
    // AllWeapons above can stand for the whole set.
    for (const auto& weapon : cache.AllWeapons) {
        if (weapon->type != WeaponType::Secondary) cache.AllWeaponsPrimary.push_back(weapon);
        switch (weapon->type) {
            case WeaponType::MachineGun: cache.AllMachineguns.push_back(weapon); break;
            case WeaponType::SniperRifle: cache.AllSnipers.push_back(weapon); break;
            case WeaponType::AntiAir: cache.AllAntiairs.push_back(weapon); break;
            case WeaponType::Secondary: cache.AllSecondary.push_back(weapon); break;
        }
    }
    return cache;
}

UIDataMediator::WeaponList WeaponsOfKind(WeaponType kind) {
    switch (kind) {
        case WeaponType::MachineGun: return CachedWeapons().AllMachineguns;
        case WeaponType::SniperRifle: return CachedWeapons().AllSnipers;
        case WeaponType::AntiAir: return CachedWeapons().AllAntiairs;
        case WeaponType::Secondary: return CachedWeapons().AllSecondary;
    }
    return {};
}

}  // namespace

DEFINE_TYPE(UIDataMediator) {
    type.CreationOrder(-100);
    OPERATION(AddCoins);
    OPERATION(AddDiamonds);
    OPERATION(RemoveCoins);
    OPERATION(RemoveDiamonds);
    OPERATION(SpentLive);
    OPERATION(AskForLive);
    OPERATION(SendLive);
    OPERATION(InvokeDataChanged);
}

// A missing record is created, so callers need no null check. The reference points into gameData
// and holds good while that keeps the record.
TopBarData& UIDataMediator::Wallet() {
    auto& wallet = GameManager::Instance()->gameData->topBarData;
    if (!wallet) wallet = std::make_shared<TopBarData>();
    return *wallet;
}

int32_t UIDataMediator::CurrentCoins() const { return CoinPurse.Balance(); }
int32_t UIDataMediator::CurrentDiamonds() const { return DiamondPurse.Balance(); }
void UIDataMediator::AddCoins(int32_t coins) { CoinPurse.Credit(coins); }
void UIDataMediator::AddDiamonds(int32_t diamonds) { DiamondPurse.Credit(diamonds); }
bool UIDataMediator::DoCoinTransaction(int32_t coins) { return CoinPurse.Pay(coins); }
bool UIDataMediator::DoDiamondTransaction(int32_t diamonds) { return DiamondPurse.Pay(diamonds); }
void UIDataMediator::RemoveCoins(int32_t amountToRemove) { CoinPurse.DebitSilently(amountToRemove); }
void UIDataMediator::RemoveDiamonds(int32_t amountToRemove) { DiamondPurse.DebitSilently(amountToRemove); }

std::shared_ptr<TopBarData> UIDataMediator::GetTopBarData() {
    // Wallet() also makes sure that the record exists, so the pointer returned below is not null.
    // It is the live record: a caller's write to it changes the wallet without an event.
    Wallet().playerName = GameManager::GetUserName();
    return GameManager::Instance()->gameData->topBarData;
}

void UIDataMediator::GainLife() {
    EventManager::Instance()->InvokeEnergyEarnEvent(1);
    LivesManager::Instance()->GiveOneLife(LivesManager::EnergyGainType::Overload);
    ++Wallet().lives;
}

void UIDataMediator::AddLive(Ref<SceneNode> source) {
    if (source) {
        MoveCollectableCurrenyManager::Instance()->SpawnCollectableCurreny(CollectableType::Energy, source->Position(),
                                                                           1);
    }
    GainLife();
    InvokeDataChanged();
}

void UIDataMediator::SpentLive() {
    EventManager::Instance()->InvokeEnergySpentEvent(1);
    LivesManager::Instance()->ConsumeLife();
    InvokeDataChanged();
}

void UIDataMediator::AskForLive() {
    GainLife();
    // Counted before the check, so that the objectives are tested against the new number.
    Managers::StatisticsManager::Instance()->ChangeDeltaInteger("DailyFriendsInvited", 1);
    ObjectiveManager::Instance()->CheckForObjectiveCompletion();
    InvokeDataChanged();
}

void UIDataMediator::SendLive() {
    if (Wallet().lives <= 0) return;
    --Wallet().lives;
    InvokeDataChanged();
}

std::vector<std::shared_ptr<UIDataMediator::Hero>> UIDataMediator::GetHeroData(ItemLookupType type) {
    // This is a copy of the list, so erasing below leaves the cache whole, though the Hero objects
    // are shared. A default hero stays without its lock state being asked; another one goes when
    // it is Locked.
    auto heroes = AllHeroes();
    if (type == ItemLookupType::UsableOnly) {
        std::erase_if(heroes, [](const auto& hero) {
            return !hero->defaultHero &&
                   UnlockManager::Instance()->GetHeroLockState(*hero) == Game::Cards::LockState::Locked;
        });
    }
    return heroes;
}

std::shared_ptr<UIDataMediator::Hero> UIDataMediator::GetChosenHero() {
    for (const auto& hero : AllHeroes()) {
        if (hero->id == GameManager::Instance()->gameData->chosenHeroId) return hero;
    }
    return nullptr;
}

void UIDataMediator::ChooseHero(const std::shared_ptr<Hero>& hero) {
    // The id in gameData is what GetChosenHero looks up, so the choice holds even when there is no
    // HeroManager. The hero must not be null.
    GameManager::Instance()->gameData->chosenHeroId = hero->id;
    if (const auto holder = Player::HeroSystem::HeroManager::Instance()) holder->CurrentHero = hero;
}

UIDataMediator::WeaponList UIDataMediator::GetWeaponData(WeaponType type, ItemLookupType lookupType) {
    WeaponList weapons = WeaponsOfKind(type);
    if (lookupType == ItemLookupType::UsableOnly) {
        std::erase_if(weapons, [](const auto& weapon) {
            const auto state = UnlockManager::Instance()->GetWeaponUnlockUpgradeState(*weapon);
            // A weapon without the locked flag stays. A flagged one needs both conditions:
            // unlocked but not bought, it is still dropped.
            return weapon->locked && !(state->IsUnlocked() && state->IsBought());
        });
    }
    return weapons;
}

const UIDataMediator::WeaponList& UIDataMediator::GetAllWeaponData(bool includeSecondary) {
    return includeSecondary ? CachedWeapons().AllWeapons : CachedWeapons().AllWeaponsPrimary;
}

std::vector<InventoryTuple> UIDataMediator::GetPowerupData() {
    auto& definitions = CachedDataManager::CDInstance().PowerupItems;
    if (definitions.empty()) definitions = Game::Inventory::ItemHelper::GetAllPowerups();
    std::vector<InventoryTuple> powerUps;
    for (const auto& item : definitions) powerUps.push_back({GeneralInventory::FindItemCount(item->itemName), item});
    return powerUps;
}

std::shared_ptr<ProfileData> UIDataMediator::GetProfileData() { return GameManager::Instance()->GetProfileData(); }

void UIDataMediator::ChangeUserName(const std::string& newName) {
    auto& profile = GameManager::Instance()->gameData->profileData;
    // The name is kept in two records, so a missing profile is made first and both then get the
    // same value.
    if (!profile) profile = std::make_shared<ProfileData>();
    profile->playerName = Wallet().playerName = newName;
    InvokeDataChanged();
}

ObjectiveData UIDataMediator::GetObjectiveData() {
    const auto objectives = ObjectiveManager::Instance();
    return {.dailyObjectives = objectives->DailyObjectives(), .seasonalObjectives = objectives->MainObjectives()};
}

// An objective already marked as collected grants nothing. Holding the pointer by value keeps the
// objective, and the reward referenced inside it, alive until Retire has been called.
void UIDataMediator::CollectObjectiveReward(std::shared_ptr<Objective> objective) {
    if (objective->isCollected) return;
    const Game::Objectives::ObjectiveReward& reward = objective->Reward;
    using enum Game::Objectives::ObjectiveReward::RewardCurrency;
    switch (reward.currency) {
        case Coins: AddCoins(reward.amount); break;
        case Gems: AddDiamonds(reward.amount); break;
        case Item: GrantItem(reward.RewardItem, reward.Amount()); break;
    }
    ObjectiveManager::Instance()->Retire(objective);
}

// For a chest the amount is not used: one popup opens it. Another item is added one at a time, so
// an amount of 3 makes three AddItem calls and 0 or less makes none. DataChanged is raised in both
// cases.
void UIDataMediator::GrantItem(const std::shared_ptr<Game::Inventory::Item>& item, int32_t amount) {
    using namespace UI::MainScreen::Popups;
    if (const auto chest = std::dynamic_pointer_cast<Game::Rewards::Chest>(item)) {
        PopupManager::Instance()->OpenShopChestPopup(0, 0, ChestOpener::OpenMode::OpenUnlocked, nullptr, chest);
    } else {
        for (int32_t left = amount; left > 0; --left) GeneralInventory::AddItem(item);
    }
    InvokeDataChanged();
}

void UIDataMediator::GetLeaderBoardData(Owner owner, LeaderBoardHandler callback, std::function<void()> failed) {
    // The lambda keeps its own copy of `failed`, so it stays usable after this method has
    // returned. Calling an empty std::function would throw, hence the test; the error itself is
    // dropped.
    LeaderBoardService::Instance()->CurrentLeaderBoard(owner, std::move(callback), [failed](const auto&) {
        if (failed) failed();
    });
}

void UIDataMediator::GetCurrentLeaderBoardByCountry(Owner owner, LeaderBoardHandler callback,
                                                    std::function<void()> failed) {
    LeaderBoardService::Instance()->GetCurrentLeaderBoardByCountry(owner, std::move(callback), [failed](const auto&) {
        if (failed) failed();
    });
}
