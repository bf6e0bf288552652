/*
 * Looks up hosts, identity and device type through the platform layer, and builds the hash and
 * query texts for requests. Nothing is cached here: the token, user name and main host are read
 * from the preferences at each call, so a change shows at the next one. A stored override beats
 * the main host's default, while the other two hosts come straight from the current endpoints.
 * Token and user name have separate keys, so clearing the token leaves the name in place.
 */
#include "game/online/http/http_utils.h"

#include "engine/base/digest.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "platform/network/endpoints.h"
#include "platform/services/device.h"
#include "platform/storage/config.h"
#include "platform/storage/preferences.h"

namespace VeltoHttpService {
namespace {

namespace Preferences = platform::Preferences;

constexpr std::string_view BaseUrlKey = "KyrHttpBaseUrl";

/// Unescaped, a value with "&", "#" or a line break would change the request.
std::string Escape(std::string_view text) {
    std::string escaped;
    // The byte is unsigned because std::isalnum is undefined for negative values, which a plain
    // char can hold in UTF-8 text. "a b&c" becomes "a%20b%26c".
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~')
            escaped += static_cast<char>(byte);
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

std::string HttpUtils::BASE_URL() {
    const std::string stored = Preferences::GetString(BaseUrlKey);
    // Empty text counts as no override, so storing an empty address brings the default back.
    return stored.empty() ? BASE_URL_DEFAULT() : stored;
}

void HttpUtils::SetBASE_URL(std::string_view url) { Preferences::SetString(BaseUrlKey, url); }

std::string HttpUtils::BASE_URL_DEFAULT() { return platform::Endpoints::Current().mainUrl; }

std::string HttpUtils::DATA_URL() { return platform::Endpoints::Current().dataUrl; }

std::string HttpUtils::NTF_URL() { return platform::Endpoints::Current().notificationUrl; }

std::string HttpUtils::GAME_ID() { return platform::Config::Get("gameId"); }

bool HttpUtils::HasToken() { return !GetToken().empty(); }

std::string HttpUtils::GetToken() { return Preferences::GetString(TOKEN_KEY); }

void HttpUtils::SetToken(std::string_view token) { Preferences::SetString(TOKEN_KEY, token); }

void HttpUtils::ClearToken() { Preferences::Delete(TOKEN_KEY); }

std::string HttpUtils::GetUserName() { return Preferences::GetString(USER_NAME_KEY); }

void HttpUtils::SetUserName(std::string_view userName) { Preferences::SetString(USER_NAME_KEY, userName); }

DeviceType HttpUtils::GetDeviceType() {
    switch (platform::Device::RunsOn()) {
        case platform::Device::System::Ios: return DeviceType::Ios;
        case platform::Device::System::Android: return DeviceType::Android;
        // Desktop has no device type of its own and falls through to Unknown.
        case platform::Device::System::Desktop: break;
    }
    return DeviceType::Unknown;
}

std::string HttpUtils::CreateUniqueHash(const std::vector<std::pair<std::string, std::string>>& input) {
    std::string values;
    for (const auto& [key, value] : input) values += value;
    return Sha1Base64(values);
}

std::string HttpUtils::GetQueryString(const Value& record) {
    std::vector<std::string> segments;
    for (const auto& [name, value] : record.Members()) {
        // Null becomes empty text, text is taken without JSON quotes, and other values are written
        // as JSON. Members a = 1, b = null, c = "x y" give "?a=1&&c=x%20y"; a record without
        // members gives no "?" at all.
        const std::string text = value.IsNull() ? "" : value.IsText() ? value.AsText() : WriteJson(value);
        segments.push_back(text.empty() ? "" : name + "=" + Escape(text));
    }
    return segments.empty() ? "" : "?" + Join(segments, "&");
}

}  // namespace VeltoHttpService
