/*
 * Drives the expandable detail row of a leaderboard and the picture of the player's rank. A tapped
 * row asks LeaderBoardDetailer to move below it and show totals, or asterisks when totals are
 * missing; closing sends the detail row to the end of the list. RankImageDisplayer waits until
 * RankedManager is initialized before it takes the picture, on start, on later enables and after a
 * save has loaded.
 */
#include "game/ui/panels/leaderboard_rows.h"

#include "engine/animation/animator.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/save/save_manager.h"
#include "game/progression/ranks/ranked_manager.h"

DEFINE_TYPE(LeaderBoardPlayerElement) {
    FIELD(leaderBoardAccordion).RunTime();
    FIELD(order).RunTime();
    FIELD(hasTotals).RunTime();
    OPERATION(InsertDetailToAccordion);
}

void LeaderBoardPlayerElement::InsertDetailToAccordion() {
    if (!leaderBoardAccordion) return;
    const int32_t index = Node()->SiblingIndex();
    if (hasTotals) {
        // While the detail is open, a tap on a row with totals only closes it; another tap is
        // needed to open it elsewhere.
        if (leaderBoardAccordion->IsOpen()) return leaderBoardAccordion->SetAccordionOff();
        return leaderBoardAccordion->SetAccordianOn(index, UserRankDto);
    }
    Log::Info("UserRankDto NUll creating blank");
    if (leaderBoardAccordion->IsOpen()) leaderBoardAccordion->SetAccordionOff();
    // The empty record has no totals, so PullDetailsData ends in the fallback.
    leaderBoardAccordion->DelayedAccordionCall(index, {});
}

DEFINE_TYPE(LeaderBoardDetailer) {
    FIELD(totalWins).Required();
    FIELD(totalXP).Required();
    FIELD(totalKills).Required();
    FIELD(totalStars).Required();
    FIELD(accordionElement).Required();
    FIELD(animator);
    FIELD(playerList).RunTime();
}

void LeaderBoardDetailer::SetSlider(bool on) {
    if (animator) animator->SetBool("IsSliderOn", on);
    accordionElement->SetActive(on);
}

void LeaderBoardDetailer::SetAccordianOn(int32_t choosenIndex, const UserRankDto& userRankDto) {
    Node()->SetSiblingIndex(choosenIndex + 1);
    PullDetailsData(userRankDto);
    SetSlider(true);
}

void LeaderBoardDetailer::SetAccordionOff() {
    SetSlider(false);
    StartRoutine(SetAccordionLast());
}

Routine LeaderBoardDetailer::SetAccordionLast() {
    while (accordionElement->IsActive()) co_await NextFrame();
    if (playerList) Node()->SetSiblingIndex(playerList->ChildCount());
}

void LeaderBoardDetailer::DelayedAccordionCall(int32_t choosenIndex, const UserRankDto& userRankDto) {
    StartRoutine(DelayedAccordionOn(choosenIndex, userRankDto));
}

// The record is taken by value because the routine outlives the call, whose argument may be a
// temporary. With the detail at 4, a tap on row 5 targets 5, since taking the detail out shifts
// that row to 4; a tap on row 2 targets 3.
Routine LeaderBoardDetailer::DelayedAccordionOn(int32_t choosenIndex, UserRankDto userRankDto) {
    // The detail row may sit just above the tapped one, and then moves out of its way.
    const int32_t target = choosenIndex == Node()->SiblingIndex() + 1 ? choosenIndex : choosenIndex + 1;
    while (accordionElement->IsActive()) co_await NextFrame();
    Node()->SetSiblingIndex(target);
    PullDetailsData(userRankDto);
    SetSlider(true);
}

// One missing total sends all four to the fallback, while a total of 0 counts as present.
void LeaderBoardDetailer::PullDetailsData(const UserRankDto& totals) {
    if (!totals.TotalWins || !totals.TotalXp || !totals.TotalKill || !totals.TotalStars) return PullDetailsFallBack();
    if (animator) animator->SetBool("FallBack", false);
    totalWins->text = std::to_string(*totals.TotalWins);
    totalXP->text = std::to_string(*totals.TotalXp);
    totalKills->text = std::to_string(*totals.TotalKill);
    totalStars->text = std::to_string(*totals.TotalStars);
}

void LeaderBoardDetailer::PullDetailsFallBack() {
    Log::Info("UserRankDTO could't find");
    for (const Ref<Text>& text : {totalWins, totalXP, totalKills, totalStars}) text->text = "***";
    if (animator) animator->SetBool("FallBack", true);
}

namespace UI::MainScreen {

using Managers::RankedManager;

DEFINE_TYPE(RankImageDisplayer) { FIELD(rankImage).Required(); }

void RankImageDisplayer::OnCreate() {
    Managers::SaveManager::SaveGameLoaded->Subscribe(this, &RankImageDisplayer::Initialize);
}

void RankImageDisplayer::OnDestroy() { Managers::SaveManager::SaveGameLoaded->Unsubscribe(this); }

void RankImageDisplayer::OnStart() {
    started = true;
    ShowWhenReady();
}

void RankImageDisplayer::OnEnable() {
    // The first enable is left to OnStart; later ones refresh the picture here.
    if (started) ShowWhenReady();
}

void RankImageDisplayer::ShowWhenReady() {
    if (!Node()->IsActive()) return;
    if (*RankedManager::Initialized) return GetRankImage();
    StartRoutine(WaitForInitialization());
}

void RankImageDisplayer::Initialize() {
    // An inactive node skips the event, and OnEnable catches up when it is shown again.
    if (Node()->IsActive()) StartRoutine(WaitForInitialization());
}

Routine RankImageDisplayer::WaitForInitialization() {
    while (!*RankedManager::Initialized) co_await NextFrame();
    GetRankImage();
}

void RankImageDisplayer::GetRankImage() {
    // Without an instance the old picture stays.
    if (const auto ranks = RankedManager::Instance()) rankImage->picture = ranks->CurrentRankedImage();
}

}  // namespace UI::MainScreen
