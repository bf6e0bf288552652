/*
 * Carries a body between its component and the physics library. BeforeStep rebuilds the library's
 * body if its parts or settings have changed, then hands over pose, friction and velocities;
 * AfterStep takes the results back into the component and the node. Between steps Show moves the
 * node ahead of the simulated pose, and WritePose remembers what was written, so that
 * AdoptWrittenPose can tell the game's writes from its own.
 */
#include "engine/physics/simulated_body.h"

#include "engine/physics/bullet_maths.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr float LightestMass = 0.001f;
/// A body without solid colliders turns like a ball of this inertia for each unit of mass.
constexpr float InertiaWithoutShape = 1;

Vec3 FiniteOrZero(Vec3 v) { return v.IsFinite() ? v : Vec3::Zero; }

// At a step of 0.02 seconds a drag of 5 keeps 0.9 of the velocity; a drag of 50 or more stops it
// rather than turning it round.
Vec3 Damped(Vec3 velocity, float drag) { return velocity * Clamp01(1 - drag * Time::PhysicsStep); }

}  // namespace

SimulatedBody::SimulatedBody(PhysicsWorld& world, RigidBody& component) : world(world), component(&component) {}

SimulatedBody::~SimulatedBody() {
    if (rigid) world.Library().removeRigidBody(rigid.get());
}

bool SimulatedBody::Is(const RigidBody& other) const { return component == &other; }

void SimulatedBody::BeforeStep() {
    if (Build wanted = WantedBuild(); !rigid || wanted != build) {
        std::swap(build, wanted);  // The old shapes must outlive the old body.
        Rebuild();
    }
    // Parts may move against the node without changing the build, so their poses are set anew each
    // step; the bounds are worked out once afterwards.
    for (int i = 0; i < Count(build.parts); ++i) compound->updateChildTransform(i, PoseOfPart(build.parts[i]), false);
    if (!build.parts.empty()) compound->recalculateLocalAabb();
    AdoptWrittenPose();
    rigid->setCenterOfMassTransform(ToBullet(position + rotation * centerOfMass, rotation));
    rigid->setFriction(component->friction);
    if (IsDynamic()) ApplyForces();
    // Cleared for kinematic bodies too, or forces added meanwhile would all act once the body
    // turns dynamic.
    component->pendingVelocity = component->pendingTorque = {};
}

SimulatedBody::Build SimulatedBody::WantedBuild() {
    if (std::exchange(treeVersion, SceneNode::TreeVersion()) != SceneNode::TreeVersion()) {
        colliders = component->Node()->GetAllInChildren<Collider>();
        std::erase_if(colliders, [&](Ref<Collider> collider) { return collider->Body() != component; });
    }
    Build wanted{{}, component->mass, component->isKinematic, component->freezeRotation, component->centerOfMass};
    for (const Ref<Collider>& collider : colliders) {
        Volume* volume = collider ? world.Find(*collider) : nullptr;
        if (!volume || !volume->shape) continue;
        volume->body = component;
        // The part's own volume would otherwise collide with the compound that contains its shape;
        // Passable is in no body's mask.
        volume->object.getBroadphaseHandle()->m_collisionFilterGroup = PhysicsWorld::Passable;
        if (!volume->isTrigger && (wanted.isKinematic || volume->shape->isConvex()))
            wanted.parts.push_back({collider, volume->shape});
    }
    return wanted;
}

void SimulatedBody::Rebuild() {
    if (rigid) world.Library().removeRigidBody(rigid.get());
    centerOfMass = component->CenterOfMass();
    compound = std::make_unique<btCompoundShape>(false);
    for (const Part& part : build.parts) compound->addChildShape(PoseOfPart(part), part.shape.get());

    const float mass = build.isKinematic ? 0 : std::max(build.mass, LightestMass);
    btVector3 inertia = ToBullet(Vec3::One * (mass * InertiaWithoutShape));
    if (!build.parts.empty()) compound->calculateLocalInertia(mass, inertia);
    rigid = std::make_unique<btRigidBody>(mass, nullptr, compound.get(), inertia);
    rigid->setAngularFactor(build.freezeRotation ? 0 : 1);
    rigid->setFlags(0);
    const int meets =
        build.parts.empty() ? 0 : PhysicsWorld::Bodies | (build.isKinematic ? 0 : PhysicsWorld::Obstacles);
    world.Library().addRigidBody(rigid.get(), PhysicsWorld::Bodies, meets);
    rigid->forceActivationState(DISABLE_DEACTIVATION);
}

// Relative to the center of mass, which is the compound's origin: a collider 3 along the node's
// axis with the center of mass at 1 sits at 2.
btTransform SimulatedBody::PoseOfPart(const Part& part) const {
    const SceneNode& node = *component->Node();
    return ToBullet(node.DirectionToLocal(part.collider->WorldCenter() - node.Position()) - centerOfMass,
                    node.WorldRotation().Inverse() * part.collider->Node()->WorldRotation());
}

void SimulatedBody::AdoptWrittenPose() {
    const SceneNode& node = *component->Node();
    // Local poses are compared, so a body whose parent alone moved keeps its simulated world pose.
    // Before the first write nothing matches, and the node's pose is taken.
    if (component->isKinematic || writtenPosition != node.LocalPosition()) position = node.Position();
    if (component->isKinematic || writtenRotation != node.LocalRotation()) rotation = node.WorldRotation();
}

void SimulatedBody::ApplyForces() {
    const RigidBody& body = *component;
    const Vec3 fall = body.useGravity ? Physics::Gravity * Time::PhysicsStep : Vec3::Zero;
    rigid->setLinearVelocity(
        ToBullet(Damped(FiniteOrZero(body.velocity) + FiniteOrZero(body.pendingVelocity) + fall, body.drag)));

    // Needs the transform that BeforeStep has just set, as that also turns the inertia tensor to
    // the present rotation.
    const Vec3 spinUp =
        FromBullet(rigid->getInvInertiaTensorWorld() * ToBullet(body.pendingTorque)) * Time::PhysicsStep;
    const Vec3 spin = body.freezeRotation ? Vec3::Zero : FiniteOrZero(body.angularVelocity + spinUp);
    rigid->setAngularVelocity(ToBullet(ClampLength(Damped(spin, body.angularDrag), body.maxAngularSpeed)));
}

void SimulatedBody::AfterStep() {
    if (!IsDynamic()) return;
    const btTransform& pose = rigid->getCenterOfMassTransform();
    if (!build.freezeRotation) rotation = FromBullet(pose.getRotation());
    // Undoes the offset from BeforeStep, so the rotation must be updated first.
    position = FromBullet(pose.getOrigin()) - rotation * centerOfMass;
    component->velocity = FromBullet(rigid->getLinearVelocity());
    component->angularVelocity = FromBullet(rigid->getAngularVelocity());
    WritePose(position, rotation);
}

void SimulatedBody::Show(float secondsAhead) {
    const SceneNode& node = *component->Node();
    // A position that the game wrote since the step stands as it is.
    if (component->isKinematic || writtenPosition != node.LocalPosition()) return;
    // The position is known to match, so this can only take up a rotation the game wrote. Each
    // call starts from the step's pose, so calls do not add up.
    AdoptWrittenPose();
    const Vec3 spin = component->angularVelocity;
    const Rotation turn = Rotation::AngleAxis(spin.Length() * secondsAhead * RadiansToDegrees, spin.Normalized());
    WritePose(position + component->velocity * secondsAhead, spin == Vec3::Zero ? rotation : turn * rotation);
}

void SimulatedBody::WritePose(Vec3 shownPosition, Rotation shownRotation) {
    SceneNode& node = *component->Node();
    node.SetPosition(shownPosition);
    if (!build.freezeRotation) node.SetWorldRotation(shownRotation);
    // Read back from the node, as local values differ from the shown ones under a parent.
    writtenPosition = node.LocalPosition();
    writtenRotation = node.LocalRotation();
}
