/*
 * Compares the build's version with the one in the server info when the first scene comes, and
 * opens a popup that outlives scene changes if the build is older. Development builds leave before
 * the request.
 */
#include "game/online/checks/version_update_manager.h"

#include "engine/scene/phase.h"
#include "game/core/save/build_settings.h"
#include "game/online/services/service_info_service.h"

namespace {

/// Without trailing zeros, so that 1.2 and 1.2.0 are the same.
std::optional<std::vector<int64_t>> VersionParts(std::string_view version) {
    std::vector<int64_t> parts;
    for (const std::string& piece : Split(version, '.')) {
        const std::optional<int64_t> part = ParseLong(piece);
        // One piece that is no number spoils the whole version: "1.2b" yields nothing, and IsOlder
        // is then false.
        if (!part) return std::nullopt;
        parts.push_back(*part);
    }
    while (!parts.empty() && parts.back() == 0) parts.pop_back();
    return parts;
}

}  // namespace

DEFINE_TYPE(VersionUpdateManager) { FIELD(popupContentKey).Required(); }

ON_PHASE(FirstScene) { VersionUpdateManager::Instance()->CheckForUpdate(); }

bool VersionUpdateManager::IsOlder(std::string_view local, std::string_view announced) {
    const auto localParts = VersionParts(local);
    const auto announcedParts = VersionParts(announced);
    // Vectors compare number by number from the left, so 1.9 is older than 1.10, and 1.2 is older
    // than 1.2.1 because a shorter prefix comes first.
    return localParts && announcedParts && *localParts < *announcedParts;
}

void VersionUpdateManager::CheckForUpdate() {
    const std::shared_ptr<BuildSettings> build = BuildSettings::Load();
    if (build->isDevBuild) return;
    Log::Info("Build Version: {}", build->buildVersion);
    // The lambda shares ownership of the build settings, which keeps them alive until the answer
    // comes.
    ServiceInfoService::Instance()->GetServerInfo(this, [this, build](const auto& info) {
        if (IsOlder(build->buildVersion, info.appVersion)) CreateUpdatePopup();
    });
}

void VersionUpdateManager::CreateUpdatePopup() const { Instantiate(popupContentKey)->KeepAcrossScenes(); }
