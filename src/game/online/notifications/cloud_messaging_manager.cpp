/*
 * Registers the device's push token with the backend and turns incoming data messages into game
 * events. OnStart checks the platform's dependencies, subscribes both handlers and then starts the
 * push service. OnTokenReceived stores and uploads the token, while OnMessageReceived picks an
 * action by the message's type and raises the matching static event, which other code can listen
 * to. Energy requests from friends are also answered through AskFriendService, whose outcome goes
 * to the test panel if the scene has one.
 */
#include "game/online/notifications/cloud_messaging_manager.h"

#include "engine/base/text.h"
#include "game/economy/lives/test_ask_energy.h"
#include "game/online/services/ask_friend_service.h"
#include "game/online/services/push_token_service.h"
#include "game/progression/timed_events/event_mission_data.h"
#include "game/ui/framework/popup_manager.h"
#include "platform/services/app_services.h"
#include "platform/services/desktop.h"
#include "platform/storage/config.h"
#include "platform/storage/preferences.h"

namespace PlatformServices {
namespace {

namespace Preferences = platform::Preferences;
using UI::MainScreen::Popups::PopupManager;

constexpr std::string_view EventPanelPopup = "EventMissionPanel";
// Lengths of the hyphen-separated groups of a GUID; they add up to the 32 digits of the form
// without hyphens.
constexpr std::array<size_t, 5> GuidGroups = {8, 4, 4, 4, 12};

// A missing key reads as an empty text, so callers cannot tell it from an empty value.
std::string Read(const platform::Push::Message& message, std::string_view key) {
    const auto found = message.find(std::string(key));
    return found == message.end() ? std::string() : found->second;
}

void ShowOnTestPanel(const std::string& status) {
    if (const Ref<TestAskEnergy> panel = Scenes::Find<TestAskEnergy>()) panel->ShowStatus(status);
}

bool IsHex(std::string_view text) {
    // The cast matters: isxdigit is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    return std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

// Accepts 32 hex digits with or without hyphens, and braces around either form.
// "{0123456789ABCDEF0123456789ABCDEF}" loses its braces, is lower-cased and comes out as
// "01234567-89ab-cdef-0123-456789abcdef".
std::string ReadGuid(std::string_view text) {
    text = Trim(text);
    if (text.size() > 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
    std::string digits;
    if (text.size() == 32) {
        digits = text;
    } else {
        const std::vector<std::string> groups = Split(text, '-');
        if (groups.size() != GuidGroups.size()) return {};
        for (size_t i = 0; i < groups.size(); ++i) {
            if (groups[i].size() != GuidGroups[i]) return {};
            digits += groups[i];
        }
    }
    // Checked after both branches have filled digits, so a text of the right length with other
    // characters is still refused.
    if (!IsHex(digits)) return {};
    digits = ToLower(digits);
    return digits.substr(0, 8) + '-' + digits.substr(8, 4) + '-' + digits.substr(12, 4) + '-' + digits.substr(16, 4) +
           '-' + digits.substr(20);
}

DEFINE_TYPE(CloudMessagingManager) {}

void CloudMessagingManager::OnStart() {
    namespace Dependencies = platform::Dependencies;
    Dependencies::Check(this, [this](Dependencies::Status status) {
        if (status != Dependencies::Status::Available)
            return ::Log::Error("Could not resolve all push messaging dependencies: {}", NameOf(status));
        // Both handlers are attached before Start, so a token or message that arrives during the
        // start finds them in place.
        platform::Push::TokenReceived->Subscribe(this, &CloudMessagingManager::OnTokenReceived);
        platform::Push::MessageReceived->Subscribe(this, &CloudMessagingManager::OnMessageReceived);
        platform::Push::Start();
    });
}

void CloudMessagingManager::OnTokenReceived(const std::string& token) {
    // "NONE" stands for a token that was never saved, so the first real token counts as new.
    const std::string cached = Preferences::GetString(PushTokenPreferenceKey, "NONE");
    if (cached != token) {
        Preferences::SetString(PushTokenPreferenceKey, token);
        Log("The new push token is saved");
    } else {
        Log("Tokens are same, dont cache token");
    }
    // Sent even when the token is unchanged, so the backend gets it again on each report. The
    // value is read back from the preferences, which hold the current token after either branch.
    PushTokenService::Instance()->UpdatePushToken(
        {Preferences::GetString(PushTokenPreferenceKey)}, this, [this](const std::string&) { Log("Result: "); },
        [this](const VeltoHttpService::HttpErrorResultDto& failure) { Log("Error: " + failure.error.message); });
}

void CloudMessagingManager::OnMessageReceived(const platform::Push::Message& message) {
    // A message without a type is dropped before anything is logged; one with an unlisted type is
    // logged and then ignored.
    if (!message.contains(std::string(DictKeyNotificationType))) return;
    const std::string kind = Read(message, DictKeyNotificationType);
    const std::string text = Read(message, DictKeyMessage);
    Log("Notification Type is " + kind);

    if (kind == "earn_energy") {
        OnEnergyFromFriendEarned->Raise(text);
        ShowOnTestPanel("Add Live");
        ::Log::Warning("Add Live");
    } else if (kind == "ask_energy") {
        AnswerFriend(text, Read(message, DictKeyFromId));
    } else if (kind == "event_begin" || kind == "event_start" || kind == "event_end") {
        AnnounceEvent(text);
    } else if (kind == "need_update") {
        platform::Desktop::OpenAddress(platform::Config::Get("storePageAddress"));
        OnNeedUpdate->Raise(text);
    }
}

void CloudMessagingManager::AnswerFriend(const std::string& message, const std::string& id) {
    // Without an id no energy is sent, but the event below is still raised. An id that is not a
    // GUID ends the call before both.
    if (!id.empty()) {
        const std::string guid = ReadGuid(id);
        if (guid.empty()) return;
        AskFriendService::Instance()->EarnFriendEnergy(
            {guid}, this, [this](const AskFriendDto& answer) { SuccessfulSendEnergy(answer); },
            [this](const VeltoHttpService::HttpErrorResultDto& failure) { ErrorSendEnergy(failure); });
    }
    // Does not wait for the backend's answer, and passes the id as it was received, not in the
    // form ReadGuid gives.
    OnEnergyFromFriendAsked->Raise(message, id);
}

void CloudMessagingManager::AnnounceEvent(const std::string& message) {
    // The panel shows the current event, so it opens only in a scene that has it and once an event is known.
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (popups && popups->HasPopup(EventPanelPopup) && !EventMissionData::Data().CurrentEventName.empty())
        popups->OpenEventPanelPopup();
    // Raised whether or not the panel could open, so listeners still get the text in scenes
    // without it.
    OnEventPopup->Raise(message);
}

void CloudMessagingManager::SuccessfulSendEnergy(const AskFriendDto& answer) {
    ShowOnTestPanel("ToUser Id: " + std::to_string(answer.toUserId));
}

void CloudMessagingManager::ErrorSendEnergy(const VeltoHttpService::HttpErrorResultDto& failure) {
    ShowOnTestPanel("Error: " + failure.error.message);
    ::Log::Error("Error: " + failure.error.message);
}

}  // namespace PlatformServices
