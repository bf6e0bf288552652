/*
 * Declares the request for a new share link and the record that brings back its token, both usable
 * by their short names.
 */
#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::ShareLinkService::Dto {

/// The token that ends an invitation link.
struct ShareLinkDto {
    DECLARE_RECORD(ShareLinkDto);

    // Only the tail of the link; SocialShare puts the configured address in front of it.
    std::string Token;
};

}  // namespace VeltoHttpService::Velto::ShareLinkService::Dto

using namespace VeltoHttpService::Velto::ShareLinkService::Dto;

namespace VeltoHttpService::Velto::ShareLinkService {

/// Makes invitation links.
class ShareLinkService : public CleanupSingleton<ShareLinkService> {
    DECLARE_TYPE(ShareLinkService, ServiceLoggedBehaviour);

public:
    void Create(Owner owner = WholeRun(), OnResult<ShareLinkDto> result = {}, OnError err = {});
};

}  // namespace VeltoHttpService::Velto::ShareLinkService

using VeltoHttpService::Velto::ShareLinkService::ShareLinkService;
