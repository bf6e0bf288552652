#pragma once

#include "game/core/singleton.h"

class Image;

/// Fades every image and text below it to nothing, and brings each back to its own alpha.
class UiHider : public AutoCleanupSingleton<UiHider> {
    DECLARE_TYPE(UiHider, AutoCleanupSingleton<UiHider>);

public:
    /// `ignoreTransform` is an element to leave as it is; none touches everything.
    void Toggle(Ref<SceneNode> ignoreTransform = {});
    void Hide(Ref<SceneNode> ignoreTransform = {});
    void UnHide(Ref<SceneNode> ignoreTransform = {});
    void WhiteColor();

    bool isHiden = false;

private:
    void OnStart() override;

    bool hideOnStart = false;
    std::vector<Ref<SceneNode>> extraDisables;
    std::vector<float> _imageAlphaValues;
    std::vector<float> _textAlphaValues;
    Ref<Image> FillDummy;
};
