// The event panel's board and prize tiers.
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/online/inbox/in_box_details.h"
#include "game/online/services/event_service.h"
#include "game/progression/ranks/ranked_manager.h"
#include "game/progression/timed_events/event_info_manager.h"
#include "game/progression/timed_events/event_mission_ui.h"
#include "game/progression/timed_events/event_reward_info.h"
#include "platform/storage/preferences.h"

namespace {

using Managers::RankedManager;

constexpr float PulseSeconds = 1;
// The own row fades between this and full opacity, never to nothing.
constexpr float PulseLowAlpha = 0.25f;

// Points part the digit groups: 1234567 reads "1.234.567".
std::string ScoreText(int64_t score) { return score == 0 ? "0" : FormatGrouped(score, '.'); }

// A row without a child of that name is left as it is, so a template may omit a text.
void SetText(Ref<SceneNode> row, std::string_view child, const std::string& text) {
    if (const auto found = row->FindDescendant(child)) found->Get<Text>()->SetText(text);
}

// Null when the row has no such child; callers test for it and leave the picture alone.
Ref<Image> RankIcon(Ref<SceneNode> row) {
    const auto found = row->FindDescendant("RankIcon");
    return found ? found->Get<Image>() : nullptr;
}

std::string StoredUserName() { return platform::Preferences::GetString("UserName"); }

}  // namespace

void EventMissionUI::PullData() {
    if (!EventInfoManager::Instance()->EventDataReady) return;
    // The answer comes later. A failure is only logged, and no rows are made for it.
    EventService::Instance()->GetLeaderBoardByEventId(
        {EventInfoManager::CurrentEventData()._eventID}, this,
        [this](const std::vector<LeaderBoardDto>& entries) { ListBoard(entries); },
        [](const HttpErrorResultDto& failure) { Log::Warning("{}", failure.error.message); });
}

void EventMissionUI::ListBoard(const std::vector<LeaderBoardDto>& entries) {
    // A board that answers after the panel closed would stay behind the next one.
    if (!Node()->IsActive()) return;
    // Made before the loop, so it comes ahead of the ranked rows and exists even when the answer
    // does not hold the player.
    const Ref<SceneNode> ownRow = Instantiate(leaderboardPlayerTemplate, leaderboardScrollview);
    boardRows.push_back(ownRow);
    const int64_t userId = Managers::GameManager::GetUserId();
    const auto count = static_cast<int32_t>(entries.size());
    for (int32_t i = 0; i < count; ++i) {
        const LeaderBoardDto& entry = entries.at(i);
        // An entry without a user id is never taken for the player's own.
        const bool isOwn = entry.userId && *entry.userId == userId;
        // Tested apart from the listing below, so the player's entry counts even where it is not
        // listed. As the last of four entries with order 250 it fills the own row and adds no
        // other; at order 2 in second place it does both. Of four entries ordered 1 to 4, the
        // first three are listed.
        if (isOwn) FillOwnRow(ownRow, entry);
        // The answer ends with a spare row, which is never listed.
        if (entry.order == i + 1 && entry.order <= count - 1) boardRows.push_back(AddOtherRow(entry, isOwn));
    }
    loadinAnim->SetActive(false);
}

void EventMissionUI::FillOwnRow(Ref<SceneNode> row, const LeaderBoardDto& entry) {
    playerImage = row->Get<Image>();
    // Sets the whole colour, alpha included, so it has to come before the fade starts.
    playerImage->SetColor(selfBackground);
    ChangePlayerImageAlfa1();
    SetText(row, "RankText", std::to_string(entry.order));
    SetText(row, "PlayerNameText", StoredUserName());
    SetText(row, "ScoreText", ScoreText(entry.score));
    const auto ranks = RankedManager::Instance();
    // Without a rank manager or an icon the template's picture stays.
    if (const auto icon = RankIcon(row); icon && ranks) icon->picture = ranks->CurrentRankedImage();
}

Ref<SceneNode> EventMissionUI::AddOtherRow(const LeaderBoardDto& entry, bool isOwn) {
    const Ref<SceneNode> row = Instantiate(leaderboardPlayerTemplate, leaderboardScrollview);
    // Stripes the list: odd places get othersBackground2, even ones othersBackground.
    row->Get<Image>()->SetColor(entry.order % 2 == 1 ? othersBackground2 : othersBackground);
    SetText(row, "RankText", std::to_string(entry.order));
    SetText(row, "PlayerNameText", isOwn ? StoredUserName() : entry.alias);
    SetText(row, "ScoreText", ScoreText(entry.score));
    const auto ranks = RankedManager::Instance();
    const auto icon = RankIcon(row);
    if (!icon || !ranks) return row;
    // Both the rank and its XP can be absent, and only the two together count as a rank.
    const bool hasRank = entry.userRank && entry.userRank->TotalXp;
    // Without a rank the event score chooses the picture. The score has 64 bits and the parameter
    // 32, so 3000000000 is cut to 2147483647 instead of wrapping to a negative number.
    icon->picture = ranks->CurrentRankedImageOtherPlayer(
        hasRank ? *entry.userRank->TotalXp : static_cast<int32_t>(std::min<int64_t>(entry.score, INT32_MAX)));
    // Grey sets a picture chosen by event score apart from one chosen by rank XP.
    if (!hasRank) icon->SetColor(Color::Grey);
    return row;
}

// Fades in and then hands over to ChangePlayerImageAlfa0, which hands back here. The two keep each
// other going until ClearBoardAndTiers kills the pulse.
void EventMissionUI::ChangePlayerImageAlfa1() {
    pulse =
        Tween::To(AlphaOf(playerImage), 1, PulseSeconds).TiedTo(this).OnComplete([this] { ChangePlayerImageAlfa0(); });
}

void EventMissionUI::ChangePlayerImageAlfa0() {
    pulse = Tween::To(AlphaOf(playerImage), PulseLowAlpha, PulseSeconds).TiedTo(this).OnComplete([this] {
        ChangePlayerImageAlfa1();
    });
}

void EventMissionUI::ListActiveEventRewards() {
    // Old lines go first, even when no event data is ready, so a second call neither doubles the
    // tiers nor leaves outdated ones.
    for (const Ref<EventRewardInfo>& line : eventRewardInfos)
        if (line) line->Node()->Destroy();
    eventRewardInfos.clear();
    if (!EventInfoManager::Instance()->EventDataReady) return;
    int32_t tierNumber = 0;
    // Slashes part the tiers and commas the rewards within one: "a,b/c" gives tier 1 the codes a
    // and b, and tier 2 the code c.
    for (const std::string& tier : Split(EventInfoManager::CurrentEventData()._rewards, '/')) {
        const auto line = Instantiate(eventRewardLineTemplate, spawnRect)->Get<EventRewardInfo>();
        Ref<SceneNode> rewardsRect;
        // Fills rewardsRect, which CreateRewardItems needs below as the place for the items.
        line->Create(++tierNumber, rewardsRect);
        // An empty tier still gets its line and number, but no reward codes.
        const std::vector<std::string> codes = tier.empty() ? std::vector<std::string>() : Split(tier, ',');
        InBoxDetails::CreateRewardItems(coinImage, gemImage, eventRewardTemplate, rewardItems, rewardsRect, codes,
                                        false);
        eventRewardInfos.push_back(line);
    }
}

void EventMissionUI::ClearBoardAndTiers() {
    // Stopped first, because it works on the image of a row that is destroyed next.
    pulse.Kill();
    for (const Ref<SceneNode>& row : boardRows)
        if (row) row->Destroy();
    boardRows.clear();
    for (const Ref<EventRewardInfo>& line : eventRewardInfos)
        if (line) line->Node()->Destroy();
    eventRewardInfos.clear();
}
