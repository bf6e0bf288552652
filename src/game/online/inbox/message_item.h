/*
 * Declares the list row, which holds a copy of its message next to the UI parts that show it.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/online/inbox/message.h"

class Image;
class Text;

/// One row of the inbox's list.
class MessageItem : public Component {
    DECLARE_TYPE(MessageItem, Component);

public:
    void InitializeMessageItem(const Inbox::Message& message);
    void OnClickMessage();
    void SelectMessage();
    void UnSelectMessage();
    /// Draws the row as read.
    void ReadMessage();

    // The reference points into the row, so its content changes with the next
    // InitializeMessageItem.
    const Inbox::Message& Message() const { return message; }
    // Set by ReadMessage together with the colour; the message's own flag is separate.
    bool isRead = false;

private:
    Ref<Text> title;
    Ref<Text> subTitle;
    Ref<Image> messageIcon;
    Ref<Image> backgroundImage;
    Ref<SceneNode> selectedIndicatorTransform;
    Color readColor;
    Inbox::Message message;
};
