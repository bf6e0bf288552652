#pragma once

#include "game/core/singleton.h"

/// The scenes that are played like levels but belong to no group of the campaign.
class FakeLevels : public ScriptableSingleton<FakeLevels> {
    DECLARE_TYPE(FakeLevels, ScriptableSingleton<FakeLevels>);

public:
    struct FakeLevel {
        DECLARE_RECORD(FakeLevel);
        std::string SceneName;
        bool GainXp = false;
    };
    struct EventLevel {
        DECLARE_RECORD(EventLevel);
        std::string SceneName;
    };

    bool IsLevelFake(std::string_view sceneName, bool& gainXp) const;
    bool IsLevelFake(std::string_view sceneName) const;
    bool IsEventLevel(std::string_view sceneName) const;

    std::vector<FakeLevel> fakeLevels;
    std::vector<EventLevel> EventLevels;
};
