/*
 * Times a crowd crossing a field of huts in two ways: straight on Detour and Bullet, and as
 * animated nodes in whole engine frames. Each benchmark builds its own Crossing, which loads the
 * field and deals out starts, goals and rays from a stream seeded with 1. Both draw a start and
 * then a goal for each walker, and later 30 rays a frame, so they get the same sequence as long as
 * those draws keep their order. The shapes in BareCrowd repeat the colliders of the Walker
 * template and have to change with them.
 */
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include "apps/common/folders.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/data/content_files.h"
#include "engine/data/yaml.h"
#include "engine/navigation/crowd.h"
#include "engine/physics/bullet_maths.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr int32_t RaysPerFrame = 30;
// Longer than the way to the farthest aim point, which is 60 to the side, 2 down and 144 ahead of
// the muzzle, about 156 in all.
constexpr float RayLength = 200;
constexpr Vec3 Muzzle{0, 3, -74};
/// Every walker is still on its way after this many.
constexpr int32_t Frames = 600;
constexpr std::array<float, 3> LimbHeights{1.7f, 1.2f, 0.45f};

constexpr std::string_view Field = R"(
- {name: Surface, NavigationSurface: {}}
- {name: Ground, position: [0, -1, 0], BoxCollider: {size: [150, 2, 150]}}
- {name: Hut, scatter: {count: 40, area: [120, 50], seed: 1}, BoxCollider: {size: 4}}
)";

constexpr std::string_view Walker = R"(
layer: Damageables
NavigationAgent: {}
SphereCollider: {center: [0, 1.7, 0], radius: 0.15}
BoxCollider: {center: [0, 1.2, 0], size: [0.5, 0.6, 0.3]}
CapsuleCollider: {center: [0, 0.45, 0], radius: 0.2, height: 0.9}
Animator:
  graph:
    states:
      Run:
        length: 0.6
        loop: true
        tracks:
          Hips:offset.y: [0, 0.06, 0, 0.06]
          Torso:rotation.y: [8, -8]
          ArmL:rotation.x: [-30, 30]
          ArmR:rotation.x: [30, -30]
          ThighL:rotation.x: [40, -40]
          ThighR:rotation.x: [-40, 40]
          ShinL:rotation.x: [10, 70, 20, 10]
          ShinR:rotation.x: [20, 10, 10, 70]
children:
  - name: Hips
    children:
      - {name: Torso, children: [{name: Head}, {name: ArmL}, {name: ArmR}]}
      - {name: ThighL, children: [{name: ShinL}]}
      - {name: ThighR, children: [{name: ShinR}]}
)";

/// The field that both benchmarks walk across, with the same starts, goals and rays.
class Crossing {
public:
    Crossing() : application(Options()) {
        ContentFiles::Add("scenes/Crossing", ReadYaml(Field));
        ContentFiles::Add("templates/Walker", ReadYaml(Walker));
        Scenes::Load("Crossing");
        while (Scenes::ActiveName() != "Crossing") application.Step(FrameSeconds);
    }

    Vec3 NextStart() { return {random.Range(-60.0f, 60.0f), 0, random.Range(35.0f, 70.0f)}; }
    // A fresh draw mirrored to the far side, not the walker's own start: (20, 0, 50) becomes (20,
    // 0, -50), so goals lie at z from -70 to -35.
    Vec3 NextGoal() { return NextStart() * Vec3{1, 0, -1}; }
    Vec3 NextRay() { return (NextStart().WithY(1) - Muzzle).Normalized(); }

    Application application;

private:
    static LaunchOptions Options() {
        LaunchOptions options;
        options.contentFolders = {ShippedContentFolder()};
        options.bare = true;
        return options;
    }

    RandomStream random{1};
};

// Objects join the bare world with a filter mask of 0, which Bullet's default test would reject
// for rays as well as for pairs, so this one accepts them all.
struct AnyLayerRay : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
};

/// The floor: the two libraries alone, on the same field.
void BareCrowd(benchmark::State& state) {
    Crossing crossing;
    const NavigationMap& map = *Crowd::Current->Map();
    const std::shared_ptr<dtCrowd> crowd = Crowd::MakeLibraryCrowd(map.Mesh());
    btSphereShape head(0.15f);
    btBoxShape body({0.25f, 0.3f, 0.15f});
    // Bullet's capsule height leaves out the two round ends: 0.9 in the template less twice 0.2 is
    // 0.5. Its box takes half sizes, so 0.5, 0.6, 0.3 become 0.25, 0.3, 0.15 above.
    btCapsuleShape legs(0.2f, 0.5f);
    const std::array<btCollisionShape*, 3> shapes{&head, &body, &legs};
    // Three entries a walker, so entry 7 is walker 7 / 3 = 2 and shape 7 % 3 = 1, the body. The
    // world keeps pointers to the entries, so the vector gets its full size at once.
    std::vector<btCollisionObject> limbs(state.range(0) * shapes.size());
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    // Puts off the search for overlapping pairs to a collision pass, which is never run here,
    // since the rays don't need the pairs.
    broadphase.m_deferedcollide = true;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    // The rays cross the same ground and huts as in the game's frames.
    const std::vector<Ref<BoxCollider>> boxes = Scenes::FindAll<BoxCollider>();
    std::vector<btBoxShape> sceneryShapes;
    // Each scenery object points at its shape, and a reallocation would leave those pointers
    // dangling.
    sceneryShapes.reserve(boxes.size());
    std::vector<btCollisionObject> scenery(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const SceneNode& node = *boxes[i]->Node();
        sceneryShapes.emplace_back(ToBullet(boxes[i]->size * node.WorldScale() / 2));
        scenery[i].setCollisionShape(&sceneryShapes[i]);
        scenery[i].setWorldTransform(ToBullet(boxes[i]->WorldCenter(), node.WorldRotation()));
        world.addCollisionObject(&scenery[i], 2, 0);
    }

    const NavigationAgent usual;
    const dtCrowdAgentParams parameters = Crowd::WalkerParameters(usual.radius, usual.speed, usual.acceleration);
    for (int32_t i = 0; i < state.range(0); ++i) {
        const Vec3 start = crossing.NextStart();
        // A drawn goal may lie inside a hut, and Detour wants a polygon along with the point, so
        // the goal is moved to the nearest spot on the mesh.
        const NavigationMap::Spot goal = map.Nearest(crossing.NextGoal()).value();
        crowd->requestMoveTarget(crowd->addAgent(&start.x, &parameters), goal.polygon, &goal.point.x);
        for (size_t limb = 0; limb < shapes.size(); ++limb) {
            btCollisionObject& object = limbs[i * shapes.size() + limb];
            object.setCollisionShape(shapes[limb]);
            object.setWorldTransform(ToBullet(start, Rotation::Identity));
            world.addCollisionObject(&object, 1, 0);
        }
    }

    for ([[maybe_unused]] auto frame : state) {
        crowd->update(FrameSeconds, nullptr);
        for (size_t i = 0; i < limbs.size(); ++i) {
            const float* feet = crowd->getAgent(i / shapes.size())->npos;
            limbs[i].getWorldTransform().setOrigin({feet[0], feet[1] + LimbHeights[i % shapes.size()], feet[2]});
            // Rays are first tested against the stored bounds, so a limb moved without this would
            // be looked for where it was.
            world.updateSingleAabb(&limbs[i]);
        }
        for (int32_t i = 0; i < RaysPerFrame; ++i) {
            const btVector3 from = ToBullet(Muzzle), to = ToBullet(Muzzle + crossing.NextRay() * RayLength);
            AnyLayerRay hit(from, to);
            world.rayTest(from, to, hit);
        }
    }
}

/// The same crowd as animated nodes, in whole frames of the engine; it should cost at most twice the floor.
void AnimatedCrowd(benchmark::State& state) {
    Crossing crossing;
    const Template walker = Template::Find("Walker");
    for (int32_t i = 0; i < state.range(0); ++i)
        Instantiate(walker, crossing.NextStart(), Rotation::Identity)
            ->Get<NavigationAgent>()
            ->SetDestination(crossing.NextGoal());

    for ([[maybe_unused]] auto frame : state) {
        crossing.application.Step(FrameSeconds);
        for (int32_t i = 0; i < RaysPerFrame; ++i)
            benchmark::DoNotOptimize(Physics::Raycast(Muzzle, crossing.NextRay(), RayLength));
    }
}

// A fixed count keeps the library from choosing a longer run, in which walkers could arrive and
// stand idle.
void CrowdSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(50)->Arg(200)->Arg(800)->Iterations(Frames)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BareCrowd)->Apply(CrowdSizes);
BENCHMARK(AnimatedCrowd)->Apply(CrowdSizes);
