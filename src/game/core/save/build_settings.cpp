/*
 * Loads the build's settings from a fixed content path, throwing when they are missing so that
 * callers need no null check, and registers the fields of both types.
 */
#include "game/core/save/build_settings.h"

DEFINE_TYPE(BuildSettings) {
    FIELD(buildVersion).Required();
    FIELD(buildDevVersion);
    FIELD(clearAllDataOnStart);
    FIELD(specificDataToClear);
    FIELD(isDevBuild);
}

DEFINE_TYPE(BuildVersion) { FIELD(buildNumber); }

std::shared_ptr<BuildSettings> BuildSettings::Load() {
    auto settings = Assets::Load<BuildSettings>("ScriptObjects/BuildData/BuildSettings");
    if (!settings) throw std::runtime_error("the content has no BuildSettings");
    return settings;
}
