/*
 * Scrolls a row of cards by tweening its anchored x, at once for a step, or after a short wait
 * when the cards have just been created.
 */
#include "game/ui/loadout/card_row.h"

#include "engine/ui/ui_tweens.h"

namespace UI::MainScreen::Armory {

namespace {

constexpr float LayoutDelay = 0.01f;
constexpr float StepSeconds = 1;
constexpr float SettleSeconds = 0.5f;

}  // namespace

void SetPositionToChosenCard(Ref<SceneNode> card, bool goToCurrent) {
    const auto row = UiRect::Of(card->Parent());
    row->RebuildLayout();
    // With the row's centre at 0, a card at x 300 sends the row to -300.
    const float x = row->LocalRect().Center().x - card->LocalPosition().x;
    Tween::To(PartOf(AnchoredPositionOf(row), &Vec2::x), x, goToCurrent ? StepSeconds : SettleSeconds)
        .WithEase(Ease::OutBounce);
}

Routine SetInitialPositionToChosenCard(Ref<SceneNode> card) {
    co_await RealSeconds(LayoutDelay);
    if (card) SetPositionToChosenCard(card, false);
}

}  // namespace UI::MainScreen::Armory
