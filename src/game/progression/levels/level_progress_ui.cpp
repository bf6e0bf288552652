/*
 * Builds one bullet per level in the current range and hangs the indicator on the bullet of the
 * current mission. OnStart makes sure the level state is loaded, because the range and the beaten
 * flags come from it. CreateBullets must run before PositionLevelIndicator, which reads both lists
 * it fills.
 */
#include "game/progression/levels/level_progress_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/progression/levels/fake_levels.h"
#include "game/progression/levels/level_progress_manager.h"

using Game::Levels::Level;
using Game::Levels::LevelProgressManager;

DEFINE_TYPE(LevelProgressUI) {
    FIELD(levelIndicator).Required();
    FIELD(levelIndicatorHeight);
    FIELD(normalLevelBullet).Required();
    FIELD(sniperLevelBullet).Required();
    FIELD(antiAirLevelBullet).Required();
    FIELD(bossLevelBullet).Required();
    FIELD(uncompletedBulletColor);
    FIELD(bullets).RunTime();
}

void LevelProgressUI::OnStart() {
    if (!LevelProgressManager::Instance()->IsLodaded()) LevelProgressManager::Instance()->LoadLevelState(false);
    // A fake level hides the whole parent node, and the lists stay empty.
    if (FakeLevels::Instance()->IsLevelFake(Scenes::ActiveName())) return Node()->Parent()->SetActive(false);
    CreateBullets();
    PositionLevelIndicator();
}

const Template& LevelProgressUI::BulletOf(const Level& level) const {
    // The boss flag is tested first, so a sniper boss level gets the boss bullet.
    if (level.IsBossLevel) return bossLevelBullet;
    if (level.type == Level::LevelType::Sniper) return sniperLevelBullet;
    return level.type == Level::LevelType::Antiair ? antiAirLevelBullet : normalLevelBullet;
}

void LevelProgressUI::CreateBullets() {
    levelsInRange = LevelProgressManager::Instance()->FindLevelsInRange();
    for (const auto& level : levelsInRange) {
        const Ref<SceneNode> bullet = bullets.emplace_back(Instantiate(BulletOf(*level), Node()));
        // On a boss bullet the image to tint sits on the first child.
        const Ref<SceneNode> face = level->IsBossLevel ? bullet->Child(0) : bullet;
        if (!level->IsLevelBeaten()) face->Get<Image>()->color = uncompletedBulletColor;
    }
}

void LevelProgressUI::PositionLevelIndicator() {
    // With mission index 12 and a range that starts at 10, the place is 2, the third bullet. This
    // relies on the range being in index order without gaps.
    const int32_t place = LevelProgressManager::Instance()->CurrentMissionIndex() - levelsInRange.at(0)->LevelIndex();
    levelIndicator->Node()->SetParent(bullets.at(place), KeepPose::Local);
    levelIndicator->SetAnchoredPosition({0, levelIndicatorHeight});
}
