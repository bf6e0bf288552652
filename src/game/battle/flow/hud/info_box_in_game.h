#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node_template.h"
#include "game/battle/flow/hud/info_box_item.h"
#include "game/core/singleton.h"

/// Pops short messages up over the battle; a run of headshots shares one box.
class InfoBoxInGame : public AutoCleanupSingleton<InfoBoxInGame> {
    DECLARE_TYPE(InfoBoxInGame, AutoCleanupSingleton<InfoBoxInGame>);

public:
    enum class InfoBoxPosition { Top, Middle, Bottom };

    /// The box stays for `delay` seconds, and has the colours of its type.
    void CreateInfoBox(const std::string& message, InfoBoxItem::MessageType type, Color color,
                       InfoBoxPosition infoBoxPos, float delay);
    /// Shrinks all messages out of sight, for good.
    void ReScaleInvoke();
    /// After `delay`, the box rises to the height of `up` among the leaving ones, and is gone 3 s later.
    void MoveUp(Ref<InfoBoxItem> box, float delay);
    /// Gone in 3 s.
    void DestroyItem(Ref<InfoBoxItem> box);

private:
    Ref<InfoBoxItem> AddBox(InfoBoxPosition position);
    void CountHeadshot(const std::string& message, InfoBoxPosition position);
    void FinishedStrikeSeries();
    void RemoveAfter(Ref<InfoBoxItem> box, float delay);

    Template infoBoxTemplate;
    /// The height to which a leaving box rises, and the parent of those that leave.
    Ref<SceneNode> up, destroyGroup;
    Ref<SceneNode> center;
    /// The silence that ends a series.
    float strikeSeriesTimeOut = 5;

    int32_t headShotCount = 0;
    Ref<InfoBoxItem> lastHeadShotInfoBox;
    Tween _infoBoxTween;
};
