/*
 * Takes the hits on a boss and halts him at evenly spaced hit point marks on the way down. A hit
 * on a collider is filtered, given a zone and a sound, and passed on by zone. The overload without
 * a collider cuts the damage so that one hit crosses at most one mark. Crossing it puts the hit
 * points back on the mark, moves the count on and tells BossTroopContoller, which picks his
 * reaction.
 */
#include "game/battle/units/bosses/boss_damageable.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/units/bosses/boss_troop_contoller.h"
#include "game/battle/units/infantry/troop_animation_module.h"
#include "game/core/audio/audio_manager.h"

using Enemy::Nav_AI::BossTroopContoller;

namespace {
/// How far a clamped hit reaches past its break point, before the hit points are put back on it.
constexpr float Overshoot = 10;
}  // namespace

DEFINE_TYPE(BossDamageable) {
    FIELD(breakPointCount);
    FIELD(hpBarFill).Required();
    FIELD(immuneFillColor);
    FIELD(barTopText).Required();
    FIELD(enableHpBarAfterStartDelay);
    FIELD(disableHpBarAfterRunDelay);
    FIELD(damageSourcesToIgnore);
    FIELD(OnBreakPoint2);
    FIELD(breakPointsPassed).RunTime();
}

void BossDamageable::OnCreate() {
    Damageable::OnCreate();
    SetNextBreakPoint();
    // Read before he can become immune, because EndImmune puts this colour back on the bar.
    defaultHpBarColor = hpBarFill->color;
    if (enableHpBarAfterStartDelay == 0) return;
    CloseHpBar();
    CallAfter(enableHpBarAfterStartDelay, &BossDamageable::OpenHpBar);
}

void BossDamageable::TakeDamage(float damage, Ref<Collider> damagedCollider, DamageSource source, DamageType) {
    // The list of ignored sources is checked in this overload only; the one without a collider
    // does not consult it.
    if (IsImmune || _isDead || std::ranges::count(damageSourcesToIgnore, source) > 0) return;
    lastColliderHit = damagedCollider;
    const DamageType zone = ZoneOf(damagedCollider);
    PlayZoneSound(zone);
    TakeHitIn(zone, damage, source);
}

void BossDamageable::PlayZoneSound(DamageType zone) const {
    const auto play = [](const AudioManager::Clip& clip, float volume) {
        AudioManager::Instance()->PlayCombatAudio(clip, AudioManager::PlayMode::Single, volume);
    };
    if (zone == DamageType::HeadShot) play(headShot, 0.3f);
    if (zone == DamageType::BodyShot) play(bodyShot, 0.2f);
    if (zone == DamageType::LegShot) play(legShot, 0.1f);
}

void BossDamageable::TakeDamage(float damage, DamageSource source, DamageType type) {
    const float toBreakPoint = _currentHp - static_cast<float>(currentBreakPoint);
    // At 1000 hit points with the mark at 750, a hit of 400 is cut to 250 + 10. If the base class
    // subtracts that whole, he drops to 740 and CheckBreakPoint lifts him back to 750.
    Damageable::TakeDamage(damage > toBreakPoint ? toBreakPoint + Overshoot : damage, source, type);
    CheckBreakPoint();
}

void BossDamageable::SetNextBreakPoint() {
    // With maxHp 1000 and three break points the step is 250, so the marks are 750, 500, 250 and
    // finally 0. The + 1 leaves a last stretch below the final mark, and keeps the divisor above
    // zero when there are no break points.
    const int32_t step = ToInt(maxHp / static_cast<float>(breakPointCount + 1));
    currentBreakPoint = BreakPointsFinished() ? 0 : ToInt(maxHp) - (breakPointsPassed + 1) * step;
}

void BossDamageable::CheckBreakPoint() {
    if (_isDead || BreakPointsFinished() || _currentHp > static_cast<float>(currentBreakPoint)) return;
    _currentHp = static_cast<float>(currentBreakPoint);
    UpdateHpBar();
    Log::Info("Boss Break Point Reached");
    // Counted first, because SetNextBreakPoint works from the new count and the controller
    // receives it as the break point's number.
    ++breakPointsPassed;
    SetNextBreakPoint();
    OnBreakPointReached();
}

void BossDamageable::OnBreakPointReached() {
    Get<BossTroopContoller>()->OnBreakPointReached(breakPointsPassed);
    if (breakPointsPassed == 2) OnBreakPoint2.Raise();
}

// Does not call the inherited version, so a step added there will not reach bosses.
void BossDamageable::Death(DamageSource source, DamageType type) {
    OnDeath.Raise();
    Get<TroopAnimationModule>()->Die(type);
    Get<BossTroopContoller>()->Died();
    CountOne({"CurrentBossKills", "TotalBossKills"});
    if (source == DamageSource::Player) ShowPlayerKill();
    InvokeEvents(source);
}

void BossDamageable::BecomeImmune(float duration) {
    ChangeStateText("IMMUNE");
    hpBarFill->SetColor(immuneFillColor);
    Damageable::BecomeImmune(duration);
}

void BossDamageable::EndImmune() {
    ChangeStateText("");
    hpBarFill->SetColor(defaultHpBarColor);
    Damageable::EndImmune();
}

void BossDamageable::ChangeStateText(std::string topBarText) { barTopText->SetText(std::move(topBarText)); }

void BossDamageable::StartedRunning() {
    if (disableHpBarAfterRunDelay != 0) CallAfter(disableHpBarAfterRunDelay, &BossDamageable::CloseHpBar);
}
