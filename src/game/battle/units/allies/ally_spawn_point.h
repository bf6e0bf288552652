#pragma once

#include "engine/scene/component.h"

/// A place where summoned allies appear.
class AllySpawnPoint : public Component {
    DECLARE_TYPE(AllySpawnPoint, Component);

public:
    bool OnNavMesh() const;

private:
    void OnCreate() override;
};
