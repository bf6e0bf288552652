/*
 * Charges diamondAmount through the mediator when the offer is taken, and raises callbackDelegate
 * only if the transaction reports success.
 */
#include "engine/ui/text.h"
#include "game/ui/framework/ui_data_mediator.h"

namespace Valdrake::UI::MainScreen::Popups {

/// A prompt that sells one action for diamonds.
class LootboxReward : public Component {
    DECLARE_TYPE(LootboxReward, Component);

    void UseDiamonds();

    Ref<Text> headerText, countPromptText, countText;
    int32_t diamondAmount = 0;
    Binding<> callbackDelegate;
};

DEFINE_TYPE(LootboxReward) {
    FIELD(headerText);
    FIELD(countPromptText);
    FIELD(countText);
    FIELD(diamondAmount);
    FIELD(callbackDelegate);
    OPERATION(UseDiamonds);
}

void LootboxReward::UseDiamonds() {
    if (UIDataMediator::Instance()->DoDiamondTransaction(diamondAmount)) callbackDelegate.Raise();
    // The prompt closes on either outcome, so a refused transaction runs no callback and leaves
    // nothing open.
    Node()->SetActive(false);
}

}  // namespace Valdrake::UI::MainScreen::Popups
