/*
 * Fills the rankings list from backend answers and keeps one board on screen at a time. A tab
 * change empties the list, notes the new type, locks a toggle and asks for data; the answer then
 * builds the rows and ends the loading state. The detail row has to exist before the answer comes,
 * because each player row is handed a reference to it. All requests share the counter _request,
 * and an answer or failure whose number is no longer current changes nothing.
 */
#include "game/ui/panels/leaderboard_ui.h"

#include "engine/render/picture.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/core/save/game_data.h"
#include "game/core/settings/run_time_data.h"
#include "game/online/analytics/analytic_controls.h"
#include "game/progression/event_hub/event_manager.h"
#include "game/progression/ranks/ranked_manager.h"
#include "game/ui/framework/ui_data_mediator.h"
#include "game/ui/panels/leaderboard_rows.h"
#include "platform/storage/preferences.h"

namespace UI {
namespace {

using Managers::GameManager;
using Utilities::Extensions::FindInAllChildren;

constexpr float PulseSeconds = 1;
constexpr float DimAlpha = 0.25f;
/// The backend follows each board with spare rows that are never listed.
constexpr int32_t UnlistedLastRows = 2;

// A missing preference reads as an empty string, so a player who has not signed up counts as
// having no social account.
bool HasSocialAccount() { return platform::Preferences::GetString("SignUpType", "") == "Facebook"; }

// A row without a child of this name is left as it is, so a row layout may leave out a text.
void SetText(Ref<SceneNode> row, std::string_view child, const std::string& text) {
    if (const auto node = FindInAllChildren(row, child)) node->Get<Text>()->text = text;
}

void SetRankIcon(Ref<SceneNode> row, std::shared_ptr<Picture> picture) {
    if (const auto node = FindInAllChildren(row, "RankIcon")) node->Get<Image>()->picture = std::move(picture);
}

// Zero is handled apart because the two-digit format would turn it into "00". Other single digits
// do get padded: 7 becomes "07" before it goes to AddDotsToNumber.
std::string ScoreText(int64_t score) {
    if (score == 0) return "0";
    std::string text = fmt::format("{:02}", score);
    return Utilities::Extensions::AddDotsToNumber(text);
}

}  // namespace

// The required fields are used below without a check. ScrollEventTrigger, playerImage and the
// entries of allToggles may be unset, so the code tests them before use.
DEFINE_TYPE(LeaderboardUI) {
    FIELD(listItemPrefab).Required();
    FIELD(listArea).Required();
    FIELD(facebookLogin).Required();
    FIELD(accordion).Required();
    FIELD(selfBackground);
    FIELD(othersBackground);
    FIELD(othersBackground2);
    FIELD(playerImage);
    FIELD(playerPulseColor);
    FIELD(defaultToggle).Required();
    FIELD(allToggles);
    FIELD(loadingSprite).Required();
    FIELD(ScrollEventTrigger);
    FIELD(_currentType).RunTime();
    OPERATION(OnSwitchToGlobal);
    OPERATION(OnSwitchToCountry);
    OPERATION(OnSwitchToFriends);
}

// The three tabs are found by node name. A tab that is not found stays null and is skipped here
// and in OnDestroy, so a layout with fewer tabs still works.
void LeaderboardUI::OnCreate() {
    const auto toggle = [this](std::string_view name) {
        const auto node = Node()->FindDescendant(name);
        return node ? node->Get<AnalyticToggle>() : nullptr;
    };
    _global = toggle("Global"), _country = toggle("Country"), _friends = toggle("Friends");
    if (_global) _global->onChanged.Subscribe(this, &LeaderboardUI::OnSwitchToGlobal);
    if (_country) _country->onChanged.Subscribe(this, &LeaderboardUI::OnSwitchToCountry);
    if (_friends) _friends->onChanged.Subscribe(this, &LeaderboardUI::OnSwitchToFriends);
    if (ScrollEventTrigger) ScrollEventTrigger->onDrag.Subscribe(this, &LeaderboardUI::OnListDragged);
}

void LeaderboardUI::OnDestroy() {
    for (const auto& toggle : {_global, _country, _friends}) {
        if (toggle) toggle->onChanged.Unsubscribe(this);
    }
    if (ScrollEventTrigger) ScrollEventTrigger->onDrag.Unsubscribe(this);
}

// Puts the page back on its default tab: the first toggle that is on is turned off before the
// default one is turned on.
void LeaderboardUI::OnEnable() {
    loadingSprite->SetActive(true);
    for (const Ref<AnalyticToggle>& toggle : allToggles) {
        if (toggle && toggle->IsOn()) {
            toggle->SetOn(false);
            break;
        }
    }
    defaultToggle->SetOn(true);
    // OnDisable sets this flag, so a reopened page loads here. The switch handlers cannot be
    // relied on for that, since _currentType outlives the hiding and a handler returns early when
    // its type is already current.
    if (RunTimeDataManager::RTDInstance().leaderboardUIEnable) PullData();
}

void LeaderboardUI::OnDisable() {
    ClearRows();
    // Makes the numbers of pending requests stale; a late answer would otherwise add rows to the
    // hidden list.
    ++_request;
    RunTimeDataManager::RTDInstance().leaderboardUIEnable = true;
}

void LeaderboardUI::OnListDragged() {
    if (leaderBoardAccordion) leaderBoardAccordion->SetAccordionOff();
}

// The pulse is stopped first because it animates an image inside a row that is about to be
// destroyed. The detail row is a child of the same list, so its reference is dropped too.
void LeaderboardUI::ClearRows() {
    pulse.Kill();
    Utilities::Extensions::DestroyAllChildren(listArea);
    leaderBoardAccordion = nullptr;
}

void LeaderboardUI::AddSocialLoginInvitation() {
    _invitation = Instantiate(facebookLogin, listArea);
    _invitation->SetSiblingIndex(0);
}

// Toggles also report being turned off, which is ignored, as is a tab that is already current. The
// data is pulled after SwitchTo, because pulling adds the detail row to the list and SwitchTo
// clears that list.
void LeaderboardUI::OnSwitchToGlobal(bool val) {
    if (!val || _currentType == LeaderBoardType::Global) return;
    SwitchTo(LeaderBoardType::Global, "menu_rankings_global");
    PullData();
}

void LeaderboardUI::OnSwitchToCountry(bool val) {
    if (!val || _currentType == LeaderBoardType::Country) return;
    SwitchTo(LeaderBoardType::Country, "menu_rankings_country");
    PullDataCountry();
}

void LeaderboardUI::SwitchTo(LeaderBoardType type, const char* screenView) {
    ClearRows();
    if (!HasSocialAccount()) AddSocialLoginInvitation();
    Managers::EventManager::Instance()->InvokeScreenView(screenView, "");
    _currentType = type;
    ShowLoading();
}

void LeaderboardUI::OnSwitchToFriends(bool val) {
    if (!val || _currentType == LeaderBoardType::Friends) return;
    _currentType = LeaderBoardType::Friends;
    ClearRows();
    if (!HasSocialAccount()) {
        // Nothing is loaded, so an answer to an earlier tab must not arrive here.
        ++_request;
        EndLoading();
        return AddSocialLoginInvitation();
    }
    Managers::EventManager::Instance()->InvokeScreenView("menu_rankings_friends", "");
    ShowLoading();
    PullData();
}

// Frees the toggle locked by an earlier load before picking a new one, so that a switch in the
// middle of a load leaves no toggle locked for good. The new one is the first in allToggles that
// is off.
void LeaderboardUI::ShowLoading() {
    if (offToggle) offToggle->SetInteractable(true);
    offToggle = nullptr;
    for (const Ref<AnalyticToggle>& toggle : allToggles) {
        if (toggle && !toggle->IsOn()) {
            offToggle = toggle;
            break;
        }
    }
    if (offToggle) offToggle->SetInteractable(false);
    loadingSprite->SetActive(true);
}

void LeaderboardUI::EndLoading() {
    loadingSprite->SetActive(false);
    if (offToggle) offToggle->SetInteractable(true);
}

// The number is raised when the handler is made, not when the answer comes, so making a new
// handler outdates all earlier ones.
std::function<void(const std::vector<LeaderBoardDto>&)> LeaderboardUI::LeaderBoardDtoHandler() {
    return [this, request = ++_request](const std::vector<LeaderBoardDto>& lb) {
        if (request == _request) GetDataFromBackend(lb);
    };
}

void LeaderboardUI::PullData() {
    InstantiateAccordion();
    // The failure callback needs the number that LeaderBoardDtoHandler is about to take. With
    // _request at 4, both callbacks carry 5. It is worked out before the call, so the order in
    // which the arguments are evaluated does not matter.
    const int32_t request = _request + 1;
    UIDataMediator::Instance()->GetLeaderBoardData(this, LeaderBoardDtoHandler(), [this, request] {
        if (request == _request) EndLoading();
    });
}

void LeaderboardUI::PullDataCountry() {
    InstantiateAccordion();
    const int32_t request = _request + 1;
    UIDataMediator::Instance()->GetCurrentLeaderBoardByCountry(this, LeaderBoardDtoHandler(), [this, request] {
        if (request == _request) EndLoading();
    });
}

void LeaderboardUI::InstantiateAccordion() {
    const Ref<SceneNode> row = Instantiate(accordion, listArea);
    row->SetActive(true);
    leaderBoardAccordion = row->Get<LeaderBoardDetailer>();
    leaderBoardAccordion->playerList = listArea;
}

// Builds the part that the pinned row and the listed rows share; colours, icon and position are
// left to the caller. InstantiateAccordion must have run, or the row gets no detail row to open.
Ref<SceneNode> LeaderboardUI::AddRow(const LeaderBoardDto& entry, const UserRankDto& totals, bool isPlayer) {
    const Ref<SceneNode> row = Instantiate(listItemPrefab, listArea);
    const auto element = row->Get<LeaderBoardPlayerElement>();
    element->leaderBoardAccordion = leaderBoardAccordion;
    element->order = entry.order;
    element->UserRankDto = totals;
    SetText(row, "RankText", std::to_string(entry.order));
    SetText(row, "PlayerNameText", isPlayer ? GameManager::GetUserName() : entry.alias);
    SetText(row, "ScoreText", ScoreText(entry.score));
    return row;
}

// Goes through the answer once. The player's entry gives a pinned row at the top and, if it is
// also within the listed range, a second row at its normal place. An empty answer adds no rows but
// still ends the loading state.
void LeaderboardUI::GetDataFromBackend(const std::vector<LeaderBoardDto>& lb) {
    const auto ranks = Managers::RankedManager::Instance();
    const int64_t playerId = GameManager::GetUserId();
    // Signed on purpose: 12 entries give 10 listed rows, while a single entry gives -1, which no
    // order passes, instead of wrapping round to a huge number.
    const int32_t listed = static_cast<int32_t>(lb.size()) - UnlistedLastRows;
    Ref<SceneNode> playerRow;
    for (size_t i = 0; i < lb.size(); ++i) {
        const LeaderBoardDto& entry = lb[i];
        const bool isPlayer = entry.userId == playerId;
        // The check on playerRow keeps the pinned row single if the player's id occurs twice. Its
        // totals come from the local profile, not from the entry.
        if (isPlayer && !playerRow) {
            const auto profile = UIDataMediator::Instance()->GetProfileData();
            const UserRankDto own{.TotalWins = profile->statTotalWins,
                                  .TotalXp = profile->statTotalXp,
                                  .TotalKill = profile->statTotalKills,
                                  .TotalStars = profile->statTotalStars};
            playerRow = AddRow(entry, own, true);
            // The login invitation holds index 0 when there is one, so the pinned row comes right
            // after it.
            playerRow->SetSiblingIndex(_invitation ? 1 : 0);
            if (const auto background = playerRow->Get<Image>()) background->SetColor(selfBackground);
            SetRankIcon(playerRow, ranks->CurrentRankedImage());
            if (const auto image = FindInAllChildren(playerRow, "PlayerImage")) playerImage = image->Get<Image>();
            ChangePlayerImageAlfa1();
        }
        // An entry is listed only if its order matches its position, counted from 1. With 10
        // listed rows, index 9 with order 10 passes, and index 10 with order 11 does not.
        if (entry.order == static_cast<int32_t>(i) + 1 && entry.order <= listed) {
            const Ref<SceneNode> row = AddRow(entry, entry.userRank.value_or(UserRankDto{}), isPlayer);
            row->Get<LeaderBoardPlayerElement>()->hasTotals = entry.userRank.has_value();
            if (const auto background = row->Get<Image>())
                background->SetColor(entry.order % 2 == 1 ? othersBackground2 : othersBackground);
            const auto xp = entry.userRank ? entry.userRank->TotalXp : std::nullopt;
            if (!xp) Log::Info("Not found userrank xp");
            // The icon is chosen by XP; when the totals or their XP are missing, the board score
            // stands in for it.
            SetRankIcon(row, ranks->CurrentRankedImageOtherPlayer(xp.value_or(static_cast<int32_t>(entry.score))));
        }
        // The detail row was created before the player rows, so it is moved to the end again as
        // they are added.
        if (leaderBoardAccordion) leaderBoardAccordion->Node()->SetSiblingIndex(listArea->ChildCount());
    }
    EndLoading();
}

// The two methods start each other on completion, so the colour swings between full and dim, one
// second each way, until ClearRows kills the tween or the image is gone.
void LeaderboardUI::ChangePlayerImageAlfa1() {
    if (!playerImage) return;
    pulse = Tween::To(ColorOf(playerImage), playerPulseColor, PulseSeconds).OnComplete([this] {
        ChangePlayerImageAlfa0();
    });
}

void LeaderboardUI::ChangePlayerImageAlfa0() {
    if (!playerImage) return;
    pulse = Tween::To(ColorOf(playerImage), playerPulseColor.WithAlpha(DimAlpha), PulseSeconds).OnComplete([this] {
        ChangePlayerImageAlfa1();
    });
}

}  // namespace UI
