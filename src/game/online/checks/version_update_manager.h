#pragma once

#include "game/core/singleton.h"

/// Opens the update popup when the backend announces a newer version than this build's.
class VersionUpdateManager : public ScriptableSingleton<VersionUpdateManager> {
    DECLARE_TYPE(VersionUpdateManager, ScriptableSingleton<VersionUpdateManager>);

public:
    /// Compares dotted versions part by part; false when either is no version.
    static bool IsOlder(std::string_view local, std::string_view announced);

    void CheckForUpdate();
    void CreateUpdatePopup() const;

private:
    Template popupContentKey;
};
