/*
 * Registers the fields of the lives record for storage; the lives manager rebuilds a record that
 * lacks one of the counts.
 */
#include "game/economy/lives/lives_manager_data.h"

namespace Quorvane::Common::TimeBasedLifeSystem::DataPersistance {

DEFINE_TYPE(LivesManagerData) {
    FIELD(MaxLives);
    FIELD(MaxOverloadLives);
    FIELD(Lives);
    FIELD(RecoveryStartTime);
    FIELD(InfiniteLivesStartTime);
    FIELD(InfiniteLivesMinutes);
}

}  // namespace Quorvane::Common::TimeBasedLifeSystem::DataPersistance
