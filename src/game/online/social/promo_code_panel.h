#pragma once

#include "engine/scene/component.h"

class AnalyticButton;
class InputField;
class Text;

/// The popup where a promo code opens the collect-all reward.
class PromoCodePanel : public Component {
    DECLARE_TYPE(PromoCodePanel, Component);

public:
    void EnterPromoCode();
    void WrongCode();
    void ClosePanel();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<InputField> usernameInput;
    Ref<Text> infoText;
    Ref<AnalyticButton> ConfirmButton;
    Ref<AnalyticButton> CloseButton;
};
