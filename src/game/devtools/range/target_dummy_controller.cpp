/*
 * Runs one target dummy: raising it, walking it from point to point and lowering it.
 * TargetDummyManager calls ActivateDummy and DeactivateDummy, while the damageable on the same
 * node reports hits and death. IsActive ties these together, as it gates the walk here and tells
 * the manager which dummies are free.
 */
#include "game/devtools/range/target_dummy_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "game/devtools/range/target_dummy_damageable.h"
#include "game/devtools/range/target_dummy_manager.h"

namespace {

constexpr const char* animParam = "isUp";
constexpr float ArrivalDistance = 0.5f;

}  // namespace

DEFINE_TYPE(TargetDummyController) {
    FIELD(anim).Required();
    FIELD(animBody).Required();
    FIELD(isStaticDummy);
    FIELD(pointList);
    FIELD(moveSpeedRange);
    FIELD(IsActive).RunTime();
}

void TargetDummyController::OnCreate() { damageable = Get<TargetDummyDamageable>(); }

void TargetDummyController::OnStart() {
    // Gives the first rise a position, before the dummy has ever fallen.
    _deadPosition = Node()->Position();
    TargetDummyManager::Instance()->Dummies.push_back(this);
}

void TargetDummyController::ActivateDummy(float) {
    if (!isStaticDummy) Node()->SetPosition(_deadPosition);
    IsActive = true;
    damageable->SetEnabled(true);
    damageable->ResetDamagable();
    anim->SetBool(animParam, true);
    randomMoveSpeed = Random::Range(moveSpeedRange.x, moveSpeedRange.y);
}

// StopDummies also calls this on dummies that are already down, so it must stay harmless to
// repeat.
void TargetDummyController::DeactivateDummy() {
    _deadPosition = Node()->Position();
    damageable->SetDead();
    IsActive = false;
    anim->SetBool(animParam, false);
}

void TargetDummyController::TookDamage() { animBody->SetTrigger("hit"); }

void TargetDummyController::Died() {
    // The fatal shot has already set "hit", which could otherwise still play after the fall.
    animBody->ResetTrigger("hit");
    animBody->SetTrigger("rotate");
    DeactivateDummy();
}

void TargetDummyController::OnFrame() {
    if (!IsActive || isStaticDummy || pointList.empty()) return;
    // Wraps here, after the last point, so the round starts over.
    if (i == pointList.size()) i = 0;
    const Vec3 point = pointList.at(i)->Position();
    Node()->Translate((point - Node()->Position()).Normalized() * (Time::Delta() * randomMoveSpeed), Space::World);
    if ((point - Node()->Position()).Length() < ArrivalDistance) ++i;
}
