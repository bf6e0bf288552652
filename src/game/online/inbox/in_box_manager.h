#pragma once

#include "game/core/singleton.h"

/// Keeps the player's messages in step with the backend.
class InBoxManager : public ScriptableSingleton<InBoxManager> {
    DECLARE_TYPE(InBoxManager, ScriptableSingleton<InBoxManager>);

public:
    void FetchMessages() {}
};
