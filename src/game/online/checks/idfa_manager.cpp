/*
 * Compares the device's advertising id with the listed staff ids when the first scene comes, and
 * lets the result steer analytics and the debug panel. The platform's answer arrives in a
 * callback, which stores the match in _isIDFA, switches product analytics off on a match and then
 * creates the provider node. That node's component reads the same flag when it starts.
 */
#include "game/online/checks/idfa_manager.h"

#include "engine/scene/phase.h"
#include "engine/ui/debug_panel.h"
#include "platform/services/analytics.h"
#include "platform/services/app_services.h"

DEFINE_TYPE(UI::DataTypes::IDFA) {
    FIELD(Name);
    FIELD(Id).Required();
}

DEFINE_TYPE(Managers::IDFADatabase) { FIELD(IDFAList); }

DEFINE_TYPE(IDFAManager) {
    FIELD(DefaultIDFAList);
    FIELD(_isIDFA).RunTime();
}

ON_PHASE(FirstScene) { IDFAManager::FirstInitialize(); }

void IDFAManager::FirstInitialize() {
    platform::AdvertisingId::Request(Instance(), [](const std::string& id) {
        // This check must come first: it sets the flag that CheckIsIDFA and the provider's OnStart
        // both read.
        Instance()->CheckIsInternalPersonalAndorid(id);
        Instance()->CheckIsIDFA();
        InstantiateCallbackProvider();
    });
}

void IDFAManager::CheckIsInternalPersonalAndorid(const std::string& advertisingId) {
    // The ids themselves stay out of the log.
    _isIDFA = std::ranges::any_of(DefaultIDFAList, [&](const UI::DataTypes::IDFA& staff) {
        Log::Info("Current IDFA: ");
        // Case is ignored on both sides, so a listed "AB-1" matches a reported "ab-1".
        return ToLower(staff.Id) == ToLower(advertisingId);
    });
    if (_isIDFA) Log::Info("MY IDFA: ");
}

void IDFAManager::CheckIsIDFA() const {
    if (!_isIDFA) return;
    platform::ProductAnalytics::SetCollectionEnabled(false);
    Log::Info("This is a staff device, so product analytics is off");
}

void IDFAManager::InstantiateCallbackProvider() {
    const Ref<SceneNode> provider = SceneNode::Create("IDFA Manager Callback Provider");
    provider->KeepAcrossScenes();
    provider->Add<IDFAManagerCallbackProvider>();
}

DEFINE_TYPE(IDFAManagerCallbackProvider) {}

void IDFAManagerCallbackProvider::OnStart() {
    Log::Info("check close debugger");
    if (IDFAManager::Instance()->IsIDFA()) return;
    Log::Info("Idfa Destroy Panel");
    DebugPanel::Remove();
}
