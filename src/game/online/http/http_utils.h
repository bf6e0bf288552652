#pragma once

#include "game/online/http/http_dtos.h"

namespace VeltoHttpService {

/// The backend's addresses, the stored identity, and the texts that requests are made of.
struct HttpUtils {
    static constexpr std::string_view TOKEN_KEY = "valdrakeTokenKey";
    static constexpr std::string_view USER_NAME_KEY = "valdrakeUserKey";

    /// The main host: the stored override, else the default.
    static std::string BASE_URL();
    static void SetBASE_URL(std::string_view url);
    static std::string BASE_URL_DEFAULT();
    static std::string DATA_URL();
    static std::string NTF_URL();
    static std::string GAME_ID();

    static bool HasToken();
    /// Empty when none is stored.
    static std::string GetToken();
    static void SetToken(std::string_view token);
    static void ClearToken();
    static std::string GetUserName();
    static void SetUserName(std::string_view userName);

    static DeviceType GetDeviceType();
    /// Hashes the values in order; the keys do not enter.
    static std::string CreateUniqueHash(const std::vector<std::pair<std::string, std::string>>& input);
    /// A flat record's JSON as "?a=1&b=2"; a member without a value leaves an empty segment.
    static std::string GetQueryString(const Value& record);
};

}  // namespace VeltoHttpService

using VeltoHttpService::HttpUtils;
