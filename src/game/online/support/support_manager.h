#pragma once

#include "game/core/singleton.h"

class Text;

/// Keeps the subject that the player chose for a support ticket.
class SupportManager : public AutoCleanupSingleton<SupportManager> {
    DECLARE_TYPE(SupportManager, AutoCleanupSingleton<SupportManager>);

public:
    Ref<Text> currentToggleString;
    /// Unset until a subject is chosen.
    std::optional<std::string> CurrentToggleName;
};

/// A subject toggle of the support screen.
class SupportTitle : public Component {
    DECLARE_TYPE(SupportTitle, Component);

public:
    void ChangeSupportTitle();

    Ref<Text> test;
};
