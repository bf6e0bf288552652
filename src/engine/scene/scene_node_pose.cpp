/*
 * Works out world poses only when they are read. A setter stores the local value and calls
 * MarkStale, which flags the node and everything below it; Recompute builds the matrix and
 * rotation again at the next read through Refresh. Nodes with watchers also go on a shared list as
 * they turn stale, and TakeWatchedMoves empties that list.
 */
#include "engine/base/per_run.h"
#include "engine/scene/pose_changes.h"
#include "engine/scene/scene_node.h"

namespace {
uint64_t poseChanges = 0;
PerRun<std::vector<Ref<SceneNode>>> watchedMoves;
}  // namespace

uint64_t PoseChanges() { return poseChanges; }

void TakeWatchedMoves(std::vector<Ref<SceneNode>>& into) {
    into.clear();
    std::swap(into, *watchedMoves);
    // Clearing the flag lets the node be listed again at its next move. A node may have been
    // destroyed since it was listed, so its reference can be empty.
    for (const Ref<SceneNode>& node : into)
        if (node) node->poseListed = false;
}

void SceneNode::WatchPose(bool watch) {
    // The count is unsigned, so taking a watcher from 0 must stay at 0: max(0, 1) - 1 = 0, while 3
    // becomes 2.
    poseWatchers = watch ? poseWatchers + 1 : std::max(poseWatchers, 1u) - 1;
    // A node that is stale already would not be listed when it moves on.
    if (watch && stale) ListPoseChange();
}

void SceneNode::ListPoseChange() {
    if (!std::exchange(poseListed, true)) watchedMoves->push_back(this);
}

void SceneNode::MarkStale() {
    // The children of a stale node are stale already; so a node is fresh only while all above it are.
    if (std::exchange(stale, true)) return;
    ++poseChanges;
    if (poseWatchers > 0) ListPoseChange();
    for (const auto& child : children) child->MarkStale();
}

void SceneNode::Recompute() const {
    world = Affine::From(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // LocalToWorld refreshes the parent first; the next line relies on that when it reads the
        // parent's worldRotation directly.
        world = parent->LocalToWorld() * world;
        worldRotation = parent->worldRotation * localRotation;
    }
    stale = false;
    ++poseVersion;
}

Vec3 SceneNode::LocalEulerAngles() const {
    if (!anglesAreWritten) return localRotation.EulerAngles();
    // Angles written as 450 read back as 90, whereas angles taken from the rotation could come out
    // as another triple for the same turn.
    return {Repeat(writtenAngles.x, 360), Repeat(writtenAngles.y, 360), Repeat(writtenAngles.z, 360)};
}

void SceneNode::SetLocalPosition(Vec3 position) {
    if (!position.IsFinite() || position == localPosition) return;
    localPosition = position;
    MarkStale();
}

void SceneNode::SetLocalRotation(Rotation rotation) {
    if (!rotation.IsFinite() || rotation == localRotation) return;
    localRotation = rotation.Normalized();
    anglesAreWritten = false;
    MarkStale();
}

void SceneNode::SetLocalScale(Vec3 scale) {
    if (!scale.IsFinite() || scale == localScale) return;
    localScale = scale;
    MarkStale();
}

void SceneNode::SetLocalEulerAngles(Vec3 degrees) {
    if (!degrees.IsFinite()) return;
    SetLocalRotation(Rotation::Euler(degrees));
    // After SetLocalRotation, which clears anglesAreWritten when it stores a new rotation.
    writtenAngles = degrees;
    anglesAreWritten = true;
}

Vec3 SceneNode::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneNode::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->PointToLocal(position) : position); }

void SceneNode::SetWorldRotation(Rotation rotation) {
    SetLocalRotation(parent ? parent->WorldRotation().Inverse() * rotation : rotation);
}

void SceneNode::SetPose(Vec3 position, Rotation rotation) {
    SetPosition(position);
    SetWorldRotation(rotation);
}

void SceneNode::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Local ? DirectionToWorld(offset) : offset));
}

void SceneNode::Rotate(Vec3 degrees, Space space) {
    if (space == Space::Local) {
        SetLocalRotation(localRotation * Rotation::Euler(degrees));
    } else {
        SetWorldRotation(Rotation::Euler(degrees) * WorldRotation());
    }
}

void SceneNode::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Rotation turn = Rotation::AngleAxis(degrees, axis);
    // The offset from the point and the node's own rotation take the same turn, so a node 2 to one
    // side ends up 2 to the other after 180 degrees.
    SetPose(point + turn * (Position() - point), turn * WorldRotation());
}

void SceneNode::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = (target - Position()).Normalized();
    if (direction != Vec3::Zero) SetWorldRotation(Rotation::Look(direction, up));
}
