/*
 * A click on these controls runs the engine's own handling and sounds, then reports an event whose
 * empty names are filled with defaults. The button also asks for a light vibration and can reach
 * the attribution service, while the toggle reports to product analytics alone and raises its own
 * binding.
 */
#include "game/online/analytics/analytic_controls.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound_clip.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/vibration_manager.h"
#include "game/online/analytics/analytic_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "platform/services/analytics.h"

namespace {

constexpr float PressedScale = 1.1f;
constexpr float ScaleSeconds = 0.2f;
// Longer than ScaleSeconds, so the growth has ended at 0.2 s before the shrinking starts at 0.3 s.
constexpr float PressedSeconds = 0.3f;

std::string OrDefault(const std::string& text, std::string fallback) { return text.empty() ? fallback : text; }

void CommonButtonSound() {
    if (const auto ui = UIManager::Instance()) ui->ButtonSound();
}

}  // namespace

DEFINE_TYPE(AnalyticButton) {
    FIELD(IsAnimBool);
    FIELD(notClickable);
    FIELD(eventName);
    FIELD(parameterName);
    FIELD(parameterValue);
    FIELD(buttonSound);
    OPERATION(ActiveClickable);
    OPERATION(PlayAnim);
}

void AnalyticButton::OnPointerClick(const PointerEvent& event) {
    // A refused click leaves here, before any sound, animation or report.
    if (notClickable || !IsUsable()) return;
    if (IsAnimBool) PlayAnim();
    Button::OnPointerClick(event);
    VibrationManager::Instance()->HapticLight();

    const std::string event_ = OrDefault(eventName, "button_click");
    const std::string parameter = OrDefault(parameterName, "button_name");
    // With all three texts empty, a node named Play reports button_click with button_name = Play.
    platform::ProductAnalytics::LogEvent(event_, {{parameter, OrDefault(parameterValue, Node()->Name())}});
    if (platform::Attribution::IsEnabled())
        platform::Attribution::TrackEvent(Analytics::AnalyticManager::AttributionToken(event_), {{event_, parameter}});

    CommonButtonSound();
    if (buttonSound)
        if (const auto audio = AudioManager::Instance()) audio->PlayAudio(buttonSound);
}

// Grows the node to 1.1 and leaves the way back to ReScaleInvoke, which returns to a scale of one,
// not to the scale the node had before.
void AnalyticButton::PlayAnim() {
    Tween::To(ScaleOf(Node()), Vec3::One * PressedScale, ScaleSeconds);
    CallAfter(PressedSeconds, &AnalyticButton::ReScaleInvoke);
}

void AnalyticButton::ReScaleInvoke() { Tween::To(ScaleOf(Node()), Vec3::One, ScaleSeconds); }

DEFINE_TYPE(AnalyticToggle) {
    FIELD(type);
    FIELD(eventName);
    FIELD(parameterName);
    FIELD(parameterValue);
    FIELD(isPlayAnim);
    FIELD(Animator);
    FIELD(OnClick);
    OPERATION(PlayAnim);
}

void AnalyticToggle::OnPointerClick(const PointerEvent& event) {
    if (!IsUsable()) return;
    CommonButtonSound();
    // The base handler runs before OnClick and PlayAnim, so both listeners and animator see the
    // state the click has left.
    Toggle::OnPointerClick(event);
    OnClick.Raise();
    if (isPlayAnim) PlayAnim();

    const std::string event_ = OrDefault(eventName, NameOf(type) + "_click");
    const std::string parameter = OrDefault(parameterName, NameOf(type) + "_name");
    const std::string value = OrDefault(parameterValue, Node()->Name());
    platform::ProductAnalytics::LogEvent(event_, {{parameter, value}});
    Log::Info("Analytic Sent: {}, {}, {}", event_, parameter, value);
}

void AnalyticToggle::PlayAnim() {
    if (Animator) Animator->SetBool("IsOn", IsOn());
}
