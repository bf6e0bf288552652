#pragma once

#include "engine/scene/component.h"

/// Gives its renderer a colour of its own, while the material stays shared.
class MaterialColorChanger : public Component {
    DECLARE_TYPE(MaterialColorChanger, Component);

public:
    void SetColor();

    Color color;

private:
    void OnCreate() override { SetColor(); }
};
