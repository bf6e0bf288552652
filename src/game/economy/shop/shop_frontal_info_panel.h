#pragma once

#include "engine/scene/component.h"

class PanelItem;
class Text;
struct OfferContents;

/// Lists in short lines, on the face of a shop tile, what its offer contains.
class ShopFrontalInfoPanel : public Component {
    DECLARE_TYPE(ShopFrontalInfoPanel, Component);

public:
    /// Builds the lines once.
    void OpenInfo();

private:
    void InitializeInfos();
    void SetAmount(Text& line, int32_t amount, std::string_view unit);
    void AddExtrasOfBundle();
    void AddPowerUpLines(const OfferContents& contents);
    void AddExtraInfo(const std::string& info) { AddLine(extraInfoTemplate, info); }
    void AddShortenedInfo(const std::string& info) { AddLine(shortenedInfoTemplate, info); }
    void AddLongInfo(const std::string& info);
    Ref<SceneNode> AddLine(const Template& lineTemplate, const std::string& info);

    Ref<PanelItem> panelItem;
    Ref<Text> diamondText;
    Ref<Text> coinText;
    Ref<Text> cardText;
    Template extraInfoTemplate;
    Template longInfoTemplate;
    Template shortenedInfoTemplate;
    Ref<SceneNode> infoContainer;
    /// Bare numbers in place of worded lines.
    bool useShortenedText = false;
    bool _isInitialized = false;
};
