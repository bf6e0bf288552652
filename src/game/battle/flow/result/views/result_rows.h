#pragma once

#include "game/progression/ranks/xp_manager.h"

class Image;
class Picture;
class Text;

/// One row of the XP breakdown: a kind of deed, how often it was done, and what it earned.
class XpItemUI : public Component {
    DECLARE_TYPE(XpItemUI, Component);

public:
    void Show(const Managers::XpPair& entry);
    /// Shows the icon of the row's kind.
    void ChangeTemplate();
    /// The rows of XP keep one style whatever the column; it changes nothing.
    void ChangeTemplate(int32_t style);

private:
    Ref<Text> XpItemCount, XpItemName, XpItemResult;
    Ref<Image> XpTypeImage;
    std::shared_ptr<Picture> EnemyKilled, HeadShot, GroupKill, AmmoLeft, PowerUpUsed, AlliedLeft;
    Managers::XpPair::XpType XpType = Managers::XpPair::XpType::EnemyKilled;
};

/// One row of the mission's statistics.
class MissionStatisticsItemUI : public Component {
    DECLARE_TYPE(MissionStatisticsItemUI, Component);

public:
    void Show(const Managers::XpPair& entry);
    /// Style 1 is white text without a background; the others change nothing.
    void ChangeTemplate(int32_t style);

private:
    Ref<Text> MissionStatisticsItemUICount, MissionStatisticsItemUIItemName;
    Ref<Image> BackGround;
};
