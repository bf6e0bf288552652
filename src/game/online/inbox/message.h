#pragma once

#include "engine/data/type.h"
#include "game/online/services/notification_service.h"

namespace Inbox {

/// One message of the inbox as the game shows and keeps it.
struct Message {
    DECLARE_RECORD(Message);

    Message() = default;
    explicit Message(const NotificationDto& dto);

    std::string id;
    MessageType type = MessageType::Tech;
    std::string title;
    std::string subTitle;
    std::string imageUrl;
    std::string description;
    std::string date;
    std::string from;
    /// Its reward codes; a message without rewards has none.
    std::vector<std::string> reward;
    bool isRead = false;
    bool isClaimed = false;
};

}  // namespace Inbox
