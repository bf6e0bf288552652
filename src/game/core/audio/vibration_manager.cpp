/*
 * Copies the player's vibration choice into one flag and checks that flag before playing a
 * pattern. The flag is read at creation and again on start, so a later change of the setting has
 * no effect until UpdateSettings runs again.
 */
#include "game/core/audio/vibration_manager.h"

#include "game/core/game_manager.h"
#include "platform/services/device.h"
#include "platform/services/haptics.h"

namespace Haptics = platform::Haptics;

DEFINE_TYPE(VibrationManager) { OPERATION(UpdateSettings); }

void VibrationManager::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    // One that is made on demand is asked to vibrate before it starts.
    UpdateSettings();
}

void VibrationManager::OnStart() {
    UpdateSettings();
    Log::Info("Haptic suport: {}", platform::Device::IsMobile() ? "True" : "False");
}

void VibrationManager::UpdateSettings() {
    const Ref<Managers::GameManager> game = Managers::GameManager::Instance();
    // Without a game manager, vibration counts as off until the next call.
    vibrationEnabled = game && game->GetSettingValue()->vibration;
}

void VibrationManager::HapticLight() {
    if (vibrationEnabled) Haptics::Play(Haptics::Pattern::Pop);
}

void VibrationManager::HapticMedium() {
    if (vibrationEnabled) Haptics::Play(Haptics::Pattern::Peek);
}

void VibrationManager::HapticHeavy() {
    // The mobile check guards this pattern alone, and Vibration shares it.
    if (vibrationEnabled && platform::Device::IsMobile()) Haptics::Play(Haptics::Pattern::Vibration);
}

void VibrationManager::HapticSuccess() {
    if (vibrationEnabled) Haptics::Play(Haptics::Pattern::Nope);
}
