#pragma once

#include "engine/scene/component.h"

class RouteBasedEnemyController;

/// Changes the battle when a vehicle that honours triggers reaches its route node.
class ARouteTrigger : public Component {
    DECLARE_TYPE(ARouteTrigger, Component);

public:
    virtual void OnRouteTrigger(Ref<RouteBasedEnemyController> rbec) = 0;
};

/// The base of the orders that route nodes give to boats and transport planes.
class Command : public Component {
    DECLARE_TYPE(Command, Component);

protected:
    Command() = default;
};
