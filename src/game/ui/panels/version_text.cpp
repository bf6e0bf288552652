/*
 * Fills the two version labels at start, the backend's once its answer comes.
 */
#include "game/ui/panels/version_text.h"

#include "engine/ui/text.h"
#include "game/core/save/build_settings.h"
#include "game/online/services/service_info_service.h"
#include "platform/storage/preferences.h"

namespace UI {

DEFINE_TYPE(VersionText) {
    FIELD(appVersionText).Required();
    FIELD(serviceVersionText).Required();
}

// Returns the label as shown, prefix included: "App Version: 1.2", not "1.2". The bare number is
// in the AppVersion preference. If no build settings load, this gives "Unknown".
std::string VersionText::GetAppVersion() const { return appVersionText->text; }

void VersionText::OnStart() {
    appVersionText->text = "Unknown";
    if (const auto buildSettings = BuildSettings::Load()) {
        platform::Preferences::SetString("AppVersion", buildSettings->buildVersion);
        appVersionText->text = "App Version: " + buildSettings->buildVersion;
    }
    ServiceInfoService::Instance()->GetServerInfo(
        this, [this](const auto& info) { serviceVersionText->text = "Service Version: " + info.version; });
}

}  // namespace UI
