/*
 * Movers go on only while stops and starts balance; the plain one steps straight to its target
 * without overshooting.
 */
#include "game/battle/units/routes/route_movement_module.h"

DEFINE_TYPE(PausableMover) { FIELD(target); }

void PausableMover::PauseMovement(float time) {
    StopMovement();
    CallAfter(time, &PausableMover::UnPause);
}

// Pending calls go too: a late UnPause would take the count to -1, which counts as paused.
void PausableMover::ResetPause() {
    _paused = 0;
    CancelAllCalls();
}

DEFINE_TYPE(RouteMovementModule) { FIELD(MoveSpeed); }

void RouteMovementModule::Sink(float depth, float speed) {
    target = Node()->Position() + Vec3::Down * depth;
    MoveSpeed = speed;
}

void RouteMovementModule::OnFrame() {
    if (IsPaused()) return;
    SceneNode& node = *Node();
    if (node.Position() != target) node.SetPosition(MoveTowards(node.Position(), target, Time::Delta() * MoveSpeed));
}
