#pragma once

#include "engine/data/asset.h"
#include "engine/scene/layer.h"

/// What content/Physics.yaml says of the layers.
class PhysicsSettings : public Asset {
    DECLARE_TYPE(PhysicsSettings, Asset);

public:
    /// The layers whose triggers are tested along their whole way.
    LayerMask swept;

    bool MayTouch(Layer a, Layer b) const { return !ignored.at(a.Index()).Has(b) && !ignored.at(b.Index()).Has(a); }

private:
    void OnLoaded() override;

    std::map<std::string, LayerMask> apart;
    std::array<LayerMask, 32> ignored;
};
