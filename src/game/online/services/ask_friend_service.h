#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::AskFriendService::Dto {

/// A request to a friend, named by their social-network id.
struct AskFriendEnergyInput {
    DECLARE_RECORD(AskFriendEnergyInput);

    std::string title;
    std::string description;
    std::string toUserFacebookId;
};

/// The GUID of the request being answered.
struct EarnFriendEnergyInput {
    DECLARE_RECORD(EarnFriendEnergyInput);

    std::string id;
};

/// A request for a life, as the backend keeps it.
struct AskFriendDto {
    DECLARE_RECORD(AskFriendDto);

    int32_t tenantId = 0;
    int64_t userId = 0;
    std::string title;
    std::string description;
    int64_t toUserId = 0;
    std::string toUserFacebookId;
    std::optional<bool> isActive;
};

}  // namespace VeltoHttpService::Velto::AskFriendService::Dto

using namespace VeltoHttpService::Velto::AskFriendService::Dto;

namespace VeltoHttpService::Velto::AskFriendService {

/// Asks friends for lives and answers their requests.
class AskFriendService : public CleanupSingleton<AskFriendService> {
    DECLARE_TYPE(AskFriendService, ServiceLoggedBehaviour);

public:
    void AskFriendEnergy(const AskFriendEnergyInput& input, Owner owner = WholeRun(),
                         OnResult<AskFriendDto> result = {}, OnError err = {});
    void EarnFriendEnergy(const EarnFriendEnergyInput& input, Owner owner = WholeRun(),
                          OnResult<AskFriendDto> result = {}, OnError err = {});
};

}  // namespace VeltoHttpService::Velto::AskFriendService

using VeltoHttpService::Velto::AskFriendService::AskFriendService;
