#pragma once

#include "engine/scene/component.h"
#include "game/online/services/auth_service.h"

class Button;
class Image;
class Text;
namespace UI {
struct GameData;
}

namespace UI::MainScreen::Popups {

/// The popup in which the player chooses between the account's saved game and the one on this device.
class CloudData : public Component {
    DECLARE_TYPE(CloudData, Component);

public:
    void InitializePopup(std::shared_ptr<GameData> data, std::shared_ptr<GameData> currentData);
    void SetSocailImage(int32_t loginType);
    void LoadSocialData();
    void LoadCurrentData();
    void EnableButtons() { SetButtons(true); }
    void DisableButtons() { SetButtons(false); }

    std::function<void()> callbackSocialDelegate;
    /// Kept beside the other; neither choice runs it.
    std::function<void()> callbackCurrentDelegate;
    ::SocialLoginType SocialLoginType = ::SocialLoginType::Facebook;

private:
    void OnEnable() override;
    void ChooseButtonText();
    void SetButtons(bool interactable);
    /// Runs the sign-in's continuation once, whichever choice is made and however often it is tapped.
    void Continue();

    Ref<Text> headerText;
    Ref<Text> descriptionText;
    Ref<Text> buttonText;
    Ref<Text> socialHeaderText;
    Ref<Text> socialCloudDateText;
    Ref<Text> socialLevelText;
    Ref<Text> currentCloudDateText;
    Ref<Text> currentLevelText;
    Ref<Image> FBImage;
    Ref<Image> AppleImage;
    std::vector<Ref<Button>> buttonsToDisable;
    std::shared_ptr<GameData> cloudSaveData;
    std::shared_ptr<GameData> currentSaveData;
};

}  // namespace UI::MainScreen::Popups
