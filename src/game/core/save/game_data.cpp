/*
 * Builds the field tables for the saved game, from the small display records up to the root record
 * UI::GameData. The save reader looks up a JSON member by name in such a table and writes into the
 * field it finds, so a name listed here is also a key in the text. A member of the text without an
 * entry is skipped, and a field that the text lacks keeps the value it had.
 */
#include "game/core/save/game_data.h"

#include "game/battle/units/difficulty/progress_difficulty_save_data.h"
#include "game/economy/items/general_inventory.h"
#include "game/economy/lives/lives_manager_data.h"
#include "game/economy/unlocks/weapon_unlock_upgrade_state.h"
#include "game/progression/levels/level_progress_manager.h"
#include "game/progression/objectives/objective_manager.h"
#include "game/progression/ranks/ranked.h"
#include "game/progression/season_pass/warpass_user_data.h"
#include "game/progression/statistics/statistics_pair.h"
#include "game/ui/armory/armory_notification_registry.h"
#include "game/ui/loadout/loadout.h"

DEFINE_TYPE(TopBarData) {
    FIELD(playerName);
    FIELD(avatar);
    FIELD(level);
    FIELD(lives);
    FIELD(energyRefillTime);
    FIELD(diamonds);
    FIELD(coins);
}

DEFINE_TYPE(ProfileData) {
    FIELD(playerName);
    FIELD(userId);
    FIELD(level);
    FIELD(xpToNextLevel);
    FIELD(statTotalXp);
    FIELD(statTotalStars);
    FIELD(statTotalBossKills);
    FIELD(statTotalKills);
    FIELD(statTotalInfantryKills);
    FIELD(statTotalVehicleKills);
    FIELD(statTotalPlays);
    FIELD(statTotalWins);
    FIELD(statTotalLosses);
}

DEFINE_TYPE(PlayerData) {
    FIELD(RankNumber);
    FIELD(PlayerName);
    FIELD(Score);
    FIELD(RankBadge);
}

DEFINE_TYPE(HeroData) {
    FIELD(id);
    FIELD(heroName);
    FIELD(starLevel);
    FIELD(reloadSpeed);
    FIELD(health);
    FIELD(ammoClipSize);
    FIELD(energy);
    FIELD(chosen);
    FIELD(locked);
}

// Since absent members are left alone, a text that holds just soundValue leaves sensitivityValue
// at its default of 1.303.
DEFINE_TYPE(UI::DataTypes::SettingsData) {
    FIELD(soundValue);
    FIELD(musicValue);
    FIELD(sensitivityValue);
    FIELD(vibration);
    FIELD(notification);
    FIELD(mainScene2d);
    FIELD(mainScene3d);
}

DEFINE_TYPE(UI::DataTypes::GraphicsData) {
    FIELD(Quality);
    FIELD(FPS);
    FIELD(DepthOfField);
}

DEFINE_TYPE(UI::GameData) {
    FIELD(isLoadedData);
    FIELD(lastSaveTime);
    FIELD(leaderBoardData);
    FIELD(topBarData);
    FIELD(profileData);
    FIELD(heroData);
    FIELD(currentMainScene);
    // The member has the same name as its type, so the header has to write the type as
    // DataTypes::SettingsData.
    FIELD(SettingsData);
    FIELD(graphicsData);
    // This field and the next three also exist inside SettingsData. They are separate keys in the
    // text, and reading one set doesn't change the other.
    FIELD(soundValue);
    FIELD(musicValue);
    FIELD(vibration);
    FIELD(notification);
    FIELD(chosenHeroId);
    FIELD(objectiveSaveData);
    FIELD(statisticsSaveData);
    FIELD(levelSaveData);
    FIELD(rankedSaveData);
    FIELD(generalInventory);
    FIELD(unlockedHeroes);
    FIELD(boughtHeroes);
    FIELD(weaponUnlockUpgradeStates);
    FIELD(loadouts);
    FIELD(chosenSecondaryWeapon);
    FIELD(progressDifficultySaveData);
    FIELD(armoryNotificationRegistries);
    FIELD(sidePanelChangeClicked);
    FIELD(warpassUserData);
    FIELD(livesData);
}
