/*
 * Builds pools of item definitions from asset folders, keeping those of the wanted grade and type,
 * and draws weapon cards from a pool with machine guns favoured. Weapon cards pass a second
 * filter, in which the unlock manager decides whether a card may still drop. Pools are built again
 * on each call, so they follow the current unlocks. The developer tools at the end use the same
 * pools and the same draw.
 */
#include "game/economy/items/item_helper.h"

#include "game/core/extensions.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/unlocks/unlock_manager.h"

namespace Game::Inventory::ItemHelper {
namespace {

using Cards::UnlockManager;
using Utilities::Extensions::CalculateRngChange;
using WeaponType = UnlockManager::WeaponItem::WeaponType;

constexpr std::string_view ChestFolder = "ScriptObjects/Rewards/Chests";
constexpr std::string_view WeaponCardFolder = "ScriptObjects/Items/Weapon Cards";
constexpr std::string_view PowerUpFolder = "ScriptObjects/Items/PowerUps";

struct CardChance {
    WeaponType kind;
    float percent;
};
// These are separate rolls made one after another, not shares of a single roll. If a roll succeeds
// as often as its percent says, a sniper card comes in 12.5% of draws when its kind is rolled
// first, but in 25% of 12.5%, about 3.1%, when it is rolled right after machine guns.
constexpr std::array<CardChance, 3> cardChancesByCategory = {
    {{WeaponType::MachineGun, 75}, {WeaponType::SniperRifle, 12.5f}, {WeaponType::AntiAir, 12.5f}}};

ItemList LoadPool(std::string_view folder, Item::ItemGrade tier, Item::ItemType type) {
    ItemList pool = Assets::LoadAll<Item>(folder);
    std::erase_if(pool, [&](const auto& item) { return item->grade != tier || item->type != type; });
    return pool;
}

// Takes the list by value and filters its own copy, so the caller's pool stays whole for the next
// kind. Cards for which no weapon is found are dropped too.
ItemList CardsOfKind(ItemList cards, WeaponType kind) {
    std::erase_if(cards, [&](const auto& card) {
        const auto weapon = UnlockManager::Instance()->GetWeaponItemFromCard(*card);
        return !weapon || weapon->type != kind;
    });
    return cards;
}

}  // namespace

ItemList GetChests(Item::ItemGrade tier) { return LoadPool(ChestFolder, tier, Item::ItemType::Chest); }

ItemList GetWeaponCards(Item::ItemGrade tier) {
    ItemList cards = LoadPool(WeaponCardFolder, tier, Item::ItemType::WeaponCard);
    std::erase_if(
        cards, [](const auto& card) { return !UnlockManager::Instance()->CheckIfWeaponCardAvailableForDrop(*card); });
    return cards;
}

ItemList GetPowerups(Item::ItemGrade tier) { return LoadPool(PowerUpFolder, tier, Item::ItemType::PowerUp); }

// Applies no grade or type filter, unlike GetPowerups.
ItemList GetAllPowerups() { return Assets::LoadAll<Item>(PowerUpFolder); }

ItemList GetItems(Item::ItemGrade tier, Item::ItemType type) {
    switch (type) {
        case Item::ItemType::Chest: return GetChests(tier);
        case Item::ItemType::PowerUp: return GetPowerups(tier);
        case Item::ItemType::WeaponCard: return GetWeaponCards(tier);
        default: return {};
    }
}

std::shared_ptr<Item> PickRandomWeaponCard(const ItemList& pool) {
    auto chances = cardChancesByCategory;
    // The order is shuffled for each draw because the first kind whose roll succeeds wins, which
    // favours the kinds rolled early.
    Utilities::Extensions::Shuffle(chances);
    for (const CardChance& chance : chances) {
        const ItemList cards = CardsOfKind(pool, chance.kind);
        // The empty test comes first: a kind without cards is passed over without a roll, and
        // PickRandom never gets an empty list here.
        if (!cards.empty() && CalculateRngChange(chance.percent)) return PickRandom(cards);
    }
    // Reached when no roll succeeded. Machine gun cards are the fallback, then the whole pool; an
    // empty pool makes PickRandom throw.
    const ItemList machineGunCards = CardsOfKind(pool, WeaponType::MachineGun);
    return PickRandom(machineGunCards.empty() ? pool : machineGunCards);
}

void TestGiveTonsOfWeaponCards() {
    constexpr int32_t CardsOfEach = 100;
    for (const auto tier : {Item::ItemGrade::Tier1, Item::ItemGrade::Tier2, Item::ItemGrade::Tier3}) {
        // The list is complete before the first card is added, so the added cards do not change
        // which ones of this tier are handed out.
        for (const auto& card : GetWeaponCards(tier)) {
            for (int32_t added = 0; added < CardsOfEach; ++added) GeneralInventory::AddItem(card);
        }
    }
}

std::string AddWeaponCard(std::string_view alias) {
    for (const auto& card : Assets::LoadAll<Item>(WeaponCardFolder)) {
        // The alias may be any part of the name, and only the first matching card is added.
        if (!Contains(card->itemName, alias)) continue;
        GeneralInventory::AddItem(card);
        return "Weapon card added: " + card->itemName;
    }
    return fmt::format("No weapon card is called {}", alias);
}

std::string TestRNG(float chance, int32_t times) {
    int32_t successes = 0;
    for (int32_t roll = 0; roll < times; ++roll) successes += CalculateRngChange(chance);
    return fmt::format("{} / {}", successes, times);
}

std::string TestWeaponCardDropChances(int32_t tries) {
    const ItemList pool = GetWeaponCards(Item::ItemGrade::Tier1);
    std::map<WeaponType, int32_t> picks;
    // The empty test keeps PickRandomWeaponCard from throwing; the report then shows zeros,
    // because reading a missing map entry creates it as 0.
    for (int32_t pick = 0; pick < tries && !pool.empty(); ++pick) {
        ++picks[UnlockManager::Instance()->GetWeaponItemFromCard(*PickRandomWeaponCard(pool))->type];
    }
    return fmt::format("Machine Gun: {} \n Sniper: {} \n AntiAir: {} \n", picks[WeaponType::MachineGun],
                       picks[WeaponType::SniperRifle], picks[WeaponType::AntiAir]);
}

}  // namespace Game::Inventory::ItemHelper
