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

void TargetDummyController::OnStart() { TargetDummyManager::Instance()->Dummies.push_back(this); }

void TargetDummyController::ActivateDummy() {
    IsActive = true;
    Get<TargetDummyDamageable>()->ResetDamagable();
    anim->SetBool(animParam, true);
    randomMoveSpeed = Random::Range(moveSpeedRange.x, moveSpeedRange.y);
}

void TargetDummyController::DeactivateDummy() {
    Get<TargetDummyDamageable>()->SetDead();
    IsActive = false;
    anim->SetBool(animParam, false);
}

void TargetDummyController::TookDamage() { animBody->SetTrigger("hit"); }

void TargetDummyController::Died() {
    animBody->ResetTrigger("hit");
    animBody->SetTrigger("rotate");
    DeactivateDummy();
}

void TargetDummyController::OnFrame() {
    if (!IsActive || isStaticDummy || pointList.empty()) return;
    const Vec3 point = pointList.at(nextPoint)->Position();
    Node()->Translate((point - Node()->Position()).Normalized() * (Time::Delta() * randomMoveSpeed), Space::World);
    if ((point - Node()->Position()).Length() < ArrivalDistance) nextPoint = (nextPoint + 1) % pointList.size();
}
