/*
 * Appends analytics and attribution events to two separate event logs. An analytics event is
 * stamped with the user id and dropped while collection is off; an attribution event carries the
 * session parameters and is dropped unless the configuration enables it.
 */
#include "platform/services/analytics.h"

#include "engine/base/per_run.h"
#include "platform/storage/config.h"
#include "platform/storage/event_log.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

/// The service keeps the user it was given across launches, as a phone's does, until it is given another.
constexpr std::string_view UserIdKey = "StandIn.AnalyticsUserId";

// Unset until UserId first reads the stored preference. SetUserId fills it as well, so events
// logged afterwards carry the new id without another read.
PerRun<std::optional<std::string>> userId;

const std::string& UserId() {
    if (!*userId) *userId = Preferences::GetString(UserIdKey);
    return **userId;
}
PerRun<bool> collecting{true};
PerRun<Value> sessionParameters;

}  // namespace

void ProductAnalytics::LogEvent(std::string_view name, EventParameters parameters) {
    if (*collecting)
        AppendToEventLog("analytics",
                         {{"event", name}, {"userId", UserId()}, {"parameters", Value::Map(std::move(parameters))}});
}

void ProductAnalytics::SetUserId(std::string_view id) {
    *userId = std::string(id);
    Preferences::SetString(UserIdKey, id);
}

void ProductAnalytics::SetCollectionEnabled(bool enabled) { collecting = enabled; }

bool Attribution::IsEnabled() { return Value(Config::Get("attributionEnabled")).AsBool(); }

void Attribution::TrackEvent(std::string_view token, EventParameters callback, EventParameters partner) {
    if (!IsEnabled()) return;
    // The session parameters are written as they stand now, so one set later does not reach
    // earlier events.
    AppendToEventLog("attribution", {{"token", token},
                                     {"session", *sessionParameters},
                                     {"callback", Value::Map(std::move(callback))},
                                     {"partner", Value::Map(std::move(partner))}});
}

void Attribution::SetSessionParameter(std::string_view key, std::string_view value) {
    sessionParameters->Set(key, value);
}

}  // namespace platform
