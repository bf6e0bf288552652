#pragma once

#include <functional>

#include "game/core/singleton.h"

/// Darkens the screen around a window and shows copies of the controls that the player must touch above it.
class UIHighlighter : public AutoCleanupSingleton<UIHighlighter> {
    DECLARE_TYPE(UIHighlighter, AutoCleanupSingleton<UIHighlighter>);

public:
    using Action = std::function<void()>;

    void HighlightObject(Ref<SceneNode> objectToHighlight, bool closeOnClick, Action actionToBind, float objectDelay);
    void HighlightObject(const std::vector<Ref<SceneNode>>& objectsToHighlight, bool closeOnClick, Action actionToBind,
                         float objectDelay);
    /// `positionOffset` is not used.
    void MaskCutOut(Vec2 cutOutScale, Vec2 cutOutPosition, Vec2 positionOffset);
    void ResetCutOut();
    void CloseHighlights();

    /// Its scale and position form the window.
    Ref<SceneNode> blackMask;
    std::vector<Ref<SceneNode>> highlightedImages;
    Vec2 noCutOutMaskPosition;

private:
    void OnCreate() override;
    Routine Highlight(Ref<SceneNode> source, bool closeOnClick, Action actionToBind, float objectDelay);
    Ref<SceneNode> MakeCopy(Ref<SceneNode> source);
    void Bind(bool closeOnClick, const Action& actionToBind, Ref<SceneNode> copy);

    /// Where copies wait, inactive, for the parts that only work in the original to go.
    Ref<SceneNode> staging;
};
