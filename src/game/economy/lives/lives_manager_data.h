#pragma once

#include "game/core/save/saveable.h"

namespace Quorvane::Common::TimeBasedLifeSystem::DataPersistance {

/// The lives as their save file and the cloud copy hold them; its times are the device's.
struct LivesManagerData : Saveable<LivesManagerData> {
    DECLARE_RECORD(LivesManagerData);

    void CopyFrom(const LivesManagerData& other) { *this = other; }

    std::optional<int32_t> MaxLives;
    /// Absent in a new record.
    std::optional<int32_t> MaxOverloadLives;
    std::optional<int32_t> Lives;
    DateTime RecoveryStartTime;
    DateTime InfiniteLivesStartTime;
    int32_t InfiniteLivesMinutes = 0;
};

}  // namespace Quorvane::Common::TimeBasedLifeSystem::DataPersistance
