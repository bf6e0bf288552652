#pragma once

#include "engine/scene/component.h"
#include "game/progression/ranks/ranked.h"

namespace Managers {

/// Keeps the player's rank and moves it along the curve.
class RankedManager : public Component, public HasInstance<RankedManager> {
    DECLARE_TYPE(RankedManager, Component);

public:
    static inline PerRun<bool> Initialized;

    void Initialize();
    /// Moves up one rank at most; a surplus waits for the next call.
    void AddXp(int32_t gainedXp);
    void LevelUp();
    /// Whether the last AddXp raised the rank number, which is when the result screen shows the promotion.
    bool WasPromoted() const { return promoted; }
    void SaveState();

    Ranked GetCurrentRanked() const;
    std::shared_ptr<Picture> CurrentRankedImage() const;
    /// Null when no rank's band holds that much.
    std::shared_ptr<Picture> CurrentRankedImageOtherPlayer(int32_t xp) const;

    std::shared_ptr<Ranked> CurrentRanked = std::make_shared<Ranked>();
    std::vector<Ranked> RankedData;
    /// The bar is full and the next rank is not yet applied.
    bool IsLevelUp = false;

private:
    void OnCreate() override;

    std::shared_ptr<RankImages> rankImages;
    std::shared_ptr<RankedSaveData> _saveData;
    bool promoted = false;
};

}  // namespace Managers
