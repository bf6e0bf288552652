/*
 * Keeps agents seated in a Detour crowd and carries movement between it and their nodes. An update
 * settles and steers every agent, lets the library move them together, and then has the seated
 * ones follow their walkers. An agent's `slot` is its seat, -1 for none, and `placedAt` is the
 * node position last dealt with; clearing or outdating it makes the next `Settle` seat the agent
 * anew. The map is baked on first demand, and seats last only as long as the library crowd made
 * with it.
 */
#include "engine/navigation/crowd.h"

#include <DetourCommon.h>

#include "engine/navigation/navigation_surface.h"
#include "engine/navigation/scenery_geometry.h"
#include "engine/scene/phase.h"

namespace {

constexpr float WidestAgent = 1;
constexpr float AgentHeight = 1.8f;
// With a radius of 0.3, neighbours are looked for within 2.4.
constexpr float NeighbourRadii = 8;
constexpr float ShortcutRange = 12;

// Destinations may lie closer together than avoidance allows. So near its own, or when it has been held up, an agent
// threads its way: it stops avoiding, and shrinks until it slips between those who stand.
constexpr float ThreadingDistance = 2;
constexpr float ThreadingRadius = 0.05f;
constexpr float ThreadingAcceleration = 100;
constexpr float StandingRadius = 0.2f;
constexpr float StalledSpeedShare = 0.5f;
// Seconds of poor progress before an agent counts as held up.
constexpr float Patience = 0.6f;
/// Close enough to step on to the destination, even when another agent stands there.
constexpr float ArrivalReach = 0.03f;
constexpr float JostledArrivalReach = 0.4f;

Vec3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }
float FlatDistance(Vec3 a, Vec3 b) { return Distance(a.WithY(0), b.WithY(0)); }

}  // namespace

constinit PerRun<Crowd> Crowd::Current;

dtCrowdAgentParams Crowd::WalkerParameters(float radius, float speed, float acceleration) {
    dtCrowdAgentParams parameters{};
    parameters.radius = radius;
    parameters.height = AgentHeight;
    parameters.maxSpeed = std::max(speed, 0.0f);
    parameters.maxAcceleration = acceleration;
    parameters.collisionQueryRange = radius * NeighbourRadii;
    parameters.pathOptimizationRange = ShortcutRange;
    parameters.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return parameters;
}

std::shared_ptr<dtCrowd> Crowd::MakeLibraryCrowd(dtNavMesh& mesh) {
    auto crowd = std::make_shared<dtCrowd>();
    crowd->init(MaxAgents, WidestAgent, &mesh);
    // Set 0 is the one used, since `WalkerParameters` leaves the avoidance type at zero. `init`
    // fills it with defaults, so it must run first; the copy keeps those not changed here.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    return crowd;
}

void Crowd::SetSurface(Ref<NavigationSurface> newSurface) {
    // Seats are given up while the library still exists. A slot kept past this point would have
    // `Unseat` call into a null library.
    for (const Ref<NavigationAgent>& agent : agents) {
        Unseat(*agent);
        agent->destination.reset();
    }
    surface = newSurface;
    baked = false;
    // The library crowd points into the map's mesh, so it goes first.
    library.reset();
    map.reset();
}

const NavigationMap* Crowd::Map() {
    // `baked` is set before the attempt, so a failed bake is logged once and not repeated until
    // `SetSurface`. Without a surface the flag stays untouched.
    if (!surface || std::exchange(baked, true)) return map.get();
    if (BakedNavigation mesh = BakeNavigation(GatherScenery(*surface)); mesh.mesh) {
        map = std::make_unique<NavigationMap>(std::move(mesh));
        library = MakeLibraryCrowd(map->Mesh());
    } else {
        Log::Error("{}: the navigation surface has no ground to walk on", surface->Node()->Origin().ToText());
    }
    return map.get();
}

void Crowd::Add(NavigationAgent& agent) {
    agents.push_back(&agent);
    Settle(agent);
}

void Crowd::Remove(NavigationAgent& agent) {
    Unseat(agent);
    std::erase(agents, Ref<NavigationAgent>(&agent));
}

void Crowd::Unseat(NavigationAgent& agent) {
    if (agent.slot >= 0) library->removeAgent(agent.slot);
    agent.slot = -1;
    agent.placedAt.reset();
}

bool Crowd::Settle(NavigationAgent& agent) {
    const Vec3 position = agent.Node()->Position();
    if (!Map()) return false;
    // An unmoved node needs no new search, whether it was seated or found to be off the mesh.
    if (agent.placedAt == position) return agent.slot >= 0;

    Unseat(agent);
    agent.placedAt = position;
    // Taken out first, so that a path does not outlive a failed seating. When seating succeeds,
    // `Send` plans it again from the new spot.
    const std::optional<Vec3> destination = std::exchange(agent.destination, {});
    const std::optional<NavigationMap::Spot> spot = map->Nearest(position);
    const dtCrowdAgentParams parameters = WalkerParameters(agent.radius, agent.speed, agent.acceleration);
    if (spot) agent.slot = library->addAgent(&spot->point.x, &parameters);
    // Still -1 when no mesh was near or the library had no seat left.
    if (agent.slot < 0) return false;
    // Must precede `Send`, whose own call to `Settle` then finds the position unchanged and
    // returns at once.
    Place(agent, spot->point);
    if (destination) Send(agent, *destination);
    return true;
}

/// Plans at once and not through the library's queue, so that a refusal is known to the caller.
bool Crowd::Send(NavigationAgent& agent, Vec3 point) {
    if (!Settle(agent)) return false;
    dtCrowdAgent& walker = *library->getEditableAgent(agent.slot);
    // `setCorridor` replaces the polygons and the target but not the walker's position, so the
    // route has to begin in the polygon where the walker already is.
    const NavigationMap::Spot start{walker.corridor.getFirstPoly(), ToVector(walker.npos)};
    const std::optional<NavigationMap::Route> route = map->FindRoute(start, point);
    // Nothing has been changed yet, so an earlier path goes on.
    if (!route) return false;

    walker.corridor.setCorridor(&route->end.x, route->polygons.data(), Count(route->polygons));
    walker.boundary.reset();
    // Marks the target as already planned, so the library follows this corridor without queueing a
    // search.
    walker.targetState = DT_CROWDAGENT_TARGET_VALID;
    walker.targetRef = route->polygons.back();
    dtVcopy(walker.targetPos, &route->end.x);

    const std::vector<Vec3> corners = map->Corners(start.point, *route);
    // For a partial route this is where the route ends, not the point asked for.
    agent.destination = route->end;
    // The first corner is the start itself.
    agent.nextCorner = corners.size() > 1 ? corners[1] : route->end;
    agent.stalledSeconds = 0;
    return true;
}

void Crowd::Update(float seconds) {
    if (agents.empty() || seconds <= 0 || !Map()) return;
    for (const Ref<NavigationAgent>& agent : agents)
        if (Settle(*agent)) Steer(*agent);
    library->update(seconds, nullptr);
    for (const Ref<NavigationAgent>& agent : agents)
        if (agent->slot >= 0) Follow(*agent, seconds);
}

void Crowd::Steer(NavigationAgent& agent) {
    dtCrowdAgent& walker = *library->getEditableAgent(agent.slot);
    // Rewritten each frame, so that changed fields take effect and the overrides below last for
    // one frame only.
    walker.params = WalkerParameters(agent.radius, agent.speed, agent.acceleration);
    agent.velocity = agent.velocity.IsFinite() ? agent.velocity.WithY(0) : Vec3::Zero;
    // Hands a velocity set from outside to the library, which accelerates from it.
    dtVcopy(walker.vel, &agent.velocity.x);
    // Without a target the walker brakes to rest. Its smaller radius, 0.2 instead of the default
    // 0.3, leaves others more room to pass.
    if (!agent.destination) {
        library->resetMoveTarget(agent.slot);
        walker.params.radius = std::min(agent.radius, StandingRadius);
        walker.params.updateFlags = 0;
    } else if (agent.stalledSeconds > Patience ||
               FlatDistance(*agent.placedAt, *agent.destination) < ThreadingDistance) {
        walker.params.radius = ThreadingRadius;
        walker.params.maxAcceleration = ThreadingAcceleration;
        walker.params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
    }
}

void Crowd::Follow(NavigationAgent& agent, float seconds) {
    const dtCrowdAgent& walker = *library->getAgent(agent.slot);
    const Vec3 before = *agent.placedAt, after = ToVector(walker.npos);
    // At rest the node stays where it is, whatever the library did to the walker. One still
    // braking moves on below.
    if (!agent.destination && agent.velocity == Vec3::Zero) return Hold(agent, before);

    agent.velocity = ToVector(walker.vel);
    if (!agent.destination) return Place(agent, map->OnGround(after));
    if (walker.ncorners > 0) agent.nextCorner = ToVector(walker.cornerVerts);

    const float stride = agent.speed * seconds;
    // Measured towards the corner, so sliding sideways earns nothing and being pushed back counts
    // against the agent.
    const float progress = FlatDistance(before, agent.nextCorner) - FlatDistance(after, agent.nextCorner);
    // At speed 3.5 and 0.02 seconds the stride is 0.07, and progress below 0.035 adds 0.02 to the
    // stall, while better progress takes off 0.01. The cap of 1.2 means that a freed agent stops
    // threading after at most 1.2 seconds of good progress.
    agent.stalledSeconds = Clamp(
        agent.stalledSeconds + (progress < stride * StalledSpeedShare ? seconds : -seconds / 2), 0.0f, 2 * Patience);
    const float reach = stride + (agent.stalledSeconds > Patience ? JostledArrivalReach : ArrivalReach);
    // Measured from the position before the step: the destination counts as reached if this stride
    // could cover the way. With a stride of 0.07 the reach is 0.1, or 0.47 for a held-up agent.
    // Further corners ahead rule out arrival, however near the destination is.
    if (walker.ncorners > 1 || FlatDistance(before, *agent.destination) > reach)
        return Place(agent, map->OnGround(after));

    // Comes before `Halt`, which clears the destination read here.
    Place(agent, *agent.destination);
    agent.Halt();
    agent.placedAt.reset();  // It is seated anew where it now stands.
}

/// An agent that stands is not pushed off its point by those who pass.
void Crowd::Hold(NavigationAgent& agent, Vec3 point) {
    // Drift up to 0.03 is let be. Beyond it the walker is seated again at the node's position in
    // the next update.
    if (FlatDistance(ToVector(library->getAgent(agent.slot)->npos), point) > ArrivalReach) agent.placedAt.reset();
}

void Crowd::Place(NavigationAgent& agent, Vec3 point) {
    agent.Node()->SetPosition(point);
    // Read back from the node, so that `Settle` later compares like with like and does not take
    // this move for one from outside.
    agent.placedAt = agent.Node()->Position();
}

ON_PHASE(Navigation) {
    if (Crowd::Current.Exists()) Crowd::Current->Update(Time::Delta());
}
