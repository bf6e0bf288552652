#pragma once

#include "game/online/services/auth_service.h"

/// The records with which the three sign-ins describe the player and the device.
namespace Account {
GeneralAuthDto CreatGuestAuthDto();
GeneralAuthDto CreatFacebookAuthDto(const std::string& accessToken);
GeneralAuthDto CreatAppleAuthDto(const std::string& identityToken, const std::string& name);
}  // namespace Account
