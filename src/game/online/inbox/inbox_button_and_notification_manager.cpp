/*
 * Counts the unread messages held by InBoxManager and writes the result to the button's badges.
 * The number is worked out afresh on each call of UpdateNotificationCount and is not stored, so
 * the badges keep their last value until the next call.
 */
#include "game/online/inbox/inbox_button_and_notification_manager.h"

#include "engine/ui/text.h"
#include "game/online/inbox/in_box_manager.h"
#include "game/ui/framework/popup_manager.h"

namespace {
// The largest number written out: 99 unread shows "99", 100 shows "99+".
constexpr int64_t MostCountShown = 99;
}

DEFINE_TYPE(InboxButtonAndNotificationManager) {
    FIELD(notificationBubbles);
    FIELD(notificationCountTexts);
    OPERATION(OpenInbox);
}

void InboxButtonAndNotificationManager::OnCreate() {
    AutoCleanupSingleton::OnCreate();
    // A copy does not register itself here, so it cannot take the place of the instance already
    // set.
    if (!IsCopy()) SetInstance(this);
}

void InboxButtonAndNotificationManager::UpdateNotificationCount() {
    Log::Info("Update Inbox Notifications");
    const auto& messages = InBoxManager::Instance()->Messages;
    const int64_t unread = std::ranges::count(messages, false, &Inbox::Message::isRead);
    // Empty slots are skipped. With 0 unread the bubbles are hidden, though the texts below still
    // receive "0".
    for (const Ref<SceneNode>& bubble : notificationBubbles) {
        if (bubble) bubble->SetActive(unread > 0);
    }
    const std::string shown = unread <= MostCountShown ? std::to_string(unread) : "99+";
    for (const Ref<Text>& count : notificationCountTexts) {
        if (count) count->text = shown;
    }
}

void InboxButtonAndNotificationManager::OpenInbox() {
    UI::MainScreen::Popups::PopupManager::Instance()->OpenInboxPopup();
}
