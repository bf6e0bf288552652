#pragma once

#include "engine/scene/component.h"

/// How many copies of a template the circular pooler keeps.
struct CircularPoolItem {
    DECLARE_RECORD(CircularPoolItem);

    Template TemplateToPool;
    int32_t AmountToPool = 0;
};

/// Hands out a fixed ring of copies in turn, recycling the oldest when all are in use.
class CircularObjectPooler : public Component, public HasInstance<CircularObjectPooler> {
    DECLARE_TYPE(CircularObjectPooler, Component);

public:
    /// Throws for a name that has no copies.
    Ref<SceneNode> GetObjectWithName(std::string_view ammoName);
    Ref<SceneNode> EnableWithPositionAndRotation(std::string_view name, Vec3 position, Rotation rotation);

private:
    struct Ring {
        size_t next = 0;
        std::vector<Ref<SceneNode>> copies;
    };

    void OnCreate() override { BecomeInstance(); }
    void OnStart() override;

    std::vector<CircularPoolItem> objectsToPool;
    std::map<std::string, Ring, std::less<>> _pooledObjects;
};
