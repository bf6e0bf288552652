/*
 * Asks NotificationHost for a new share link and passes on its token.
 */
#include "game/online/services/share_link_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::ShareLinkService::Dto {

DEFINE_TYPE(ShareLinkDto) { FIELD(Token); }

}  // namespace VeltoHttpService::Velto::ShareLinkService::Dto

namespace VeltoHttpService::Velto::ShareLinkService {

DEFINE_TYPE(ShareLinkService) {}

// The reply is the token alone; the caller joins it to an address, as SocialShare::InitateSharing
// does.
void ShareLinkService::Create(Owner owner, OnResult<ShareLinkDto> result, OnError err) {
    constexpr Route route{Method::Post, NotificationHost, "api/services/app/ShareLinkClient/CreateShareLink"};
    route.Call(*this, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::ShareLinkService
