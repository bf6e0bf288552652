#pragma once

#include "engine/scene/component.h"

class Text;

namespace UI::MainScreen::Popups {

/// The popup that tells when the next life comes, and offers one for an ad or from a friend.
class Lives : public Component {
    DECLARE_TYPE(Lives, Component);

public:
    void AskForLives();
    void OpenAd();
    void SendLive();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTimeToNextLifeChanged(const std::string& remainingTimeString);
    void ShowConnection(bool isConnected);
    static void RewardLife();

    Ref<Text> timeText;
    Ref<SceneNode> askEnergyNoConnection;
    Ref<SceneNode> watchAdNoConnection;
};

}  // namespace UI::MainScreen::Popups
