/*
 * Posts requests for lives to the main host, one call to ask a friend and one to answer. Both pass
 * an input record through a Route and get an AskFriendDto back. The caller's owner and callbacks
 * go along unchanged.
 */
#include "game/online/services/ask_friend_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::AskFriendService::Dto {

DEFINE_TYPE(AskFriendEnergyInput) {
    FIELD(title);
    FIELD(description);
    FIELD(toUserFacebookId);
}

DEFINE_TYPE(EarnFriendEnergyInput) { FIELD(id); }

DEFINE_TYPE(AskFriendDto) {
    FIELD(tenantId);
    FIELD(userId);
    FIELD(title);
    FIELD(description);
    FIELD(toUserId);
    FIELD(toUserFacebookId);
    FIELD(isActive);
}

}  // namespace VeltoHttpService::Velto::AskFriendService::Dto

namespace VeltoHttpService::Velto::AskFriendService {

DEFINE_TYPE(AskFriendService) {}

void AskFriendService::AskFriendEnergy(const AskFriendEnergyInput& input, Owner owner, OnResult<AskFriendDto> result,
                                       OnError err) {
    constexpr Route route{Method::Post, MainHost, "api/services/app/AskFriendClient/AskFriendEnergy"};
    route.Call(*this, input, owner, result, err);
}

// AskFriendDto has no id member, so the reply to AskFriendEnergy does not supply the id needed
// here; the caller has to get it elsewhere.
void AskFriendService::EarnFriendEnergy(const EarnFriendEnergyInput& input, Owner owner, OnResult<AskFriendDto> result,
                                        OnError err) {
    constexpr Route route{Method::Post, MainHost, "api/services/app/AskFriendClient/EarnFriendEnergy"};
    route.Call(*this, input, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::AskFriendService
