#pragma once

#include "engine/scene/component.h"

class Text;

/// One message over the battle.
class InfoBoxItem : public Component {
    DECLARE_TYPE(InfoBoxItem, Component);

public:
    enum class MessageType {
        remainderEnemy,
        ammo,
        time,
        wave,
        headshot,
        lastmanstanding,
        enemyonsight,
        groupkill,
        halfofalliedleft,
        threealliedleft,
        Enemies20onthemap,
        bossarrived,
        firstdamagefromsnipershooting,
    };

    /// Shows the picture or frame of that type.
    void Init(const std::string& message, MessageType type, int32_t headshotXp);

private:
    void InActiveImages();
    void ShowOnly(Ref<SceneNode> part);
    void ShowAlert(Ref<SceneNode> frame, const std::string& message);

    Ref<SceneNode> headshot;
    Ref<Text> strikeSeriesCount;
    Ref<SceneNode> enemyonsight;
    /// The first child of each frame is its text.
    Ref<SceneNode> GroupKill, MediumAlertYellow, BigAlertYellow, BigAlertBlack, SmallAlertBlack;
};
