#pragma once

#include "engine/scene/node_template.h"
#include "game/core/singleton.h"
#include "game/online/inbox/message.h"

class Picture;
class InBoxDetails;
class MessageItem;

/// The inbox popup: the list of messages and the drawer of the chosen one.
class InBoxUI : public AutoCleanupSingleton<InBoxUI> {
    DECLARE_TYPE(InBoxUI, AutoCleanupSingleton<InBoxUI>);

public:
    void ListMessages();
    void ShowMessage(const Inbox::Message& message);
    /// Opens the drawer without marking the message read.
    void UpdateDrawer(const Inbox::Message& message);
    void UnSelectAllMessageItems();
    void ClearAllMessageItems();
    std::shared_ptr<Picture> GetImageOfMessageType(MessageType type) const;
    void CloseUI();

private:
    void OnEnable() override { SetInstance(this), ListMessages(); }
    void OnDisable() override;

    Template messageItemTemplate;
    Ref<SceneNode> contentRect;
    Ref<InBoxDetails> detailsPanel;
    Ref<SceneNode> noNewMessagesTextObject;
    std::vector<MessageType> typeOfImage;
    std::vector<std::shared_ptr<Picture>> ImageOfType;
    std::vector<Ref<MessageItem>> messageItems;
};
