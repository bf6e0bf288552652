#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::AuthService::Dto {

enum class SocialLoginType { Facebook, Apple, Googlee };

/// What any of the three sign-ins says of the player and the device.
struct GeneralAuthDto {
    DECLARE_RECORD(GeneralAuthDto);

    std::optional<std::string> name;
    std::optional<std::string> token;
    std::string countryCode;
    std::string uniqueId;
    std::string uniqueHash;
    std::string deviceName;
    std::string deviceModel;
    DeviceType deviceType{};
    std::optional<std::string> devKey;
    bool isOverwriteOldData = false;
};

/// The members that a guest's sign-in needs.
struct GuestAuthDto {
    DECLARE_RECORD(GuestAuthDto);

    std::string uniqueId;
    std::string uniqueHash;
    std::string deviceName;
    std::string deviceModel;
    DeviceType deviceType{};
    std::string countryCode;
    std::optional<std::string> devKey;
};

/// The members that a social-network sign-in needs.
struct FacebookAuthDto {
    DECLARE_RECORD(FacebookAuthDto);

    std::string token;
    std::string countryCode;
    std::string uniqueId;
    std::string uniqueHash;
    std::string deviceName;
    std::string deviceModel;
    DeviceType deviceType{};
    std::optional<std::string> devKey;
    bool isOverwriteOldData = false;
};

/// An Apple sign-in needs every member.
struct AppleAuthDto : GeneralAuthDto {
    DECLARE_RECORD(AppleAuthDto, GeneralAuthDto);
};

/// The access token that a sign-in earns.
struct GuestAuthOutput {
    DECLARE_RECORD(GuestAuthOutput);

    std::string accessToken;
    std::string encryptedAccessToken;
    int32_t expireInSeconds = 0;
    int64_t userId = 0;
};

/// The credential of a social account.
struct CheckSocialDataInput {
    DECLARE_RECORD(CheckSocialDataInput);

    std::string token;
    SocialLoginType socialLoginType{};
};

/// The saved game that a social account already has, if any.
struct CheckSocialDataOutput {
    DECLARE_RECORD(CheckSocialDataOutput);

    bool isDataAvaliable = false;
    std::string socialUserName;
    std::string state;
};

/// The signed-in player; `isTokenRegister` says whether the backend has their push token.
struct UserLoginInfoDto {
    DECLARE_RECORD(UserLoginInfoDto);

    int64_t id = 0;
    std::string name;
    std::string surname;
    std::string userName;
    std::string emailAddress;
    bool isTokenRegister = false;
};

/// The session of the stored token.
struct GetCurrentLoginInformationsOutput {
    DECLARE_RECORD(GetCurrentLoginInformationsOutput);

    UserLoginInfoDto user;
};

/// The name that the player wants.
struct SetUserNameInput {
    DECLARE_RECORD(SetUserNameInput);

    std::string userName;
};

/// The name as the backend stored it.
struct SetUserNameOutput {
    DECLARE_RECORD(SetUserNameOutput);

    std::string userName;
};

/// The key of a developer account.
struct DisableDeveloperUserInput {
    DECLARE_RECORD(DisableDeveloperUserInput);

    std::string key;
};

/// Whether the developer account was disabled.
struct DisableDeveloperUserOutput {
    DECLARE_RECORD(DisableDeveloperUserOutput);

    bool isSuccess = false;
    std::string message;
};

}  // namespace VeltoHttpService::Velto::AuthService::Dto

using namespace VeltoHttpService::Velto::AuthService::Dto;

namespace VeltoHttpService::Velto::AuthService {

/// Signs the player in and tells who they are.
class AuthService : public CleanupSingleton<AuthService> {
    DECLARE_TYPE(AuthService, ServiceLoggedBehaviour);

public:
    void GuestAuth(const GeneralAuthDto& input, Owner owner = WholeRun(), OnResult<GuestAuthOutput> result = {},
                   OnError err = {});
    void FacebookAuth(const GeneralAuthDto& input, Owner owner = WholeRun(), OnResult<GuestAuthOutput> result = {},
                      OnError err = {});
    void AppleAuth(const GeneralAuthDto& input, Owner owner = WholeRun(), OnResult<GuestAuthOutput> result = {},
                   OnError err = {});
    void CheckSocialData(const CheckSocialDataInput& input, Owner owner = WholeRun(),
                         OnResult<CheckSocialDataOutput> result = {}, OnError err = {});
    void GetSessionInformation(Owner owner = WholeRun(), OnResult<GetCurrentLoginInformationsOutput> result = {},
                               OnError err = {});
    void DisableDeveloperUser(const DisableDeveloperUserInput& input, Owner owner = WholeRun(),
                              OnResult<DisableDeveloperUserOutput> result = {}, OnError err = {});
    /// Stores the returned name even when the owner has gone.
    void SetUserName(const std::string& newUserName, Owner owner = WholeRun(), OnResult<SetUserNameOutput> result = {},
                     OnError err = {});

    std::string UserName;
};

}  // namespace VeltoHttpService::Velto::AuthService

using VeltoHttpService::Velto::AuthService::AuthService;
