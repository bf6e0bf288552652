#pragma once

#include "game/core/singleton.h"

namespace ExtraManagers {

/// Counts the enemies who get through, and loses the battle when too many have.
class PassLimitManager : public AutoCleanupSingleton<PassLimitManager> {
    DECLARE_TYPE(PassLimitManager, AutoCleanupSingleton<PassLimitManager>);

public:
    void PassHappened();

    int32_t CurPassCount = 0;
    /// Raised with the passes left, whenever the goal panel is given them.
    Binding<int32_t> onPassesLeft;

private:
    void OnStart() override;
    void ShowPassesLeft();

    int32_t passLimit = 0;
};

}  // namespace ExtraManagers
