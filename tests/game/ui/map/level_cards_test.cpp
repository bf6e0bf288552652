#include "engine/render/picture.h"
#include "game/progression/levels/level_progress_manager.h"
#include "support/game_test.h"

namespace {

using Game::Levels::Level;
using Game::Levels::LevelProgressManager;

constexpr int32_t BossPictures = 5;

class LevelCardsTest : public GameTest {};

/// What the map's card shows for one level, by the content of the picture, or 0 when it has none.
uint64_t CardPicture(const std::string& name) {
    const auto picture = Assets::Load<Picture>("Level Thumbnails/" + name);
    return picture ? picture->ContentHash() : 0;
}

// A level without a picture falls back to the common emblem, and a copied file shows another level's battle.
TEST_F(LevelCardsTest, EveryLevelShowsItsOwnPictureAndEveryBossFiveDifferentOnes) {
    std::set<uint64_t> cards;
    for (const std::shared_ptr<Level>& level : LevelProgressManager::Instance()->AllLevels()) {
        SCOPED_TRACE(level->SceneName);
        const uint64_t card = CardPicture(level->SceneName);
        EXPECT_NE(card, 0);
        EXPECT_TRUE(cards.insert(card).second) << "the same picture as another level's";
        if (!level->IsBossLevel) continue;
        std::set<uint64_t> moments;
        for (int32_t slot = 0; slot < BossPictures; ++slot) {
            const uint64_t moment = CardPicture(fmt::format("{}_{}", level->SceneName, slot));
            EXPECT_NE(moment, 0) << slot;
            moments.insert(moment);
        }
        EXPECT_EQ(Count(moments), BossPictures);
    }
    EXPECT_EQ(Count(cards), 27);
}

}  // namespace
