#pragma once

#include "game/core/singleton.h"

class Text;

namespace UI {

/// Shows the versions of the game and its backend, and notes the game's for the analysis records.
class VersionText : public AutoCleanupSingleton<VersionText> {
    DECLARE_TYPE(VersionText, AutoCleanupSingleton<VersionText>);

public:
    std::string GetAppVersion() const;

private:
    void OnStart() override;

    Ref<Text> appVersionText;
    Ref<Text> serviceVersionText;
};

}  // namespace UI
