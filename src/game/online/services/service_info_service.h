#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::ServiceInfo::Dto {

/// The backend's version, the newest version of the game, and the server clock.
struct ServiceInfoDto {
    DECLARE_RECORD(ServiceInfoDto);

    std::string version;
    std::string appVersion;
    DateTime serverTime;
};

}  // namespace VeltoHttpService::Velto::ServiceInfo::Dto

using namespace VeltoHttpService::Velto::ServiceInfo::Dto;

namespace VeltoHttpService::Velto::LeaderBoarService {

/// Asks for the backend's clock and versions.
class ServiceInfoService : public CleanupSingleton<ServiceInfoService> {
    DECLARE_TYPE(ServiceInfoService, ServiceLoggedBehaviour);

public:
    void GetServerInfo(Owner owner = WholeRun(), OnResult<ServiceInfoDto> result = {}, OnError err = {});
};

}  // namespace VeltoHttpService::Velto::LeaderBoarService

using VeltoHttpService::Velto::LeaderBoarService::ServiceInfoService;
