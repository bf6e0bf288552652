/*
 * Builds the sign-in records from the device's data. The guest record is the base, and the
 * Facebook and Apple versions add a token, and for Apple a name, to a fresh copy of it.
 */
#include "game/online/accounts/auth_records.h"

#include "game/online/accounts/native_locale.h"
#include "game/online/http/http_utils.h"
#include "platform/services/device.h"

namespace Account {
namespace {

namespace Device = platform::Device;

// These pairs are the input of the unique hash. Token, name and country code are not among them,
// so setting the first two later leaves the hash valid.
std::vector<std::pair<std::string, std::string>> CreatHashDictionary() {
    return {{"deviceName", Device::Name()},
            {"deviceModel", Device::Model()},
            {"deviceUniqueIdentifier", Device::UniqueId()},
            {"deviceType", NameOf(HttpUtils::GetDeviceType())},
            {"gameId", HttpUtils::GAME_ID()}};
}

}  // namespace

GeneralAuthDto CreatGuestAuthDto() {
    return {.countryCode = NativeLocale::GetCountryCode(),
            .uniqueId = Device::UniqueId(),
            .uniqueHash = HttpUtils::CreateUniqueHash(CreatHashDictionary()),
            .deviceName = Device::Name(),
            .deviceModel = Device::Model(),
            .deviceType = HttpUtils::GetDeviceType()};
}

GeneralAuthDto CreatFacebookAuthDto(const std::string& accessToken) {
    GeneralAuthDto record = CreatGuestAuthDto();
    record.token = accessToken;
    return record;
}

GeneralAuthDto CreatAppleAuthDto(const std::string& identityToken, const std::string& name) {
    GeneralAuthDto record = CreatGuestAuthDto();
    record.token = identityToken;
    record.name = name;
    return record;
}

}  // namespace Account
