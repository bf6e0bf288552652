#pragma once

#include "engine/scene/component.h"

class Animator;
class PanelItem;
class Text;
struct OfferContents;

/// Turns a shop tile round, to list what its offer contains on its back.
class ShopInfoPanel : public Component {
    DECLARE_TYPE(ShopInfoPanel, Component);

public:
    void OpenInfo();
    void FlipToFront();
    void FlipToBack();

private:
    void OnEnable() override { FlipToFront(); }
    void InitializeInfos();
    void AddPowerUpLines(const OfferContents& contents);
    void AddExtraInfo(const std::string& info);

    Ref<Animator> anim;
    Ref<PanelItem> panelItem;
    Ref<Text> diamondLine;
    Ref<Text> coinLine;
    Ref<Text> cardLine;
    Template infoLineTemplate;
    Ref<SceneNode> infoContainer;
    bool _isInitialized = false;
};
