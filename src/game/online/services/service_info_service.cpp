/*
 * Fetches the backend's clock and versions with one Get request that takes no input.
 */
#include "game/online/services/service_info_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::ServiceInfo::Dto {

DEFINE_TYPE(ServiceInfoDto) {
    FIELD(version);
    FIELD(appVersion);
    // The clock is marked as required, the two versions are not.
    FIELD(serverTime).Required();
}

}  // namespace VeltoHttpService::Velto::ServiceInfo::Dto

namespace VeltoHttpService::Velto::LeaderBoarService {

// This class lives in LeaderBoarService but its record in ServiceInfo::Dto.
DEFINE_TYPE(ServiceInfoService) {}

void ServiceInfoService::GetServerInfo(Owner owner, OnResult<ServiceInfoDto> result, OnError err) {
    constexpr Route route{Method::Get, MainHost, "api/services/app/ServiceInfo/GetServiceInfo"};
    route.Call(*this, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::LeaderBoarService
