/*
 * The manager opens the realtime link once and sends game events to three services: product
 * analytics, the realtime link and attribution. Handlers choose among a few shared senders, which
 * differ in whether they need a signed-in user and whether they attach the user id. One parameter
 * list is converted to the form each service takes. The surviving instance also holds the token
 * table, which the static lookup reads.
 */
#include "game/online/analytics/analytic_manager.h"

#include "engine/base/text.h"
#include "engine/scene/application.h"
#include "game/core/game_manager.h"
#include "game/online/http/http_utils.h"
#include "game/online/realtime/kyr_event.h"
#include "platform/network/endpoints.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"

namespace Analytics {
namespace {

namespace Predefined = platform::ProductAnalytics::Predefined;

// Keeps the kind of each value, so text stays text and numbers stay numbers.
platform::EventParameters ToProduct(const AnalyticManager::Parameters& parameters) {
    platform::EventParameters product;
    for (const auto& [name, value] : parameters)
        std::visit([&, &name = name](const auto& held) { product.emplace_back(name, Value(held)); }, value);
    return product;
}

// The realtime list has no integer or double, so both become float. Whole numbers are exact up to
// 16,777,216; a value that needs more digits has to be passed as text, through the realtime
// argument of SendAll.
AnalyticManager::LogParameters ToRealtime(const AnalyticManager::Parameters& parameters) {
    AnalyticManager::LogParameters realtime;
    for (const auto& [name, value] : parameters) {
        if (const auto* text = std::get_if<std::string>(&value))
            realtime.emplace_back(name, *text);
        else if (const auto* integer = std::get_if<int64_t>(&value))
            realtime.emplace_back(name, static_cast<float>(*integer));
        else
            realtime.emplace_back(name, static_cast<float>(std::get<double>(value)));
    }
    return realtime;
}

std::string AsText(const std::variant<std::string, int64_t, double>& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    return FormatNumber(std::get<double>(value));
}

// Attribution parameters are all text, so a level of 5 leaves here as "5".
platform::EventParameters ToAttribution(const AnalyticManager::Parameters& parameters) {
    platform::EventParameters callback;
    for (const auto& [name, value] : parameters) callback.emplace_back(name, AsText(value));
    return callback;
}

platform::EventParameters WithUser() { return {{"user_id", AnalyticManager::SignedInUserId()}}; }

}  // namespace

DEFINE_TYPE(AnalyticManager) {
    FIELD(hostAddress);
    FIELD(attributionTokens);
    OPERATION(LogEvent);
    OPERATION(StartGameEvent);
    OPERATION(EndGameEvent);
    OPERATION(HandleTutorialBeginEvent);
    OPERATION(HandleTutorialCompleteEvent);
    OPERATION(HandleTutorialSkipBeachCutsceneEvent);
    OPERATION(HandleTutorialSkipBeachCombatEvent);
    OPERATION(HandleTutorialSkipBridgeTutorialEvent);
    OPERATION(HandleTutorialSkipMainMenuTutorial1Event);
    OPERATION(HandleAppLaunchedEvent);
    OPERATION(HandleLoadedScreenSuccessEvent);
    OPERATION(HandleLoadingScreenEvent);
    OPERATION(HandleBeginBeachTutorialEvent);
    OPERATION(HandleCompletedBeachTutorialEvent);
    OPERATION(HandleBeginBridgeTutorialEvent);
    OPERATION(HandleCompletedBridgeTutorialEvent);
    OPERATION(HandleBeginMainMenuTutorial1Event);
    OPERATION(HandleCompletedMainMenuTutorial1Event);
    OPERATION(HandleBeginMainMenuTutorial2Event);
    OPERATION(HandleCompletedMainMenuTutorial2Event);
    OPERATION(HandleGameLaunchedEvent);
    OPERATION(HandleGameExitedEvent);
    OPERATION(HandleLoginEvent);
    OPERATION(HandlePrimaryAmmoSpentEvent);
    OPERATION(HandleSecondaryAmmoSpentEvent);
    OPERATION(HandleMissionEnterEvent);
    OPERATION(HandleMissionExitUnfinished);
    OPERATION(HandleMissionExitFinishedSuccessEvent);
    OPERATION(HandleMissionExitFinishedFailedEvent);
    OPERATION(HandleLevelUpEvent);
    OPERATION(HandleEnergySpent);
    OPERATION(HandleEnergyEarn);
    OPERATION(HandleEnemyKillEvent);
    OPERATION(HandleEventXpEarned);
    OPERATION(HandleEarnVirtualCurrency);
    OPERATION(HandleSpendVirtualCurrency);
    OPERATION(HandlePowerUpSpentEvent);
    OPERATION(HandlePlayerAccuracy);
    OPERATION(HandlePowerUpUseEvent);
    OPERATION(HandleUnlockAchivementEvent);
    OPERATION(HandleSelectContentEvent);
    OPERATION(HandlePostScoreEvent);
    OPERATION(HandleScreenViewEvent);
    OPERATION(HandleSignUpEvent);
    OPERATION(HandleIOSNotificationStatusEvent);
    OPERATION(HandleMainMenuDirectionsEvent);
    OPERATION(HandleArmoryTabDirectionsEvent);
    OPERATION(HandleArmoryDirectionsEvent);
    OPERATION(HandleShopDirections);
    OPERATION(HandleWeaponTest);
    OPERATION(HandleObjectiveCollectionEvent);
    OPERATION(HandleNotificationEvent);
    OPERATION(HandleAdRewardedEvent);
    OPERATION(HandleAdClickedEvent);
    OPERATION(HandleAdRewardEvent);
    OPERATION(HandleInitUserKeyEvent);
    OPERATION(HandleSessionStart);
}

void AnalyticManager::OnCreate() {
    // A second manager, for instance from a scene loaded again, removes itself here. It must
    // return before InitKyrEvent, or it would set up the shared link a second time.
    if (!ClaimInstance()) {
        SetEnabled(false);
        Node()->Destroy();
        return;
    }
    // Keeps the manager, and with it the token table that AttributionToken needs, when the scene
    // changes.
    Node()->KeepAcrossScenes();
    Log("analytic event start");
    InitKyrEvent();
}

// The settings must be in place before either connection starts, since the two initialise calls
// take no address of their own. A host set on the component replaces the configured one for both
// TCP and UDP, while the ports still come from the endpoints.
void AnalyticManager::InitKyrEvent() {
    const platform::Endpoints& endpoints = platform::Endpoints::Current();
    const std::string& host = hostAddress.empty() ? endpoints.realtimeHost : hostAddress;
    const Ref<KyrEvent::KyrEvent> link = KyrEvent::KyrEvent::Instance();
    link->SetConnectionSetting(host, endpoints.realtimeTcpPort, host, endpoints.realtimeUdpPort, HttpUtils::GetToken());
    link->InitializeTcp();
    // On a stepped clock the run must not hang on how fast a thread connects: an event logged before the link is up
    // is dropped with an error, so the same script would pass or fail by the machine's load.
    if (Application::Options().stepped) link->AwaitTcpAttempt();
    link->InitializeUdp();
}

// Catches standard exceptions from the realtime link, so a failed send is logged and the caller
// carries on. SendMoment, SendPlain and SendAll rely on this, because their attribution call comes
// afterwards.
void AnalyticManager::KyrLogEvent(const std::string& name, const LogParameters& parameters) {
    try {
        KyrEvent::KyrEvent::Instance()->LogEvent(name, parameters);
    } catch (const std::exception&) {
        ::Log::Error("Event Couldnt be sent '{}'", name);
    }
}

// Works on its own copy of the list, so the caller's stays unchanged. The user id is sent as a
// number and therefore as a float, next to the two device texts.
AnalyticManager::LogParameters AnalyticManager::AddFixedParams(LogParameters parameters) {
    parameters.emplace_back("user_id", static_cast<float>(Managers::GameManager::GetUserId()));
    parameters.emplace_back("device_model", platform::Device::Model());
    parameters.emplace_back("device_os", platform::Device::OperatingSystem());
    return parameters;
}

std::string AnalyticManager::SignedInUserId() { return platform::Preferences::GetString("UserId"); }

// Static, so handlers can call it before a manager exists. Both a missing manager and an event
// without an entry give an empty token, and callers pass that on without checking.
std::string AnalyticManager::AttributionToken(const std::string& eventName) {
    const Ref<AnalyticManager> manager = Instance();
    if (!manager) return {};
    const auto found = manager->attributionTokens.find(eventName);
    return found == manager->attributionTokens.end() ? std::string() : found->second;
}

void AnalyticManager::StartGameEvent(const std::string& sceneNameInput) {
    // The scene name is wrapped in its record and sent as JSON by a call of its own, outside
    // KyrLogEvent, so an exception from the link reaches the caller. The end of a game is sent the
    // same way.
    KyrEvent::KyrEvent::Instance()->StartGameEvent(KyrEvent::ToJson(KyrEvent::StartGameEventDto{sceneNameInput}));
}

void AnalyticManager::EndGameEvent(const KyrEvent::EndGameEventDto& endGameEventDto) {
    KyrEvent::KyrEvent::Instance()->EndGameEvent(KyrEvent::ToJson(endGameEventDto));
}

// Sends one fixed sample event straight to the link, with no fixed parameters and no catch.
void AnalyticManager::LogEvent() {
    KyrEvent::KyrEvent::Instance()->LogEvent(
        "primaryAmmoSpentEvent",
        {{"missionCode", "M0001"}, {"userId", 1000.0f}, {"ammoSpent", 14.0f}, {"weaponName", "MG42"}});
}

// Reports a change in the application's state to all three services, whether or not anyone has
// signed in. The user id is attached to the attribution event as stored, even when it is empty.
void AnalyticManager::SendMoment(const std::string& name, const std::string& tokenName) {
    platform::ProductAnalytics::LogEvent(name);
    KyrLogEvent(name, {});
    platform::Attribution::TrackEvent(AttributionToken(tokenName), {}, WithUser());
}

// Like SendMoment, but the event name is also the token key and the user id is optional. Without
// it the attribution event has no parameters.
void AnalyticManager::SendPlain(const std::string& name, bool withUser) {
    platform::ProductAnalytics::LogEvent(name);
    KyrLogEvent(name, {});
    platform::Attribution::TrackEvent(AttributionToken(name), {}, withUser ? WithUser() : platform::EventParameters());
}

// Sends one event with parameters, the product report first because it needs no user. A level of 5
// goes out as the integer 5, then as 5.0 on the realtime link with user and device added, then as
// the text "5" to attribution. When the stored id is empty or not a number, only the first of
// these is sent.
void AnalyticManager::SendAll(const std::string& productName, const std::string& realtimeName,
                              const Parameters& parameters, const std::string& tokenName,
                              const LogParameters* realtime) {
    platform::ProductAnalytics::LogEvent(productName, ToProduct(parameters));
    // The fixed parameters carry the user, and before the first sign-in there is none.
    if (!ParseInt(AnalyticManager::SignedInUserId())) return;
    // A realtime list from the caller replaces the converted one entirely, but still receives the
    // fixed parameters.
    KyrLogEvent(realtimeName, AddFixedParams(realtime ? *realtime : ToRealtime(parameters)));
    platform::Attribution::TrackEvent(AttributionToken(tokenName), ToAttribution(parameters), WithUser());
}

void AnalyticManager::OnFocusChanged(bool hasFocus) {
    // Gaining and losing focus are separate events with separate tokens, as are pausing and
    // resuming below, so each needs its own entry in the token table.
    if (hasFocus)
        SendMoment("app_has_focus", "app_has_focus");
    else
        SendMoment("app_has_not_focus", "app_has_not_focus");
}

void AnalyticManager::OnPauseChanged(bool paused) {
    if (paused)
        SendMoment("app_paused", "app_paused");
    else
        SendMoment("app_unpaused", "app_unpaused");
}

void AnalyticManager::OnQuit() { SendMoment("app_quit", "app_quit"); }

// These plain events pass true and so attach the user id to attribution; the tutorial stages
// further down pass false.
void AnalyticManager::HandleTutorialBeginEvent() { SendPlain(Predefined::TutorialBegin, true); }
void AnalyticManager::HandleTutorialCompleteEvent() { SendPlain(Predefined::TutorialComplete, true); }
void AnalyticManager::HandleTutorialSkipBeachCutsceneEvent() { SendPlain("tutorial_skip_beach_cutscene", true); }
void AnalyticManager::HandleTutorialSkipBeachCombatEvent() { SendPlain("tutorial_skip_beach_combat", true); }
void AnalyticManager::HandleTutorialSkipBridgeTutorialEvent() { SendPlain("tutorial_skip_bridge", true); }
void AnalyticManager::HandleTutorialSkipMainMenuTutorial1Event() { SendPlain("tutorial_skip_mainmenututorial1", true); }
void AnalyticManager::HandleAppLaunchedEvent() { SendPlain("app_launched", true); }
void AnalyticManager::HandleLoadedScreenSuccessEvent() { SendPlain("loaded_scene_success", true); }
void AnalyticManager::HandleLoadingScreenEvent() { SendPlain("loading_scene", true); }
// From here to the end of the game the attribution event goes without the user id.
void AnalyticManager::HandleBeginBeachTutorialEvent() { SendPlain("tutorial_begin_beach", false); }
void AnalyticManager::HandleCompletedBeachTutorialEvent() { SendPlain("tutorial_completed_beach", false); }
void AnalyticManager::HandleBeginBridgeTutorialEvent() { SendPlain("tutorial_begin_bridge", false); }
void AnalyticManager::HandleCompletedBridgeTutorialEvent() { SendPlain("tutorial_completed_bridge", false); }
void AnalyticManager::HandleBeginMainMenuTutorial1Event() { SendPlain("tutorial_begin_mainmenututorial1", false); }
void AnalyticManager::HandleCompletedMainMenuTutorial1Event() {
    SendPlain("tutorial_completed_mainmenututorial1", false);
}
void AnalyticManager::HandleBeginMainMenuTutorial2Event() { SendPlain("tutorial_begin_mainmenututorial2", false); }
void AnalyticManager::HandleCompletedMainMenuTutorial2Event() {
    SendPlain("tutorial_completed_mainmenututorial2", false);
}
void AnalyticManager::HandleGameLaunchedEvent() { SendPlain("game_launched", false); }
// The mission model is accepted but not read, so the event says nothing of which mission was left.
void AnalyticManager::HandleGameExitedEvent(const Models::InMissionEventModel&) { SendPlain("game_exited", false); }
// Goes to product analytics alone, and does not say how the player signed in.
void AnalyticManager::HandleLoginEvent() { platform::ProductAnalytics::LogEvent(Predefined::Login); }

}  // namespace Analytics
