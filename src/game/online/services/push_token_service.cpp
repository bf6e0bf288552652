/*
 * Sends the device's push token to NotificationHost.
 */
#include "game/online/services/push_token_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::PushTokenService::Dto {

DEFINE_TYPE(PushTokenUpdateInput) { FIELD(token); }

}  // namespace VeltoHttpService::Velto::PushTokenService::Dto

namespace VeltoHttpService::Velto::PushTokenService {

DEFINE_TYPE(PushTokenService) {}

// A first token and a later one take this same route, so the caller need not know which it has.
// The reply is a bare string, not a record.
void PushTokenService::UpdatePushToken(const PushTokenUpdateInput& input, Owner owner, OnResult<std::string> result,
                                       OnError err) {
    constexpr Route route{Method::Post, NotificationHost, "api/services/app/PushTokenClient/CreateOrUpdate"};
    route.Call(*this, input, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::PushTokenService
