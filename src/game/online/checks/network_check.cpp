/*
 * Polls the device's reachability and acts only when it differs from the stored currentType. A
 * change away from None first asks for the session information of a waiting sign-up, and each
 * change is then passed to the event manager.
 */
#include "game/online/checks/network_check.h"

#include "game/core/states/signup_state.h"
#include "game/online/services/auth_service.h"
#include "game/progression/event_hub/event_manager.h"
#include "platform/services/device.h"

namespace {

void ResumeSignUp() {
    const Ref<States::SignupState> signup = States::SignupState::Instance();
    // Without a sign-up state there is nothing to resume.
    if (!signup) return;
    AuthService::Instance()->GetSessionInformation(
        signup, [signup](const auto& session) { signup->OnKyrLoginInformation(session); });
}

}  // namespace

DEFINE_TYPE(NetworkCheck) { OPERATION(CheckIfConnectionChanged); }

NetworkCheck::ConnectionType NetworkCheck::CheckNetwork() {
    switch (platform::Device::CurrentReachability()) {
        case platform::Device::Reachability::LocalNetwork: return ConnectionType::Wifi;
        case platform::Device::Reachability::Carrier: return ConnectionType::Carrier;
        default: return ConnectionType::None;
    }
}

void NetworkCheck::CheckConnectionTypeChange(ConnectionType type) {
    if (type == currentType) return;
    if (currentType == ConnectionType::None) {
        Log::Info("Reconnected with : {}", NameOf(type));
        ResumeSignUp();
    }
    Log::Info("connection type changed from {} to {}", NameOf(currentType), NameOf(type));
    // The exchange stores the new type and yields the old one: losing Wifi sends None with Wifi,
    // and the next check that finds None returns early.
    Managers::EventManager::Instance()->InvokeNetworkChange(type, std::exchange(currentType, type));
}
