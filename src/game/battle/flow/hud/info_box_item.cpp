/*
 * Turns one box template into any of several messages by switching on a single picture or frame
 * and hiding the rest. Init can run again on the same box, as it does for each headshot of a
 * series, because each display begins by hiding all the parts.
 */
#include "game/battle/flow/hud/info_box_item.h"

#include "engine/ui/text.h"

DEFINE_TYPE(InfoBoxItem) {
    FIELD(headshot).Required();
    FIELD(strikeSeriesCount).Required();
    FIELD(enemyonsight).Required();
    FIELD(GroupKill).Required();
    FIELD(MediumAlertYellow).Required();
    FIELD(BigAlertYellow).Required();
    FIELD(BigAlertBlack).Required();
    FIELD(SmallAlertBlack).Required();
}

void InfoBoxItem::Init(const std::string& message, MessageType type, int32_t headshotXp) {
    switch (type) {
        case MessageType::remainderEnemy:
        case MessageType::ammo:
        case MessageType::time:
        // These types have no picture here, so the box stays as it was.
        case MessageType::wave: return;
        case MessageType::headshot:
            ShowOnly(headshot);
            // Has to follow ShowOnly, which hides the counter along with the other parts.
            strikeSeriesCount->Node()->SetActive(true);
            // An amount of 1 or less leaves the counter's text unchanged.
            if (headshotXp > 1) strikeSeriesCount->SetText(fmt::format("+{}", headshotXp));
            return;
        case MessageType::enemyonsight: return ShowOnly(enemyonsight);
        case MessageType::lastmanstanding: return ShowAlert(BigAlertYellow, message);
        case MessageType::groupkill: return ShowAlert(GroupKill, message);
        case MessageType::halfofalliedleft:
        case MessageType::threealliedleft:
        case MessageType::Enemies20onthemap: return ShowAlert(MediumAlertYellow, message);
        case MessageType::bossarrived: return ShowAlert(BigAlertBlack, message);
        case MessageType::firstdamagefromsnipershooting: return ShowAlert(SmallAlertBlack, message);
    }
    // Reached only by a value outside the enumeration, since each named type returns above.
    throw std::out_of_range("type");
}

// A newly added picture has to join this list, or it would stay visible beside the next one shown.
void InfoBoxItem::InActiveImages() {
    for (const auto& part : {strikeSeriesCount->Node(), headshot, enemyonsight, GroupKill, MediumAlertYellow,
                             BigAlertYellow, BigAlertBlack, SmallAlertBlack}) {
        part->SetActive(false);
    }
}

void InfoBoxItem::ShowOnly(Ref<SceneNode> part) {
    InActiveImages();
    part->SetActive(true);
}

// The frame's first child must carry a Text, as it is used without a check.
void InfoBoxItem::ShowAlert(Ref<SceneNode> frame, const std::string& message) {
    ShowOnly(frame);
    frame->Child(0)->Get<Text>()->SetText(message);
}
