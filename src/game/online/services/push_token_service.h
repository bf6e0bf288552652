#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::PushTokenService::Dto {

/// The device's push registration token.
struct PushTokenUpdateInput {
    DECLARE_RECORD(PushTokenUpdateInput);

    std::string token;
};

}  // namespace VeltoHttpService::Velto::PushTokenService::Dto

using namespace VeltoHttpService::Velto::PushTokenService::Dto;

namespace VeltoHttpService::Velto::PushTokenService {

/// Tells the backend where to send the player's push messages.
class PushTokenService : public CleanupSingleton<PushTokenService> {
    DECLARE_TYPE(PushTokenService, ServiceLoggedBehaviour);

public:
    void UpdatePushToken(const PushTokenUpdateInput& input, Owner owner = WholeRun(), OnResult<std::string> result = {},
                         OnError err = {});
};

}  // namespace VeltoHttpService::Velto::PushTokenService

using VeltoHttpService::Velto::PushTokenService::PushTokenService;
