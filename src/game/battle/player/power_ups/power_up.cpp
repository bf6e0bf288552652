/*
 * Ties each kind of power-up to its inventory name and records its use in the inventory and the
 * statistics.
 */
#include "game/battle/player/power_ups/power_up.h"

#include "game/economy/items/general_inventory.h"
#include "game/progression/statistics/statistics_manager.h"

namespace Player::PowerUpSystem {

// The names stand in the order of the enum, whose value is the index: ExplosiveAmmo is 7 and gives
// "Explosive Ammo". A new kind needs its name at the same place, and at() throws past the end.
std::string_view IPowerUp::ItemNameOf(PowerupType type) {
    static constexpr std::array<std::string_view, 10> names{
        "Solo Bomb",     "Multiple Bomb", "Giant Bomb",     "Medic Kit",   "Allied Support",
        "Double Damage", "Faster Gun",    "Explosive Ammo", "Bomb Shower", "Time Stopper"};
    return names.at(static_cast<size_t>(type));
}

void IPowerUp::Consume(PowerupType type) {
    Game::Inventory::GeneralInventory::Instance()->RemoveItem(ItemNameOf(type), 1);
    const auto statistics = Managers::StatisticsManager::Instance();
    statistics->ChangeDeltaInteger("DailyPowerupsUsed", 1);
    const bool hasOwnCounter =
        type != PowerupType::AlliedSupport && type != PowerupType::DoubleDamage && type != PowerupType::FasterGun;
    if (hasOwnCounter) statistics->ChangeDeltaInteger("Level" + NameOf(type) + "UsedCount", 1);
}

}  // namespace Player::PowerUpSystem
