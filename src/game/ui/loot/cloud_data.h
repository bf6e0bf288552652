#pragma once

#include "engine/scene/component.h"

namespace UI {
struct GameData;
}

namespace UI::MainScreen::Popups {

/// The popup in which the player chooses between the cloud's save and the device's.
class CloudData : public Component {
    DECLARE_TYPE(CloudData, Component);

public:
    void InitializePopup(std::shared_ptr<GameData> data, std::shared_ptr<GameData> currentData);

    std::function<void()> callbackSocialDelegate;
    std::function<void()> callbackCurrentDelegate;

private:
    std::shared_ptr<GameData> cloudSaveData;
    std::shared_ptr<GameData> currentSaveData;
};

}  // namespace UI::MainScreen::Popups
