/*
 * Draws the inbox popup from the list that InBoxManager holds. ListMessages rebuilds the rows
 * whenever the popup is enabled or the manager reports a change, and ShowMessage marks a message
 * read and hands it to the drawer. The rows are a snapshot, so anything that changes the manager's
 * list has to call ListMessages to be seen.
 */
#include "game/online/inbox/in_box_ui.h"

#include "engine/render/picture.h"
#include "game/core/extensions.h"
#include "game/online/inbox/in_box_details.h"
#include "game/online/inbox/in_box_manager.h"
#include "game/online/inbox/inbox_button_and_notification_manager.h"
#include "game/online/inbox/message_item.h"
#include "game/ui/framework/popup_manager.h"

DEFINE_TYPE(InBoxUI) {
    FIELD(messageItemTemplate).Required();
    FIELD(contentRect).Required();
    FIELD(detailsPanel).Required();
    FIELD(noNewMessagesTextObject).Required();
    FIELD(typeOfImage);
    FIELD(ImageOfType);
    OPERATION(CloseUI);
}

void InBoxUI::OnDisable() {
    // Messages may have been read, claimed or deleted while the popup was open, so the count is
    // refreshed on closing.
    if (InboxButtonAndNotificationManager::InstanceExists())
        InboxButtonAndNotificationManager::Instance()->UpdateNotificationCount();
}

void InBoxUI::ListMessages() {
    ClearAllMessageItems();
    const Ref<InBoxManager> manager = InBoxManager::Instance();
    // Before the first load starts, the old rows are gone but the empty notice keeps its state.
    if (!manager->IsReady) return;
    for (const Inbox::Message& message : manager->Messages) {
        const Ref<MessageItem> row = Instantiate(messageItemTemplate, contentRect)->Get<MessageItem>();
        row->InitializeMessageItem(message);
        messageItems.push_back(row);
    }
    noNewMessagesTextObject->SetActive(manager->Messages.empty());
}

void InBoxUI::ClearAllMessageItems() {
    Utilities::Extensions::DestroyAllChildren(contentRect);
    messageItems.clear();
}

void InBoxUI::ShowMessage(const Inbox::Message& message) {
    UnSelectAllMessageItems();
    const Ref<InBoxManager> manager = InBoxManager::Instance();
    manager->ReadMessage(message);
    // A row keeps the message as it was listed; the manager's copy knows of a claim made since.
    const Inbox::Message* current = manager->Current(message.id);
    Inbox::Message shown = current ? *current : message;
    // Needed for a message the manager no longer lists, whose copy ReadMessage could not mark.
    shown.isRead = true;
    detailsPanel->UpdateDetails(shown);
}

void InBoxUI::UpdateDrawer(const Inbox::Message& message) { detailsPanel->UpdateDetails(message); }

void InBoxUI::UnSelectAllMessageItems() {
    for (const Ref<MessageItem>& row : messageItems) {
        if (row) row->UnSelectMessage();
    }
}

std::shared_ptr<Picture> InBoxUI::GetImageOfMessageType(MessageType type) const {
    // The two lists are matched by position. With four types and three images, the fourth type has
    // index 3 and gets null.
    const int32_t index = Utilities::Extensions::IndexOf(typeOfImage, type);
    return index >= 0 && index < static_cast<int32_t>(ImageOfType.size()) ? ImageOfType.at(index) : nullptr;
}

void InBoxUI::CloseUI() { UI::MainScreen::Popups::PopupManager::Instance()->ClosePopup(); }
