#pragma once

#include "engine/scene/component.h"
#include "game/core/channels/event_models.h"

/// Reports each change of the device's network, and has the splash screen go on when it comes back.
class NetworkCheck : public Component {
    DECLARE_TYPE(NetworkCheck, Component);

public:
    using ConnectionType = GameEvents::EventModels::ConnectionType;

    static ConnectionType CheckNetwork();
    void CheckIfConnectionChanged() { CheckConnectionTypeChange(CheckNetwork()); }
    void CheckConnectionTypeChange(ConnectionType type);

private:
    void OnStart() override { currentType = CheckNetwork(); }
    void OnFrame() override { CheckIfConnectionChanged(); }

    ConnectionType currentType = ConnectionType::None;
};
