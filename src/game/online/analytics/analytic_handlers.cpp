/*
 * Each handler here turns one game event into the names and parameters of the reporting services.
 * Many go through SendAll, which reports to product analytics first and goes on to the realtime
 * link and the attribution service only when a signed-in user id can be read as a number. The
 * others call the services directly and are not held back by that check, except for the power-up
 * use, which makes it itself. Attribution events are named by a token looked up from the event
 * name.
 */
#include "engine/scene/scenes.h"
#include "game/online/analytics/analytic_manager.h"
#include "platform/services/analytics.h"

namespace Analytics {
namespace {

namespace Predefined = platform::ProductAnalytics::Predefined;
namespace Product = platform::ProductAnalytics;
namespace Attribution = platform::Attribution;

/// The power-ups whose use the attribution service hears of.
constexpr std::array<std::string_view, 3> AttributedPowerUps = {"BombShower", "ExplosiveAmmo", "TimeStopper"};
// Values of the kill model's time for which the attribution token is looked up by the event's
// name.
constexpr std::array<int32_t, 3> AttributedKillPeriods = {15, 30, 45};

/// The words of an armory direction that are reported, each with its parameter.
constexpr std::array<std::pair<std::string_view, const char*>, 4> ArmoryWords = {{{"machinegun", "armory_mahinegun"},
                                                                                  {"sniper", "armory_sniper"},
                                                                                  {"antiair", "armory_antiair"},
                                                                                  {"powerups", "armory_powerups"}}};

// Sends one text parameter to product analytics alone. Handlers that want the other services as
// well must call them separately.
void ProductText(const char* event, const char* parameter, const std::string& value) {
    Product::LogEvent(event, {{parameter, value}});
}

}  // namespace

// One name serves as product event, realtime event and token key, so primary and secondary
// ammunition differ in nothing but that name.
void AnalyticManager::SendAmmo(const std::string& name, const Models::AmmoSpentEventModel& model) {
    SendAll(name, name,
            {{"mission_code", model.missionCode}, {"ammo_spent", model.ammoSpent}, {"success", model.success}}, name);
}

void AnalyticManager::HandlePrimaryAmmoSpentEvent(const Models::AmmoSpentEventModel& model) {
    SendAmmo("primary_ammo_spent", model);
}

void AnalyticManager::HandleSecondaryAmmoSpentEvent(const Models::AmmoSpentEventModel& model) {
    SendAmmo("secondary_ammo_spent", model);
}

void AnalyticManager::HandleMissionEnterEvent(const Models::InMissionEventModel& model) {
    SendAll("mission_enter", "mission_enter", {{"mission_code", model.missionCode}}, "mission_enter");
    // This second product event is sent even without a signed-in user, because the check inside
    // SendAll returns from SendAll and not from this handler.
    Product::LogEvent(Predefined::LevelStart, {{Predefined::LevelName, model.missionCode}});
}

// Reports the end of a mission twice: under its own name with the elapsed time, and as the
// predefined level end with a success flag in text. An unfinished and a failed mission both carry
// "0" there, so only the first event tells them apart.
void AnalyticManager::SendMission(const std::string& name, const Models::InMissionEventModel& model,
                                  const char* success) {
    SendAll(name, name, {{"mission_code", model.missionCode}, {"elapsed_time", model.elapsedTime}}, name);
    Product::LogEvent(Predefined::LevelEnd,
                      {{Predefined::LevelName, model.missionCode}, {Predefined::Success, success}});
}

void AnalyticManager::HandleMissionExitUnfinished(const Models::InMissionEventModel& model) {
    SendMission("mission_exit_unfinished", model, "0");
}

void AnalyticManager::HandleMissionExitFinishedSuccessEvent(const Models::InMissionEventModel& model) {
    SendMission("mission_exit_finished_success", model, "1");
}

void AnalyticManager::HandleMissionExitFinishedFailedEvent(const Models::InMissionEventModel& model) {
    SendMission("mission_exit_finished_failed", model, "0");
}

void AnalyticManager::HandleLevelUpEvent(const Models::LevelUpEventModel& model) {
    SendAll(Predefined::LevelUp, Predefined::LevelUp,
            {{Predefined::Level, model.level}, {"experience", model.experience}}, Predefined::LevelUp);
}

void AnalyticManager::HandleEnergySpent(const Models::EnergyEventModel& model) {
    SendAll("energy_spent", "energy_spent", {{"amount", model.amount}}, "energy_spent");
}

void AnalyticManager::HandleEnergyEarn(const Models::EnergyEventModel& model) {
    SendAll("energy_earn", "energy_earn", {{"amount", model.amount}}, "energy_earn");
}

void AnalyticManager::HandleEnemyKillEvent(const Models::EnemyKillEventModel& model) {
    // The period is part of the event name, not a parameter: a time of 30 gives enemy_kill_30. A
    // new period therefore makes a new event name, and needs its own entry in
    // AttributedKillPeriods and in the token table to be attributed.
    const std::string name = "enemy_kill_" + std::to_string(model.time);
    const bool attributed = std::ranges::count(AttributedKillPeriods, model.time) > 0;
    // For a time outside the list, such as 20, the product and realtime names stay enemy_kill_20
    // but the token name passed is empty.
    SendAll(name, name,
            {{"enemy_type_rifleman", model.rifleman},
             {"enemy_type_sniper", model.sniper},
             {"enemy_type_grenadier", model.grenadier},
             {"enemy_type_rocketeer", model.rocketeer},
             {"enemy_type_flamethrower", model.flamethrower},
             {"enemy_type_tank", model.tank},
             {"enemy_type_truck", model.truck},
             {"enemy_type_watercarrier", model.watercarrier}},
            attributed ? name : std::string());
}

void AnalyticManager::HandleEventXpEarned(const Models::XpEarnedEventModel& model) {
    SendAll("xp_earned", "xp_earned",
            {{"amount", model.amount}, {"mission_code", model.missionCode}, {"success", model.success}}, "xp_earned");
}

void AnalyticManager::HandleEarnVirtualCurrency(const Models::EarnVirtualCurrencyEventModel& model) {
    const Parameters parameters = {{Predefined::VirtualCurrencyName, model.virtualCurrencyName},
                                   {Predefined::Value, model.value},
                                   {"source", model.source}};
    // The realtime link takes this one value as text.
    const LogParameters realtime = {{Predefined::VirtualCurrencyName, model.virtualCurrencyName},
                                    {Predefined::Value, FormatNumber(model.value)},
                                    {"source", model.source}};
    // The realtime list replaces the one SendAll would derive, in which the value would be a
    // float. The pointer to a local is sound because SendAll copies the list before it returns.
    SendAll(Predefined::EarnVirtualCurrency, Predefined::EarnVirtualCurrency, parameters,
            Predefined::EarnVirtualCurrency, &realtime);
}

void AnalyticManager::HandleSpendVirtualCurrency(const Models::SpendVirtualCurrencyEventModel& model) {
    // No realtime list is passed here, so unlike the earned currency a numeric value reaches the
    // realtime link as a float.
    SendAll(Predefined::SpendVirtualCurrency, Predefined::SpendVirtualCurrency,
            {{Predefined::ItemName, model.iteamName},
             {Predefined::VirtualCurrencyName, model.virtualCurrencyName},
             {Predefined::Value, model.value}},
            Predefined::SpendVirtualCurrency);
}

void AnalyticManager::HandlePowerUpSpentEvent(const Models::PowerUpSpentEventModel& model) {
    SendAll("power_up_spent", "power_up_spent",
            {{"mission_code", model.missionCode},
             {"power_up_id", model.powerUpId},
             {"amount", model.amount},
             {"success", model.success}},
            "power_up_spent");
}

void AnalyticManager::HandlePlayerAccuracy(const Models::PlayerAccuracyEventModel& model) {
    // The parameter type holds text, a 64-bit integer or a double, so the cast selects the double.
    SendAll("player_accuracy", "player_accuracy",
            {{"mission_code", model.missionCode}, {"accuracy_value", static_cast<double>(model.accuracy)}},
            "player_accuracy");
}

// Narrows in steps: product analytics hears of every use, the realtime link of uses by a signed-in
// user, and the attribution service of those whose power-up is listed above. The product event and
// the token carry the id in their name, as in power_up_use_BombShower, while the realtime event is
// always power_up_use.
void AnalyticManager::HandlePowerUpUseEvent(const Models::PowerUpUseEventModel& model) {
    const std::string name = "power_up_use_" + model.powerUpId;
    Product::LogEvent(name, {{"mission_code", model.missionCode}});
    if (!ParseInt(SignedInUserId())) return;
    KyrLogEvent("power_up_use", AddFixedParams({{"mission_code", model.missionCode}}));
    if (std::ranges::count(AttributedPowerUps, model.powerUpId) == 0) return;
    Log("missionmission_code");
    // The mission goes in the first parameter list for every attributed power-up. The second list
    // carries the user id for TimeStopper and is empty for the other two.
    Attribution::TrackEvent(AttributionToken(name), {{"mission_code", model.missionCode}},
                            model.powerUpId == "TimeStopper" ? platform::EventParameters{{"user_id", SignedInUserId()}}
                                                             : platform::EventParameters());
}

// Goes straight to both services, so an achievement unlocked before the first sign-in is
// attributed too. The achievement id reaches product analytics only; the attribution event has no
// parameters.
void AnalyticManager::HandleUnlockAchivementEvent(const Models::UnlockAchivementModel& model) {
    ProductText(Predefined::UnlockAchievement, Predefined::AchievementId, model.achivment_id);
    Attribution::TrackEvent(AttributionToken(Predefined::UnlockAchievement));
}

void AnalyticManager::HandleSelectContentEvent(const Models::SelectContentEventModel& model) {
    Product::LogEvent(Predefined::SelectContent,
                      {{Predefined::Content, model.item_id}, {Predefined::ContentType, model.content_type}});
    Attribution::TrackEvent(AttributionToken(Predefined::SelectContent));
}

void AnalyticManager::HandlePostScoreEvent(const Models::PostScoreEventModel& model) {
    // Level and score are widened to 64-bit integers so that they are sent as numbers; the
    // character goes as the model holds it.
    Product::LogEvent(Predefined::PostScore, {{Predefined::Level, int64_t{model.level}},
                                              {Predefined::Character, model.character},
                                              {Predefined::Score, int64_t{model.score}}});
    Attribution::TrackEvent(AttributionToken(Predefined::PostScore));
}

void AnalyticManager::HandleScreenViewEvent(const Models::ScreenViewEventModel& model) {
    Log("<color=yellow> " + model.screenName + " </color>");
    // The screen class is the scene active at the moment of the call, so a view reported after a
    // scene change is filed under the new scene.
    Product::LogEvent(Predefined::ScreenView, {{Predefined::ScreenClass, Scenes::ActiveName()},
                                               {Predefined::ScreenName, model.screenName},
                                               {"screen_tab", model.screenTab}});
}

void AnalyticManager::HandleSignUpEvent(const std::string& signupMethod) {
    ProductText(Predefined::SignUp, Predefined::SignUpMethod, signupMethod);
}

void AnalyticManager::HandleIOSNotificationStatusEvent(const std::string& Status) {
    ProductText("ios_notification_status", "ios_notification_status", Status);
}

void AnalyticManager::HandleMainMenuDirectionsEvent(const std::string& subMenu) {
    ProductText("MainMenuDirections", "main_menu", subMenu);
}

void AnalyticManager::HandleArmoryTabDirectionsEvent(const std::string& armoryTab) {
    ProductText("ArmoryTabsDirection", "armory_menu", armoryTab);
}

// Tests the direction against each word in turn and sends the whole text under the parameter of
// the word it contains. A text such as sniper_upgrade gives one event with armory_sniper; one that
// contains two words gives two events, and one that contains none gives no event.
void AnalyticManager::HandleArmoryDirectionsEvent(const std::string& inArmoryDirection) {
    for (const auto& [word, parameter] : ArmoryWords)
        if (Contains(inArmoryDirection, word)) ProductText("ArmoryDirection", parameter, inArmoryDirection);
}

void AnalyticManager::HandleShopDirections(const std::string& shopTabs) {
    ProductText("ShopTabsDirection", "shop_menu", shopTabs);
}

void AnalyticManager::HandleWeaponTest(const std::string& weapon) { ProductText("weapontest", "weapon_test", weapon); }

void AnalyticManager::HandleObjectiveCollectionEvent(const Models::ObjectiveCollectionEventModel& model) {
    // The event and its first parameter share a name; the parameter holds the kind of collection
    // and the second one its amount.
    Product::LogEvent("objective_collection", {{"objective_collection", model.CollectionType},
                                               {"objective_collection_amount", int64_t{model.collectionAmount}}});
}

void AnalyticManager::HandleNotificationEvent(const Models::NotificationEventModel& model) {
    Product::LogEvent("notification_event", {{"device", model.deviceOS},
                                             {"noification_content", model.notificationContent},
                                             {"interaction_gap", model.interactionTimeGap}});
}

void AnalyticManager::HandleAdRewardedEvent(const std::string& AdId) {
    ProductText("ad_rewarded", "ad_id", AdId);
    // Sent without AddFixedParams, so the realtime event carries the ad id but no user or device.
    KyrLogEvent("ad_rewarded", {{"ad_id", AdId}});
    // The first list is empty and the value goes in the second, where the ad id travels under the
    // name ad_type.
    Attribution::TrackEvent(AttributionToken("ad_rewarded"), {}, {{"ad_type", AdId}});
}

void AnalyticManager::HandleAdClickedEvent(const std::string& AdId) {
    ProductText("ad_clicked", "ad_id", AdId);
    KyrLogEvent("ad_clicked", {{"ad_id", AdId}});
}

// Separate from HandleAdRewardedEvent in event name, token and parameter: this one carries the
// ad's type and does not use the realtime link.
void AnalyticManager::HandleAdRewardEvent(const std::string& adType) {
    ProductText("ad_reward", "ad_type", adType);
    Attribution::TrackEvent(AttributionToken("ad_reward"), {}, {{"ad_type", adType}});
}

void AnalyticManager::HandleInitUserKeyEvent(const std::string& userId) {
    // The two lists can hold different ids: the first takes the key handed in, the second the user
    // id stored in the preferences at this moment.
    Attribution::TrackEvent(AttributionToken("init_user_key"), {{"user_id", userId}}, {{"user_id", SignedInUserId()}});
}

// Reaches the attribution service alone, with the user key as the value of session_start.
void AnalyticManager::HandleSessionStart(const std::string& userKey) {
    Attribution::TrackEvent(AttributionToken("session_start"), {}, {{"session_start", userKey}});
}

}  // namespace Analytics
