/*
 * Saves and loads the cloud copy of the game through two MainHost routes that share one record.
 */
#include "game/online/services/user_state_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::UserStateService::Dto {

DEFINE_TYPE(UserStateDto) { FIELD(state); }

}  // namespace VeltoHttpService::Velto::UserStateService::Dto

namespace VeltoHttpService::Velto::UserStateService {

DEFINE_TYPE(UserStateService) {}

// A first save and a later one use the same route, so there is no need to ask beforehand whether a
// copy exists. The reply is again a UserStateDto.
void UserStateService::SaveUserState(const UserStateDto& input, Owner owner, OnResult<UserStateDto> result,
                                     OnError err) {
    constexpr Route route{Method::Post, MainHost, "api/services/app/UserStateClient/CreateOrUpdate"};
    route.Call(*this, input, owner, result, err);
}

// Takes no user id; the caller gives only the owner and the callbacks.
void UserStateService::GetUserState(Owner owner, OnResult<UserStateDto> result, OnError err) {
    constexpr Route route{Method::Get, MainHost, "api/services/app/UserStateClient/Get"};
    route.Call(*this, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::UserStateService
