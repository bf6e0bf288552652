#pragma once

#include "engine/data/asset.h"

/// This build's version, and what it clears from the saves of another.
class BuildSettings : public Asset {
    DECLARE_TYPE(BuildSettings, Asset);

public:
    /// Throws when the content has none.
    static std::shared_ptr<BuildSettings> Load();

    std::string buildVersion;
    std::string buildDevVersion;
    bool clearAllDataOnStart = false;
    /// Names of fields of the root save record.
    std::vector<std::string> specificDataToClear;
    bool isDevBuild = false;
};

/// The build that last wrote the saves.
struct BuildVersion {
    DECLARE_RECORD(BuildVersion);

    std::string buildNumber;
};
