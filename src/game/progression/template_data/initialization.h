#pragma once

#include "engine/scene/component.h"

class Data;

/// Loads the template settings for the scene's achievement panel.
class Initialization : public Component {
    DECLARE_TYPE(Initialization, Component);

public:
    /// Empty when the asset is missing.
    static std::shared_ptr<Data> data() { return *loaded; }
    /// Any network, carrier or local.
    static bool IsConnected();

private:
    void OnCreate() override;

    static inline PerRun<std::shared_ptr<Data>> loaded;
};
