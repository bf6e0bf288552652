#pragma once

#include "game/core/singleton.h"

class Image;
class Text;

/// Asks the player's friends on the social network for a life, and shows the player's profile picture.
class TestAskEnergy : public AutoCleanupSingleton<TestAskEnergy> {
    DECLARE_TYPE(TestAskEnergy, AutoCleanupSingleton<TestAskEnergy>);

public:
    void AskEnergy();
    void KyrSendEnergy(const std::string& facebookId);
    void OnTestAskFriend();
    /// Fetches the profile picture and stores it.
    void LoadPP();
    /// Shows the stored profile picture, if there is one.
    void LoadSprite();
    /// Also tells how push messages ended.
    void ShowStatus(const std::string& status);

private:
    void OnCreate() override;
    void OnSocialNetworkStarted();
    void StorePicture(const std::string& png);

    Ref<Image> pp;
    Ref<Image> pp1;
    Ref<Text> statusUI;
};
