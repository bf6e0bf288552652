#pragma once

#include "game/core/states/modal_panel.h"

class Image;
class LoadingTip;
class Picture;
class Slider;
class Text;

/// The pictures for one type of level.
struct SplashList {
    DECLARE_RECORD(SplashList);

    std::string levelType;
    std::vector<std::shared_ptr<Picture>> spriteList;
};

/// The loading screen's pictures, in the order of the level types.
class LoadingScreenSplash : public Asset {
    DECLARE_TYPE(LoadingScreenSplash, Asset);

public:
    std::vector<SplashList> SplasScreenList;
};

namespace UI::InGame {

/// What the loading screen shows: the mission ahead, and the progress of a download.
class LoadingScreenPanel : public ModalPanel {
    DECLARE_TYPE(LoadingScreenPanel, ModalPanel);

public:
    void UpdatePanel(float barPercent);
    /// Both take the scene of a campaign level.
    void ShowMissionInfo(std::string_view sceneName);
    void ChangeSplashScreen(std::string_view sceneName);
    /// The size is in megabytes.
    void OpenDownloadRequiredPopup(float downloadSize);
    void OpenDownloadingGroup() { downloadingGroup->SetActive(true); }

private:
    Ref<Slider> loadingBar;
    Ref<Text> barPercentText;
    Ref<Image> splashScreen;
    /// What shows while the next scene is no mission.
    Ref<SceneNode> animatedSplashScreen;
    std::shared_ptr<LoadingScreenSplash> loadingScreenSplash;
    Ref<SceneNode> downloadingGroup;
    Ref<SceneNode> downloadRequiredPopup;
    Ref<Text> downloadPopupSizeText;
    Ref<SceneNode> missionTitleRect;
    Ref<SceneNode> missionBottomDetailsRect;
    Ref<Text> missionNumberText;
    Ref<Text> missionObjectiveText;
    Ref<Text> requiredWeaponTypeText;
    Ref<LoadingTip> loadingTip;
};

}  // namespace UI::InGame
