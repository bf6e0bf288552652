#pragma once

#include "game/core/singleton.h"

namespace Game::Inventory {
class Item;
}
namespace Game::Levels {
class Level;
class Zone;
}  // namespace Game::Levels
namespace Player::HeroSystem {
class Hero;
}
namespace Player::WeaponSystem::WeaponItemSystem {
class WeaponItem;
}

/// Lists of content that their users fill on first need and then share for the whole run.
struct CachedData {
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    using Weapons = List<Player::WeaponSystem::WeaponItemSystem::WeaponItem>;

    List<Player::HeroSystem::Hero> AllHeroes;
    List<Game::Inventory::Item> PowerupItems;
    List<Game::Levels::Level> AllLevels;
    List<Game::Levels::Level> AllBossLevels;
    List<Game::Levels::Zone> AllZones;
    Weapons AllWeapons;
    Weapons AllWeaponsPrimary;
    Weapons AllSecondary;
    Weapons AllMachineguns;
    Weapons AllSnipers;
    Weapons AllAntiairs;
};

/// Holds the run's one cache.
class CachedDataManager : public ScriptableSingleton<CachedDataManager> {
    DECLARE_TYPE(CachedDataManager, ScriptableSingleton<CachedDataManager>);

public:
    static CachedData& CDInstance() { return Instance()->_cdInstance; }

private:
    CachedData _cdInstance;
};
