/*
 * Signs a player in as a guest or through a social account, reads the session and changes the
 * player's name. Most methods just pair a fixed path with a record and give the caller's owner and
 * callbacks to Route::Call. SetUserName differs: it puts its own step between the reply and the
 * caller, so that the name is stored first.
 */
#include "game/online/services/auth_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::AuthService::Dto {

// One record serves all three sign-ins; name, token and devKey are optional, so a guest can leave
// the token unset.
DEFINE_TYPE(GeneralAuthDto) {
    FIELD(name);
    FIELD(token);
    FIELD(countryCode);
    FIELD(uniqueId);
    FIELD(uniqueHash);
    FIELD(deviceName);
    FIELD(deviceModel);
    FIELD(deviceType);
    FIELD(devKey);
    FIELD(isOverwriteOldData);
}

DEFINE_TYPE(GuestAuthDto) {
    FIELD(uniqueId);
    FIELD(uniqueHash);
    FIELD(deviceName);
    FIELD(deviceModel);
    FIELD(deviceType);
    FIELD(countryCode);
    FIELD(devKey);
}

DEFINE_TYPE(FacebookAuthDto) {
    FIELD(token);
    FIELD(countryCode);
    FIELD(uniqueId);
    FIELD(uniqueHash);
    FIELD(deviceName);
    FIELD(deviceModel);
    FIELD(deviceType);
    FIELD(devKey);
    FIELD(isOverwriteOldData);
}

// Adds no members of its own; they all come from the GeneralAuthDto base named in the header.
DEFINE_TYPE(AppleAuthDto) {}

DEFINE_TYPE(GuestAuthOutput) {
    // The sole member marked Required here: a sign-in reply is of no use without its token.
    FIELD(accessToken).Required();
    FIELD(encryptedAccessToken);
    FIELD(expireInSeconds);
    FIELD(userId);
}

DEFINE_TYPE(CheckSocialDataInput) {
    FIELD(token);
    FIELD(socialLoginType);
}

DEFINE_TYPE(CheckSocialDataOutput) {
    FIELD(isDataAvaliable);
    FIELD(socialUserName);
    FIELD(state);
}

DEFINE_TYPE(UserLoginInfoDto) {
    FIELD(id);
    FIELD(name);
    FIELD(surname);
    FIELD(userName);
    FIELD(emailAddress);
    FIELD(isTokenRegister);
}

DEFINE_TYPE(GetCurrentLoginInformationsOutput) { FIELD(user).Required(); }

DEFINE_TYPE(SetUserNameInput) { FIELD(userName); }

DEFINE_TYPE(SetUserNameOutput) { FIELD(userName); }

DEFINE_TYPE(DisableDeveloperUserInput) { FIELD(key); }

// The reply carries its own verdict, so a caller has to read isSuccess and not take the arrival of
// a result as success.
DEFINE_TYPE(DisableDeveloperUserOutput) {
    FIELD(isSuccess);
    FIELD(message);
}

}  // namespace VeltoHttpService::Velto::AuthService::Dto

namespace VeltoHttpService::Velto::AuthService {

DEFINE_TYPE(AuthService) {}

void AuthService::GuestAuth(const GeneralAuthDto& input, Owner owner, OnResult<GuestAuthOutput> result, OnError err) {
    constexpr Route route{Method::Post, MainHost, "api/TokenAuth/GuestAuthenticate"};
    route.Call(*this, input, owner, result, err);
}

void AuthService::FacebookAuth(const GeneralAuthDto& input, Owner owner, OnResult<GuestAuthOutput> result,
                               OnError err) {
    constexpr Route route{Method::Post, MainHost, "api/TokenAuth/AuthenticateFacebook"};
    route.Call(*this, input, owner, result, err);
}

void AuthService::AppleAuth(const GeneralAuthDto& input, Owner owner, OnResult<GuestAuthOutput> result, OnError err) {
    constexpr Route route{Method::Post, MainHost, "api/TokenAuth/AuthenticateApple"};
    route.Call(*this, input, owner, result, err);
}

void AuthService::CheckSocialData(const CheckSocialDataInput& input, Owner owner,
                                  OnResult<CheckSocialDataOutput> result, OnError err) {
    constexpr Route route{Method::Get, MainHost, "api/TokenAuth/CheckSocialData"};
    route.Call(*this, input, owner, result, err);
}

void AuthService::GetSessionInformation(Owner owner, OnResult<GetCurrentLoginInformationsOutput> result, OnError err) {
    constexpr Route route{Method::Get, MainHost, "api/services/app/Session/GetCurrentLoginInformations"};
    route.Call(*this, owner, result, err);
}

void AuthService::DisableDeveloperUser(const DisableDeveloperUserInput& input, Owner owner,
                                       OnResult<DisableDeveloperUserOutput> result, OnError err) {
    constexpr Route route{Method::Post, MainHost, "api/services/app/UserClient/DisableDeveloperUser"};
    route.Call(*this, input, owner, result, err);
}

void AuthService::SetUserName(const std::string& newUserName, Owner owner, OnResult<SetUserNameOutput> result,
                              OnError err) {
    // Captures owner and result by value because it runs after this method has returned. It stores
    // the name from the reply, not the one asked for: if "Ann" comes back as "Ann2", "Ann2" is
    // stored. Storing comes first, so the caller's callback already sees the new name.
    const OnResult<SetUserNameOutput> stored = [owner, result](const SetUserNameOutput& output) {
        HttpUtils::SetUserName(output.userName);
        // The owner is tested when the reply arrives, so a caller that has gone by then is
        // skipped.
        if (owner && result) result(output);
    };
    constexpr Route route{Method::Post, MainHost, "api/services/app/UserClient/SetUserName"};
    // The service itself is the owner of the call, as the caller's owner would tie the storing
    // step to the caller's life. The error callback therefore needs OwnedBy to bind it to the
    // caller again, and an empty one is passed on empty, not wrapped.
    route.Call(*this, SetUserNameInput{newUserName}, this, stored, err ? OwnedBy(owner, err) : err);
}

}  // namespace VeltoHttpService::Velto::AuthService
