#pragma once

#include "game/battle/player/weapons/weapon_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "support/game_test.h"

/// A fresh save in the shipped menu, with the practice range loaded beside it.
class MenuTest : public GameTest {
protected:
    MenuTest() {
        Manager().SetScene("MainSceneNew");
        EXPECT_TRUE(WaitUntil([] { return Scenes::IsLoaded("ShootingRangeTestScene"); }));
        Step(2);
    }

    static auto Gun(int32_t id) { return Player::WeaponSystem::WeaponManager::GetWeaponByID(id); }

    void OpenArmoryAt(const std::shared_ptr<UIManager::WeaponItem>& weapon) {
        UIManager::Instance()->OpenArmoryAndGoToWeapon(weapon);
        Wait(0.2);
    }
};
