#pragma once

#include "game/core/singleton.h"

class Renderer;
class Text;

/// Counts the tracked enemies that are out of view to the left and to the right.
class SideEnemyIndicator : public AutoCleanupSingleton<SideEnemyIndicator> {
    DECLARE_TYPE(SideEnemyIndicator, AutoCleanupSingleton<SideEnemyIndicator>);

public:
    void SetIndcators(int32_t leftCount, int32_t rightCount);
    void CheckActiveRenderers();

    std::vector<Ref<Renderer>> RenderersToTrack;

private:
    void OnStart() override;
    void CountUnseen();

    Ref<SceneNode> leftSideObject, rightSideObject;
    Ref<Text> leftSideText, rightSideText;
};

/// Has the side counters track its node's renderer while it is active.
class SideIndicatorSubscriber : public Component {
    DECLARE_TYPE(SideIndicatorSubscriber, Component);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Renderer> rend;
    bool hasStarted = false;
};
