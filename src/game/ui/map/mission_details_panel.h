#pragma once

#include "engine/scene/component.h"

/// The popup that describes one mission.
class MissionDetailsPanel : public Component {
    DECLARE_TYPE(MissionDetailsPanel, Component);

public:
    void LoadMissionDetails(int32_t /*missionId*/) {}
};
