/*
 * Declares the component that puts the number of unread messages on the inbox badges, once at
 * start and again on each call of UpdateNotificationCount.
 */
#pragma once

#include "game/core/singleton.h"

class Text;

/// The menu's inbox button with its badges of unread messages.
class InboxButtonAndNotificationManager : public AutoCleanupSingleton<InboxButtonAndNotificationManager> {
    DECLARE_TYPE(InboxButtonAndNotificationManager, AutoCleanupSingleton<InboxButtonAndNotificationManager>);

public:
    void UpdateNotificationCount();
    void OpenInbox();

private:
    void OnCreate() override;
    void OnStart() override { UpdateNotificationCount(); }

    // Entries of either list may be empty references, which the update skips.
    std::vector<Ref<SceneNode>> notificationBubbles;
    std::vector<Ref<Text>> notificationCountTexts;
};
