#pragma once

#include <DetourCrowd.h>

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_map.h"

class NavigationSurface;

/// The scene's navigation mesh and the agents that the library steers across it.
class Crowd {
public:
    static constexpr int MaxAgents = 1024;
    static PerRun<Crowd> Current;

    /// The library's settings for a walker in the open.
    static dtCrowdAgentParams WalkerParameters(float radius, float speed, float acceleration);
    /// A crowd of the library's with the avoidance that agents use.
    static std::shared_ptr<dtCrowd> MakeLibraryCrowd(dtNavMesh& mesh);

    void SetSurface(Ref<NavigationSurface> newSurface);
    Ref<NavigationSurface> Surface() const { return surface; }
    /// Bakes at the first call; null when there is no surface, or nothing to walk on.
    const NavigationMap* Map();

    void Add(NavigationAgent& agent);
    void Remove(NavigationAgent& agent);
    /// Snaps the agent to the mesh if its node was moved; false when it is off the mesh.
    bool Settle(NavigationAgent& agent);
    bool Send(NavigationAgent& agent, Vec3 point);
    void Update(float seconds);

private:
    void Unseat(NavigationAgent& agent);
    void Steer(NavigationAgent& agent);
    void Follow(NavigationAgent& agent, float seconds);
    void Hold(NavigationAgent& agent, Vec3 point);
    static void Place(NavigationAgent& agent, Vec3 point);

    Ref<NavigationSurface> surface;
    bool baked = false;
    std::unique_ptr<NavigationMap> map;
    std::shared_ptr<dtCrowd> library;
    std::vector<Ref<NavigationAgent>> agents;
};
