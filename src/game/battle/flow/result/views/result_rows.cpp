/*
 * Turns XP entries into rows of text, with an icon on the rows of the XP breakdown. Show copies an
 * entry into the widgets and splits its run-together name into words; an XP row also remembers the
 * entry's kind, from which ChangeTemplate picks the icon.
 */
#include "game/battle/flow/result/views/result_rows.h"

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

/// "GroupKill" gives "Group Kill".
std::string InWords(std::string_view name) {
    std::string words;
    // Unsigned, because std::isupper is undefined for negative character values.
    for (const unsigned char letter : name) {
        // A capital at the start or after a space gets no extra space, so a name already in words
        // stays as it is; "XPBoost" becomes "X P Boost".
        if (std::isupper(letter) && !words.empty() && words.back() != ' ') words += ' ';
        words += static_cast<char>(letter);
    }
    return words;
}

}  // namespace

DEFINE_TYPE(XpItemUI) {
    FIELD(XpItemCount).Required();
    FIELD(XpItemName).Required();
    FIELD(XpItemResult).Required();
    FIELD(XpTypeImage).Required();
    FIELD(EnemyKilled);
    FIELD(HeadShot);
    FIELD(GroupKill);
    FIELD(AmmoLeft);
    FIELD(PowerUpUsed);
    FIELD(AlliedLeft);
    OVERLOAD(ChangeTemplate);
    OVERLOAD(ChangeTemplate, int32_t);
}

DEFINE_TYPE(MissionStatisticsItemUI) {
    FIELD(MissionStatisticsItemUICount).Required();
    FIELD(MissionStatisticsItemUIItemName).Required();
    FIELD(BackGround).Required();
    OPERATION(ChangeTemplate);
}

void XpItemUI::Show(const Managers::XpPair& entry) {
    XpItemCount->SetText(entry.Prefixes + std::to_string(entry.Count));
    XpItemName->SetText(InWords(entry.Name));
    XpItemName->wrap = false;
    XpItemResult->SetText(std::to_string(entry.ResultValue));
    // Must be set before ChangeTemplate, which reads it to choose the icon.
    XpType = entry.xpType;
    ChangeTemplate();
}

void XpItemUI::ChangeTemplate() {
    // In the order of the kinds; the two of accuracy borrow the picture of ammunition, which has no row.
    const std::array<std::shared_ptr<Picture>, 8> icons{EnemyKilled, HeadShot,   GroupKill, nullptr,
                                                        PowerUpUsed, AlliedLeft, AmmoLeft,  AmmoLeft};
    // The kind's number is the index, so a new or moved kind needs the same change in the array; a
    // number past 7 makes at() throw.
    XpTypeImage->picture = icons.at(static_cast<size_t>(XpType));
}

void XpItemUI::ChangeTemplate(int32_t /*style*/) {}

void MissionStatisticsItemUI::Show(const Managers::XpPair& entry) {
    MissionStatisticsItemUICount->SetText(std::to_string(entry.Count));
    MissionStatisticsItemUIItemName->SetText(InWords(entry.Name));
}

void MissionStatisticsItemUI::ChangeTemplate(int32_t style) {
    if (style != 1) return;
    BackGround->SetEnabled(false);
    MissionStatisticsItemUICount->color = MissionStatisticsItemUIItemName->color = Color::White;
}
