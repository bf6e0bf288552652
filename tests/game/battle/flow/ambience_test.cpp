/*
 * Follows the audio source of the combat ambience from the start of a battle, at volume 1, to its
 * replay at the manager's OtherVolume.
 */
#include "engine/audio/audio_source.h"
#include "game/core/audio/audio_manager.h"
#include "rig_test.h"

namespace {

using AmbienceTest = RigTest;

TEST_F(AmbienceTest, DistantFireComesBackAtTheEffectsLevelAfterEachPause) {
    StartBattle();
    Wait(0.5);
    const auto sources = AudioManager::Instance()->Node()->GetAllInChildren<AudioSource>();
    const auto fire =
        std::ranges::find(sources, MixerGroup::CombatAmbient, [](Ref<AudioSource> each) { return each->group; });
    ASSERT_NE(fire, sources.end()) << "the battle starts no combat ambience";
    EXPECT_EQ((*fire)->volume, 1);
    // The clip lasts 3 s, and the longest pause is 16 s.
    Wait(19);
    // By now 19.5 s have passed, more than the 3 s clip and the longest pause of 16 s together, so
    // the replay has begun.
    EXPECT_EQ((*fire)->volume, AudioManager::Instance()->OtherVolume);
}

}  // namespace
