/*
 * Shows one message as a row and handles the click on it. InitializeMessageItem must come first,
 * since OnClickMessage passes on the message stored there. A click opens the message through
 * InBoxUI, then marks the row as selected and read.
 */
#include "game/online/inbox/message_item.h"

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/online/inbox/in_box_ui.h"

DEFINE_TYPE(MessageItem) {
    FIELD(title).Required();
    FIELD(subTitle).Required();
    FIELD(messageIcon).Required();
    FIELD(backgroundImage).Required();
    FIELD(selectedIndicatorTransform).Required();
    FIELD(readColor);
    FIELD(isRead).RunTime();
    OPERATION(OnClickMessage);
}

void MessageItem::InitializeMessageItem(const Inbox::Message& shown) {
    // The row keeps its own copy, so marking it read on a click does not change the caller's
    // message.
    message = shown;
    title->text = message.title;
    subTitle->text = message.subTitle;
    messageIcon->picture = InBoxUI::Instance()->GetImageOfMessageType(message.type);
    UnSelectMessage();
    if (message.isRead) ReadMessage();
}

void MessageItem::OnClickMessage() {
    // Runs before isRead is set, so InBoxUI is handed the message with the read state it had
    // before this click.
    InBoxUI::Instance()->ShowMessage(message);
    message.isRead = true;
    SelectMessage();
    ReadMessage();
}

// Affects this row only; the mark on a previously selected row has to be removed through its own
// UnSelectMessage.
void MessageItem::SelectMessage() { selectedIndicatorTransform->SetActive(true); }

void MessageItem::UnSelectMessage() { selectedIndicatorTransform->SetActive(false); }

void MessageItem::ReadMessage() {
    isRead = true;
    backgroundImage->SetColor(readColor);
}
