#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::UserStateService::Dto {

/// The whole saved game as one text.
struct UserStateDto {
    DECLARE_RECORD(UserStateDto);

    std::string state;
};

}  // namespace VeltoHttpService::Velto::UserStateService::Dto

using namespace VeltoHttpService::Velto::UserStateService::Dto;

namespace VeltoHttpService::Velto::UserStateService {

/// Keeps the cloud copy of the save.
class UserStateService : public CleanupSingleton<UserStateService> {
    DECLARE_TYPE(UserStateService, ServiceLoggedBehaviour);

public:
    void SaveUserState(const UserStateDto& input, Owner owner = WholeRun(), OnResult<UserStateDto> result = {},
                       OnError err = {});
    void GetUserState(Owner owner = WholeRun(), OnResult<UserStateDto> result = {}, OnError err = {});
};

}  // namespace VeltoHttpService::Velto::UserStateService

using VeltoHttpService::Velto::UserStateService::UserStateService;
