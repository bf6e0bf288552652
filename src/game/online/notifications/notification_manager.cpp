/*
 * Decides which reminders are scheduled when the player leaves and which are cancelled on return.
 * At launch, FirstInitialize creates a node that outlives scenes and whose callback component
 * forwards pause and quit to the manager. The manager finds definitions by tag and hands them to
 * its notificationController, which does the platform's part. isEnabled holds back sending but not
 * cancelling.
 */
#include "game/online/notifications/notification_manager.h"

#include "engine/scene/phase.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/economy/lives/lives_manager.h"
#include "game/online/notifications/notification_android.h"
#include "platform/services/crash_reports.h"
#include "platform/storage/preferences.h"

namespace Preferences = platform::Preferences;
using Quorvane::Common::TimeBasedLifeSystem::LivesManager;

namespace {
// The limit is inclusive: 3 lives bring the reminder, 4 do not.
constexpr int32_t FewLives = 3;
}

ON_PHASE(Launch) { NotificationManager::FirstInitialize(); }

DEFINE_TYPE(NotificationCallbackProvider) {}

// Leaving counts as both a suspend and a loss of focus, while quitting is only a suspend, so
// OnQuit does not schedule "need_help_10".
void NotificationCallbackProvider::OnPauseChanged(bool paused) {
    const Ref<NotificationManager> manager = NotificationManager::Instance();
    if (!paused) return manager->OnApplicationGainFocus();
    manager->OnApplicationSuspend();
    manager->OnApplicationLoseFocus();
}

void NotificationCallbackProvider::OnQuit() { NotificationManager::Instance()->OnApplicationSuspend(); }

DEFINE_TYPE(NotificationManager) {
    FIELD(notifications);
    FIELD(isEnabled);
    OPERATION(CheckPushNotificationSettings);
    OPERATION(EnableNotifications);
    OPERATION(DisableNotifications);
}

void NotificationManager::FirstInitialize() {
    const Ref<SceneNode> host = SceneNode::Create("Notification Manager Callback Provider");
    host->KeepAcrossScenes();
    host->Add<NotificationCallbackProvider>();
    // Until this is set, sending, cancelling and suspending do nothing, because they check for a
    // controller first.
    Instance()->notificationController = std::make_unique<NotificationAndroid>();
}

void NotificationManager::SendNotification(const std::string& notificationTag) {
    // Never dereferences null: an unknown tag gives a blank definition, which the controller does
    // not schedule.
    if (isEnabled) SendNotification(*GetNotificationFromTag(notificationTag));
}

void NotificationManager::SendNotification(const GeneralNotification& notification) {
    if (isEnabled && notificationController) notificationController->ScheduleNotification(notification);
}

void NotificationManager::CancelNotification(const std::string& notificationTag) {
    try {
        CancelNotification(*GetNotificationFromTag(notificationTag));
    } catch (const std::exception& error) {
        Log::Warning("Tried to cancel null notification");
        platform::CrashReports::Record(error);
    }
}

void NotificationManager::CancelNotification(const GeneralNotification& notification) {
    if (notificationController) notificationController->CancelSingleNotification(notification);
}

// Returns the first match, so with duplicate tags the later definitions cannot be reached by tag.
std::shared_ptr<GeneralNotification> NotificationManager::Find(std::string_view tag) const {
    for (const auto& definition : notifications) {
        if (definition->notificationTag == tag) return definition;
    }
    return nullptr;
}

std::shared_ptr<GeneralNotification> NotificationManager::GetNotificationFromTag(std::string_view tag) const {
    if (auto definition = Find(tag)) return definition;
    Log::Info("couldnt find notification with tag: {}", tag);
    auto blank = std::make_shared<GeneralNotification>();
    // The tag marks the blank as unsendable, and a copy made of it keeps that mark.
    blank->notificationTag = INotificationController::NeverSentTag;
    return blank;
}

int32_t NotificationManager::GetNotificationTimeFromTag(std::string_view tag) const {
    // Minutes and seconds are left out: a definition of 2 hours 30 minutes gives 2.
    if (const auto definition = Find(tag)) return definition->hours;
    Log::Error("Cannot find Notification Tag!");
    return 0;
}

// Compares addresses, not contents, so an equal copy is not found. The id is the list index, so
// reordering the list changes the ids of the definitions in it.
int32_t NotificationManager::GetNotificationId(const GeneralNotification& notification) const {
    return Utilities::Extensions::FindIndex(notifications,
                                            [&](const auto& listed) { return listed.get() == &notification; });
}

bool NotificationManager::RequestNotificationAccess() {
    // Gives false while there is no controller.
    return notificationController && notificationController->RequestNotificationAccess();
}

void NotificationManager::CheckPushNotificationSettings() {
    // Overwrites whatever EnableNotifications or DisableNotifications set before.
    isEnabled = Managers::GameManager::Instance()->GetSettingValue()->notification;
}

void NotificationManager::OnApplicationSuspend() {
    if (!notificationController) return;
    for (const auto& definition : notifications) {
        // Goes by tag and so through Find, which settles which definition is used if a tag occurs
        // twice.
        if (definition->startAtQuit) SendNotification(definition->notificationTag);
    }
    if (LivesManager::Instance()->Lives() <= FewLives) RemindOfFullLives();
}

void NotificationManager::RemindOfFullLives() {
    // Works on a copy because the waiting time differs each time, and writing it to the listed
    // definition would change that for good. Only the seconds are replaced; hours and minutes from
    // the definition still add to the delay.
    const auto reminder = GetNotificationFromTag("refillLives")->CreateCopy();
    reminder->seconds = ToInt(LivesManager::Instance()->SecondsToFullLives());
    // Written even when notifications are disabled, as that is tested only inside
    // SendNotification.
    Preferences::SetInt("hasEnergyNotification", -1);
    SendNotification(*reminder);
}

void NotificationManager::OnApplicationLoseFocus() { SendNotification("need_help_10"); }

void NotificationManager::OnApplicationGainFocus() {
    for (const auto& definition : notifications) {
        // Runs even while isEnabled is false, so reminders scheduled before the player turned them
        // off are still cancelled.
        if (definition->cancelAtEnter) CancelNotification(definition->notificationTag);
    }
    // Must be tested before the next line writes the key, or the reminder would never be sent. The
    // key is written whether or not the sending went through, so this happens once per stored
    // preferences.
    if (!Preferences::Has("FIRSTSIGNIN")) SendNotification("FirstInstall7days");
    Preferences::SetString("FIRSTSIGNIN", "yes");
    // Sets a default only; an existing value is kept.
    if (!Preferences::Has("hasNotification")) Preferences::SetInt("hasNotification", 1);
}
