#pragma once

#include "engine/scene/component.h"

/// One day of the login streak, which is marked or not.
class EnabledBoxField : public Component {
    DECLARE_TYPE(EnabledBoxField, Component);

public:
    void SetMarked(bool isMarked) { enabledObject->SetActive(isMarked); }

private:
    Ref<SceneNode> enabledObject;
};
