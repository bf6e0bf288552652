#pragma once

#include "engine/scene/component.h"
#include "game/core/channels/channels.h"

// Small components that a developer drops into a scene while working on it; no shipped scene holds them.

// The type keeps the dotted name _Developers.Orrin.TestScript, leading underscore and all.
namespace _Developers::Orrin {  // NOLINT(bugprone-reserved-identifier)

/// Sends made-up ammunition records down the analytics channels.
class TestScript : public Component {
    DECLARE_TYPE(TestScript, Component);

public:
    void InvokePrimaryAmmoSpentEvent();
    void InvokeSecondaryAmmoSpentEvent();

private:
    std::shared_ptr<GameEvents::Events::AmmoSpentEvent> primaryAmmoSpentEvent;
    std::shared_ptr<GameEvents::Events::AmmoSpentEvent> secondaryAmmoSpentEvent;
};

}  // namespace _Developers::Orrin

/// Sends ten coins flying from its place to the top bar.
class TestFlyCoin : public Component {
    DECLARE_TYPE(TestFlyCoin, Component);

public:
    void TestFly();
};

/// Grants 5000 coins at each press of Space, flying from its marker.
class TestAmountChange : public Component {
    DECLARE_TYPE(TestAmountChange, Component);

    void OnFrame() override;

    Ref<SceneNode> coinStart;
};

/// A point that tests aim at.
class TestSingleton : public Component, public HasInstance<TestSingleton> {
    DECLARE_TYPE(TestSingleton, Component);

public:
    Ref<SceneNode> PositionToShoot;

private:
    void OnCreate() override { BecomeInstance(); }
};

/// Shows the first model for the first hero and the second for any other, whenever the chosen hero changes.
class temporaryHeroChanger : public Component {
    DECLARE_TYPE(temporaryHeroChanger, Component);

    void OnPhysicsStep() override;

    std::vector<Ref<SceneNode>> heroes;
    int32_t oldId = -1;
};
