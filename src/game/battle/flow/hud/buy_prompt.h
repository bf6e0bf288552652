#pragma once

#include "engine/scene/component.h"

class Button;

/// Stops the battle to offer more ammunition when the primary gun has run dry.
class BuyPrompt : public Component {
    DECLARE_TYPE(BuyPrompt, Component);

public:
    /// Shows a price, and charges nothing.
    void BuyExtraAmmo();
    void ContinueAnyway();
    void ReplayLevelNoAmmo();
    void Exit();

    std::string Header;
    std::string Info;
    std::string BuyText;
    std::string AdditionAmount;
    float Price = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    void LoadInfo();
    void LoadScene();

    Ref<Button> _continueAnyway;
    Ref<Button> _buyButtonWithExtraAmmo;
};
