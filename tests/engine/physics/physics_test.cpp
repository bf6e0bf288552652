/*
 * Tests queries, triggers and rigid bodies in small scenes written as text, where the positions
 * are chosen so that the right answer can be worked out by hand. Queries are asked directly, while
 * triggers and contacts are heard through ContactProbe, which notes them in order. Most of the
 * margins are a few centimetres, so a change to a size or a position in a scene has to be carried
 * into the numbers that follow it.
 */
#include "engine/physics/physics.h"

#include "engine/base/random.h"
#include "engine/physics/bullet_maths.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what touches its node, and flies along z.
class ContactProbe : public Component, public ContactListener {
    DECLARE_TYPE(ContactProbe, Component);

public:
    float speed = 0;
    bool endsOnHit = false;
    // Kept in the order of the calls and emptied only by a test, so a repeated or unwanted call
    // shows up as an extra entry.
    std::vector<std::string> heard;
    Vec3 enteredAt;

    void OnTriggerEnter(Ref<Collider> other) override {
        heard.push_back("enter " + other->Node()->Name());
        // Where the node stands during the call itself, which for a fast mover is not where its
        // frame would have ended.
        enteredAt = Node()->Position();
        // Switches the node off from inside the callback, so the physics must bear a listener that
        // vanishes while it is being told.
        if (endsOnHit) Node()->SetActive(false);
    }
    void OnTriggerExit(Ref<Collider> other) override { heard.push_back("exit " + other->Node()->Name()); }
    void OnContact(Ref<Collider> other) override { heard.push_back("contact " + other->Node()->Name()); }

private:
    void OnFrame() override {
        // Moves by writing the pose and not through a velocity, along the node's own axes: the
        // tilted Plane of a later test reaches the ground this way.
        if (speed != 0) Node()->Translate(Vec3::Forward * speed * Time::Delta());
    }
};

// The scenes set these two by name. What was heard is read from code alone.
DEFINE_TYPE(ContactProbe) {
    FIELD(speed);
    FIELD(endsOnHit);
}

class PhysicsTest : public EngineTest {};

TEST_F(PhysicsTest, ThreeCollidersOnOneNodeAreToldApart) {
    LoadScene(R"(
- name: Soldier
  position: [0, 0, 150]
  layer: Damageables
  SphereCollider: {center: [0, 1.7, 0], radius: 0.15}
  BoxCollider: {center: [0, 1.2, 0], size: [0.5, 0.6, 0.3], isTrigger: true}
  CapsuleCollider: {center: [0, 0.45, 0], radius: 0.2, height: 0.9})");
    const auto hitAt = [](float height) {
        const auto hit = Physics::Raycast({0, height, 0}, Vec3::Forward);
        return hit ? hit->collider : nullptr;
    };
    // The sphere spans heights 1.55 to 1.85, the box 0.9 to 1.5 and the capsule 0 to 0.9, so each
    // ray can meet only one. The ray at 1.87 passes 2 cm above the head.
    EXPECT_EQ(hitAt(1.7f), On<SphereCollider>("Soldier"));
    EXPECT_EQ(hitAt(1.2f), On<BoxCollider>("Soldier"));
    EXPECT_EQ(hitAt(0.4f), On<CapsuleCollider>("Soldier"));
    EXPECT_FALSE(hitAt(1.87f));
    EXPECT_THAT(Physics::OverlapSphere({0, 1, 150}, 2),
                ElementsAre(On<SphereCollider>("Soldier"), On<BoxCollider>("Soldier"), On<CapsuleCollider>("Soldier")));
    EXPECT_THAT(Physics::OverlapSphere({0, 1, 150}, 2, ~LayerMask::Of({"Damageables"})), IsEmpty());

    On<SphereCollider>("Soldier")->SetEnabled(false);
    EXPECT_FALSE(hitAt(1.7f));
    // Raises the box to between 1.4 and 2.0, where the ray at 1.7 now meets it in place of the
    // disabled sphere.
    Scenes::FindNode("Soldier")->Translate(Vec3::Up * 0.5f);
    EXPECT_EQ(hitAt(1.7f), On<BoxCollider>("Soldier"));
    On<CapsuleCollider>("Soldier")->center = {0, 3, 0};
    // The centre is a plain field, so the collider is told to take up the new value. With the node
    // raised by 0.5 it then lies at 3.5.
    On<CapsuleCollider>("Soldier")->Reshape();
    EXPECT_EQ(hitAt(3.5f), On<CapsuleCollider>("Soldier"));
}

TEST_F(PhysicsTest, AColliderFollowsEveryMoveOfItsNodeOrOfThoseAboveIt) {
    LoadScene(R"(
- {name: Squad, children: [{name: Man, children: [{name: Head, SphereCollider: {radius: 0.5}}]}]}
- {name: Post, position: [0, 20, 0]}
- {name: Wall, position: [0, 0, 40], BoxCollider: {size: [20, 20, 1]}})");
    const Ref<SceneNode> squad = Scenes::FindNode("Squad"), man = Scenes::FindNode("Man");
    // The wall stands behind the whole row, so a ray that misses the head answers "Wall" and not
    // nothing.
    const auto seen = [](float x, float y = 0) {
        const auto hit = Physics::Raycast({x, y, -10}, Vec3::Forward);
        return hit ? hit->Node()->Name() : "";
    };
    EXPECT_EQ(seen(0), "Head");
    squad->SetPosition({3, 0, 0});
    EXPECT_EQ(seen(0), "Wall");
    EXPECT_EQ(seen(3), "Head");
    // Read between the moves, so that each finds the nodes fresh.
    (void)man->Position();
    man->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(seen(5), "Head");
    // Half a turn makes the man's local x of 2 an offset of -2 in the world: 3 - 2 = 1.
    squad->SetLocalRotation(Rotation::Euler({0, 180, 0}));
    EXPECT_EQ(seen(1), "Head");
    // Enabled again where its node moved while it was off.
    On<SphereCollider>("Head")->SetEnabled(false);
    // Under the same half turn -4 becomes 4, which puts the head at 3 + 4 = 7.
    man->SetLocalPosition({-4, 0, 0});
    On<SphereCollider>("Head")->SetEnabled(true);
    EXPECT_EQ(seen(7), "Head");
    // Keeping the local pose lifts the whole squad by the post's 20 m. The wall ends at y = 10, so
    // up there only the head can be met.
    squad->SetParent(Scenes::FindNode("Post"), KeepPose::Local);
    EXPECT_EQ(seen(7), "Wall");
    EXPECT_EQ(seen(7, 20), "Head");
}

TEST_F(PhysicsTest, CastsSkipWhatTheyStartInAndComeNearestFirst) {
    LoadScene(R"(
- {name: Far, position: [0, 0, 20], scale: 4, BoxCollider: {}}
- {name: Near, position: [0, 0, 10], SphereCollider: {radius: 1}}
- {name: Aside, position: [2, 0, 6], BoxCollider: {}}
- {name: Around, BoxCollider: {size: 3}})");
    // The direction is 5 long, yet distances come out in metres: 9 to the front of the sphere, and
    // 18 to the box of side 4 around z = 20. The box around the start is left out.
    const std::vector<RayHit> hits = Physics::RaycastAll({}, {0, 0, 5});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 9, 0.02);
    EXPECT_NEAR(hits[1].point.z, 18, 0.02);
    EXPECT_NEAR(hits[1].normal.z, -1, 0.02);
    // Aside begins at x = 1.5, out of reach of a thin ray but within this sphere's radius of 2,
    // and is touched well before Near.
    EXPECT_EQ(Physics::SphereCast({}, 2, Vec3::Forward).value().Node()->Name(), "Aside");
    EXPECT_FALSE(Physics::Raycast({}, Vec3::Forward, 8));
    EXPECT_FALSE(Physics::Raycast({}, Vec3::Zero));
}

TEST_F(PhysicsTest, ARayMeetsTheSameNearestVolumeAsTheLibrarysOwnWalk) {
    LoadScene(R"(
- {name: Crate, scatter: {count: 80, area: [30, 30], seed: 3}, BoxCollider: {size: [1, 2, 1]}}
- {name: Post, scatter: {count: 40, area: [30, 30], seed: 4}, CapsuleCollider: {radius: 0.3, height: 3}})");
    // A fixed seed gives the same rays in each run, so the ray number in a failure's trace is
    // enough to find it again.
    RandomStream random(5);
    for (int32_t ray = 0; ray < 300; ++ray) {
        // Values in braces are worked out from left to right. In a call's parentheses their order
        // would be open, and the rays could differ between compilers.
        const Vec3 from{random.Range(-20.0f, 20.0f), random.Range(-1.0f, 1.0f), random.Range(-20.0f, 20.0f)};
        // Every fourth ray runs along an axis, where the way has no share across the others.
        const Vec3 way = ray % 4 == 0
                             ? Vec3{0, 0, ray % 8 == 0 ? 1.0f : -1.0f}
                             : Vec3{random.Range(-1.0f, 1.0f), random.Range(-0.1f, 0.1f), random.Range(-1.0f, 1.0f)};
        const float distance = random.Range(5.0f, 40.0f);
        SCOPED_TRACE(ray);
        const auto hit = Physics::Raycast(from, way, distance);
        // The library takes an end point and not a direction with a length, so the way is
        // normalized here first. Its hit fraction times the distance then gives metres.
        const Vec3 to = from + way.Normalized() * distance;
        btCollisionWorld::ClosestRayResultCallback library(ToBullet(from), ToBullet(to));
        PhysicsWorld::Current->Library().rayTest(ToBullet(from), ToBullet(to), library);
        ASSERT_EQ(hit.has_value(), library.hasHit());
        // Both agree on a miss by now, and neither has a collider to compare.
        if (!hit) continue;
        EXPECT_EQ(Volume::Of(library.m_collisionObject)->collider, hit->collider);
        EXPECT_NEAR(hit->distance, library.m_closestHitFraction * distance, 1e-3);
        EXPECT_EQ(Physics::RaycastAll(from, way, distance).front().collider, hit->collider);
    }
}

TEST_F(PhysicsTest, AFastProjectileNeverPassesThroughALimb) {
    framesPerSecond = 30;
    LoadScene(R"(
- {name: Area, layer: CommandAreas, position: [0, 0, 3], BoxCollider: {size: 2, isTrigger: true}}
- {name: Limb, layer: Damageables, CapsuleCollider: {radius: 0.06, height: 0.7}}
- {name: Wall, position: [0, 0, 81], BoxCollider: {size: [9, 9, 0.2]}}
- name: Bullet
  layer: Projectiles
  active: false
  SphereCollider: {radius: 0.02, isTrigger: true}
  ContactProbe: {speed: 400, endsOnHit: true})");
    const Ref<ContactProbe> bullet = On<ContactProbe>("Bullet");
    // At 400 m/s and 30 frames a second the bullet covers 13.3 m a frame, over a hundred times the
    // limb's thickness. The odd stride puts the limb at many different points between two frames.
    for (float distance = 1; distance < 80; distance += 1.37f) {
        Scenes::FindNode("Limb")->SetPosition({0.05f, 0, distance});
        bullet->heard.clear();
        bullet->Node()->SetActive(true);
        // The bullet comes back to life where the last round ended, so it is sent to the origin
        // before any frame runs.
        bullet->Node()->SetPosition({});
        // Ten frames are worth 133 m, so a bullet that missed the limb would reach the wall and
        // report it. The area it crosses at z = 2 to 4 must stay unheard.
        Step(10);
        ASSERT_THAT(bullet->heard, ElementsAre("enter Limb")) << distance;
        EXPECT_NEAR(bullet->enteredAt.z, distance, 0.1);
    }
}

// The broadphase hears of a small move only now and then; every query must still meet the shape where it stands.
TEST_F(PhysicsTest, AVolumeThatCreepsIsMetWhereItTrulyStands) {
    LoadScene(R"(
- {name: Zone, BoxCollider: {size: 2, isTrigger: true}, ContactProbe: {}}
- {name: Creeper, position: [1.7, 0, 0], SphereCollider: {radius: 0.5}})");
    const Ref<SceneNode> creeper = Scenes::FindNode("Creeper");
    const auto seen = [](float x) { return Physics::Raycast({x, 0, -10}, Vec3::Forward).has_value(); };
    // The sphere's edge is at x + 0.5, so the rays pass 2 cm inside and 3 cm outside it, and the
    // small overlap sphere ends 2 cm short. The zone ends at 1, which makes x = 1.5 the place
    // where they touch.
    for (float x = 1.7f; x > 1.2f; x -= 0.03f) {
        creeper->SetPosition({x, 0, 0});
        Step();
        SCOPED_TRACE(x);
        EXPECT_TRUE(seen(x + 0.48f));
        EXPECT_FALSE(seen(x + 0.53f));
        EXPECT_EQ(Physics::OverlapSphere({x + 0.6f, 0, 0}, 0.08f).size(), 0u);
        // A step of the physics may fall between frames.
        if (std::abs(x - 1.5f) > 0.05f) EXPECT_EQ(On<ContactProbe>("Zone")->heard.size(), x < 1.5f ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, TriggersReachBothSidesButSceneryIsQuiet) {
    LoadScene(R"(
- {name: Ground, BoxCollider: {size: [50, 1, 50]}}
- {name: Zone, BoxCollider: {size: 4, isTrigger: true}, ContactProbe: {}}
- {name: Walker, position: [0, 1.5, -5], SphereCollider: {}, ContactProbe: {speed: 10}}
- {name: Sleeper, position: [1.5, 1.5, 0], active: false, SphereCollider: {}})");
    // The walker covers 15 m, from z = -5 to 10, and so goes right through the zone. The ground
    // overlaps the zone all the while and must not be reported.
    Wait(1.5);
    // Waking up inside a trigger counts as entering it, though nothing has moved.
    Scenes::FindNode("Sleeper")->SetActive(true);
    Wait(0.2);
    EXPECT_THAT(On<ContactProbe>("Zone")->heard, ElementsAre("enter Walker", "exit Walker", "enter Sleeper"));
    EXPECT_THAT(On<ContactProbe>("Walker")->heard, ElementsAre("enter Zone", "exit Zone"));
}

// Volumes that no one hears are passed over until some component comes.
TEST_F(PhysicsTest, AListenerAddedLaterHears) {
    LoadScene(R"(
- {name: Zone, BoxCollider: {size: 4, isTrigger: true}}
- {name: Walker, position: [0, 0, -5], SphereCollider: {}})");
    // Lets the physics run while nobody listens, so that the volumes are already passed over when
    // the probe arrives.
    Wait(0.2);
    const Ref<SceneNode> walker = Scenes::FindNode("Walker");
    const Ref<ContactProbe> probe = walker->Add<ContactProbe>();
    // Forty moves of 0.25 m lead from z = -5 to 5, in at one side of the zone and out at the
    // other. The probe's own speed stays 0.
    for (int step = 0; step < 40; ++step) {
        walker->Translate(Vec3::Forward * 0.25f);
        Step();
    }
    EXPECT_THAT(probe->heard, ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(PhysicsTest, ATurnedTriggerHoldsOnlyWhatLiesWithinItsOwnSides) {
    // The upright bounds of the turned zone reach about 8.5 m each way and hold all four spheres.
    // Its true sides reach only 2 m across, while Corner lies about 5.7 m off the long axis.
    LoadScene(R"(
- {name: Zone, rotation: [0, 45, 0], BoxCollider: {size: [20, 4, 4], isTrigger: true}, ContactProbe: {}}
- {name: Squad, active: false, children: [
    {name: Middle, SphereCollider: {radius: 0.5}},
    {name: Left, position: [5, 0, -5], SphereCollider: {radius: 0.5}},
    {name: Right, position: [5, 0, 5], SphereCollider: {radius: 0.5}},
    {name: Corner, position: [8, 0, 0], SphereCollider: {radius: 0.5}}]})");
    Scenes::FindNode("Squad")->SetActive(true);
    Wait(0.2);
    // Asks the zone which diagonal it lies along, so that the test does not depend on which way a
    // positive angle turns.
    const Vec3 along = Scenes::FindNode("Zone")->WorldRotation() * Vec3::Right;
    const std::string lengthwise = along.z < 0 ? "enter Left" : "enter Right";
    EXPECT_THAT(On<ContactProbe>("Zone")->heard, ElementsAre("enter Middle", lengthwise));
}

TEST_F(PhysicsTest, BodiesLandAndReportContactsEvenWhenMovedByHand) {
    LoadScene(R"(
- {name: Ground, position: [0, -0.5, 0], BoxCollider: {size: [50, 1, 50]}}
- {name: Crate, position: [0, 3, 0], BoxCollider: {center: [0, 0.5, 0]}, RigidBody: {}, ContactProbe: {}}
- name: Plane
  position: [9, 3, 0]
  rotation: [45, 0, 0]
  RigidBody: {isKinematic: true}
  ContactProbe: {speed: 5}
  children: [{name: Wing, BoxCollider: {}}])");
    // Time enough for both to come down. The crate's box is centred 0.5 above its node, so at rest
    // the node is at 0; lying there adds no second entry. The plane has its collider on a child,
    // yet its own probe hears the contact.
    Wait(3);
    EXPECT_NEAR(Scenes::FindNode("Crate")->Position().y, 0, 0.05);
    EXPECT_THAT(On<ContactProbe>("Crate")->heard, ElementsAre("contact Ground"));
    EXPECT_THAT(On<ContactProbe>("Plane")->heard, ElementsAre("contact Ground"));
}

TEST_F(PhysicsTest, ForcesAddUpSpinIsCappedAndWrittenPosesHold) {
    LoadScene("- {name: Plane, BoxCollider: {}, RigidBody: {mass: 10, useGravity: false}}");
    const Ref<RigidBody> body = On<RigidBody>("Plane");
    for (int i = 0; i < 3; ++i) body->AddForce({1000, 0, 0});
    body->AddTorque({0, 0, 1'000'000});
    Wait(0.1);
    // Together 3000 on a mass of 10 accelerate by 300, and 6 m/s is what that gives in 0.02 s. The
    // forces thus count for one physics step and not for the whole wait.
    EXPECT_NEAR(body->velocity.x, 6, 0.01);
    EXPECT_NEAR(body->angularVelocity.z, 7, 0.1);

    // Writing the position keeps the velocity: one second at 6 m/s leads from 100 to 106.
    body->Node()->SetPosition({100, 0, 0});
    Wait(1);
    EXPECT_NEAR(body->Node()->Position().x, 106, 0.2);
    // At 6 m/s a frame is worth 0.1 m, but a physics step 0.12 m. Showing the bare steps would
    // give moves of 0.12 or 0, outside the tolerance.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body->Node()->Position().x;
        Step();
        EXPECT_NEAR(body->Node()->Position().x - before, 0.1, 0.002) << "motion is even between the steps";
    }
    body->isKinematic = true;
    const Vec3 stopped = body->Node()->Position();
    Wait(0.2);
    EXPECT_EQ(body->Node()->Position(), stopped);
}

TEST_F(PhysicsTest, APushedTruckCrossesUnevenGroundAndIsNotStoppedByWalkers) {
    LoadScene(R"(
- {name: Ground, Ground: {plan: {size: 144, center: [0, 50], bumps: [{height: 0.5, size: 22}]}}, MeshCollider: {}}
- {name: Walker, position: [0, 1, 20], CapsuleCollider: {height: 4}, ContactProbe: {speed: -1}}
- {name: Truck, position: [0, 2, 0], BoxCollider: {size: [2.4, 2, 6]}, RigidBody: {mass: 1000, friction: 0.2, drag: 0.5}})");
    const Ref<RigidBody> truck = On<RigidBody>("Truck");
    for (int frame = 0; frame < 600; ++frame) {
        // Renewed each frame because a force does not last. Taken as a plain force, 7 on a mass of
        // 1000 would hardly move the truck.
        truck->AddForce({0, 0, 7}, RigidBody::ForceMode::Acceleration);
        Step();
    }
    EXPECT_GT(truck->Node()->Position().z, 70);
    EXPECT_NEAR(truck->Node()->Position().x, 0, 3);
    // Allows a tilt of about 18 degrees, enough for the bumps but not for a truck on its side.
    EXPECT_GT(truck->Node()->Up().y, 0.95);
}
