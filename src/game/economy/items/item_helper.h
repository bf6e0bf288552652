#pragma once

#include "engine/base/random.h"
#include "game/economy/items/item.h"

/// The pools of item definitions that drops pick from.
namespace Game::Inventory::ItemHelper {

ItemList GetChests(Item::ItemGrade tier);
/// Leaves out the cards of fully upgraded weapons.
ItemList GetWeaponCards(Item::ItemGrade tier);
ItemList GetPowerups(Item::ItemGrade tier);
ItemList GetAllPowerups();
/// Empty for a kind that has no pool.
ItemList GetItems(Item::ItemGrade tier, Item::ItemType type);

/// Throws when the list is empty.
template <class List>
typename List::value_type PickRandom(const List& list) {
    return Random::Pick(list);
}
/// Favours machine guns.
std::shared_ptr<Item> PickRandomWeaponCard(const ItemList& pool);

// For the developer tools.
void TestGiveTonsOfWeaponCards();
std::string AddWeaponCard(std::string_view alias);
std::string TestRNG(float chance, int32_t times);
std::string TestWeaponCardDropChances(int32_t tries);

}  // namespace Game::Inventory::ItemHelper
