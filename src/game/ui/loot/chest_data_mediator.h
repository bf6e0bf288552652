#pragma once

#include "engine/scene/component.h"
#include "game/economy/items/chest.h"

namespace UI::Mediator {

/// Tells the chest slots which chests to show.
class ChestDataMediator : public Component, public HasInstance<ChestDataMediator> {
    DECLARE_TYPE(ChestDataMediator, Component);

public:
    static std::vector<std::shared_ptr<Game::Rewards::Chest>> GetChestData();

private:
    void OnCreate() override;
};

}  // namespace UI::Mediator
