#pragma once

#include "engine/data/value.h"

namespace platform {

/// Named texts and numbers, in order: `{{"level", 3}, {"name", "MBridge"}}`.
using EventParameters = std::vector<Value::Member>;

/// What players do, in logs/analytics.jsonl.
namespace ProductAnalytics {
void LogEvent(std::string_view name, EventParameters parameters = {});
void SetUserId(std::string_view id);
void SetCollectionEnabled(bool enabled);

/// The service's own names of common events and parameters.
namespace Predefined {
inline constexpr const char* TutorialBegin = "tutorial_begin";
inline constexpr const char* TutorialComplete = "tutorial_complete";
inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* LevelEnd = "level_end";
inline constexpr const char* LevelUp = "level_up";
inline constexpr const char* Login = "login";
inline constexpr const char* SignUp = "sign_up";
inline constexpr const char* ScreenView = "screen_view";
inline constexpr const char* SelectContent = "select_content";
inline constexpr const char* PostScore = "post_score";
inline constexpr const char* UnlockAchievement = "unlock_achievement";
inline constexpr const char* EarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* SpendVirtualCurrency = "spend_virtual_currency";

inline constexpr const char* Level = "level";
inline constexpr const char* LevelName = "level_name";
inline constexpr const char* Success = "success";
inline constexpr const char* Character = "character";
inline constexpr const char* Score = "score";
inline constexpr const char* AchievementId = "achievement_id";
inline constexpr const char* Content = "content";
inline constexpr const char* ContentType = "content_type";
inline constexpr const char* ScreenClass = "screen_class";
inline constexpr const char* ScreenName = "screen_name";
inline constexpr const char* SignUpMethod = "method";
inline constexpr const char* VirtualCurrencyName = "virtual_currency_name";
inline constexpr const char* Value = "value";
inline constexpr const char* ItemName = "item_name";
}  // namespace Predefined
}  // namespace ProductAnalytics

/// The events by which advertising is judged, in logs/attribution.jsonl.
namespace Attribution {
bool IsEnabled();
void TrackEvent(std::string_view token, EventParameters callback = {}, EventParameters partner = {});
/// Goes with every later event.
void SetSessionParameter(std::string_view key, std::string_view value);
}  // namespace Attribution

}  // namespace platform
