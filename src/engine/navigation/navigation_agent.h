#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

/// Walks its node across the navigation mesh, around other agents, right up to its destination; it never turns it.
///
/// Enabling it, or moving its node while it is enabled, snaps it to the mesh. Disabled, it tolerates every call.
class NavigationAgent : public Component {
    DECLARE_TYPE(NavigationAgent, Component);

public:
    // Each of these may be read and written at any time.
    float speed = 3.5f;
    float acceleration = 20;
    float radius = 0.3f;
    Vec3 velocity;

    /// False when it is off the mesh, or when the point is far from it; the old path then stays.
    bool SetDestination(Vec3 point);
    /// Heads for the path's end from where the agent stands.
    bool SetPath(const NavigationPath& path);
    /// It slows to a stop.
    void ClearPath();
    /// Clears the path and the velocity.
    void Halt();
    /// Moves the node and clears the path; false when there is no mesh there.
    bool Warp(Vec3 point);

    bool IsOnMesh();
    bool HasPath() const { return destination.has_value(); }
    /// The node's own position while there is no path.
    Vec3 NextCorner() const { return destination ? nextCorner : Node()->Position(); }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<Vec3> destination;
    Vec3 nextCorner;
    /// Where the crowd last put the node, or saw it.
    std::optional<Vec3> placedAt;
    int32_t slot = -1;
    float stalledSeconds = 0;
};
