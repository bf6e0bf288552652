#pragma once

#include "game/battle/flow/result/views/defeat_view.h"
#include "game/economy/items/item.h"

class Graphic;

namespace UI {

/// The view of a lost battle; it offers an ad that lends a power-up and starts the battle again for no life.
class YouDiedUI : public DefeatView {
    DECLARE_TYPE(YouDiedUI, DefeatView);

public:
    /// `roll` is from 0 to 1.
    static Game::Inventory::Item::ItemGrade GradeOfLentPowerup(float roll);

    void OpenPowerupAd();
    void GetAnEnergy();
    void StartFadeInSequence() { StartRoutine(FadeInSequence()); }
    void FadeIn(float duration);

private:
    void OnEnable() override;
    Routine FadeInSequence();
    static void RestartWithPowerup();

    Ref<Graphic> restartText, restartImage, homeText, homeImage, exitImage, bgImage;
};

}  // namespace UI
