/*
 * Answers by scene name whether a scene is a fake level or an event level, from two separate
 * lists, so a scene in one list is not thereby in the other.
 */
#include "game/progression/levels/fake_levels.h"

DEFINE_TYPE(FakeLevels::FakeLevel) {
    FIELD(SceneName).Main();
    FIELD(GainXp);
}

DEFINE_TYPE(FakeLevels::EventLevel) { FIELD(SceneName).Main(); }

DEFINE_TYPE(FakeLevels) {
    FIELD(fakeLevels);
    FIELD(EventLevels);
}

bool FakeLevels::IsLevelFake(std::string_view sceneName, bool& gainXp) const {
    const auto found = std::find_if(fakeLevels.begin(), fakeLevels.end(),
                                    [&](const FakeLevel& level) { return level.SceneName == sceneName; });
    // Written on a miss too, so the caller never reads a stale value; with duplicate names the
    // first entry decides.
    gainXp = found != fakeLevels.end() && found->GainXp;
    return found != fakeLevels.end();
}

bool FakeLevels::IsLevelFake(std::string_view sceneName) const {
    bool gainXp = false;
    return IsLevelFake(sceneName, gainXp);
}

bool FakeLevels::IsEventLevel(std::string_view sceneName) const {
    return std::any_of(EventLevels.begin(), EventLevels.end(),
                       [&](const EventLevel& level) { return level.SceneName == sceneName; });
}
