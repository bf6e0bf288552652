/*
 * Declares the component that receives push tokens and messages, along with the events through
 * which the rest of the game hears of them. The events are static, so a listener needs no
 * reference to the component.
 */
#pragma once

#include "game/core/logged_behaviour.h"
#include "platform/services/push.h"

namespace VeltoHttpService::Velto::AskFriendService::Dto {
// A declaration is enough here because the methods below take the DTOs by reference.
struct AskFriendDto;
}
namespace VeltoHttpService {
struct HttpErrorResultDto;
}

namespace PlatformServices {

/// Keeps the device's push token registered with the backend, and acts on the data messages that arrive.
class CloudMessagingManager : public LoggedBehaviour {
    DECLARE_TYPE(CloudMessagingManager, LoggedBehaviour);

public:
    static constexpr std::string_view PushTokenPreferenceKey = "FcmToken";
    // This key and the two below name entries of a push message's data and must match what the
    // sender writes.
    static constexpr std::string_view DictKeyNotificationType = "notification_type";
    static constexpr std::string_view DictKeyMessage = "message";
    static constexpr std::string_view DictKeyFromId = "id";

    using EnergyFromFriendEarnAction = Event<std::string>;
    using EnergyFromFriendAskAction = Event<std::string, std::string>;
    using EventMessageAction = Event<std::string>;
    using NeedUpdateAction = Event<std::string>;

    // Carries the text of the message.
    static inline PerRun<EnergyFromFriendEarnAction> OnEnergyFromFriendEarned;
    // Carries the text and the friend's id as received; the id may be empty.
    static inline PerRun<EnergyFromFriendAskAction> OnEnergyFromFriendAsked;
    static inline PerRun<EventMessageAction> OnEventPopup;
    // Raised after the store page has been asked to open.
    static inline PerRun<NeedUpdateAction> OnNeedUpdate;

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::Push::Message& message);
    void SuccessfulSendEnergy(const VeltoHttpService::Velto::AskFriendService::Dto::AskFriendDto& answer);
    void ErrorSendEnergy(const VeltoHttpService::HttpErrorResultDto& failure);

private:
    // The component outlives scene changes, so its push subscriptions go on working in later
    // scenes.
    void OnCreate() override { Node()->KeepAcrossScenes(); }
    void OnStart() override;
    void AnswerFriend(const std::string& message, const std::string& id);
    void AnnounceEvent(const std::string& message);
};

/// A GUID in its usual form, lower-case; empty when the text is none.
std::string ReadGuid(std::string_view text);

}  // namespace PlatformServices
