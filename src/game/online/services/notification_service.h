#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::NotificationService::Dto {

enum class MessageType { Tech, Reward, Announcement, Energy };

/// One inbox message; `Reward` holds its reward codes, separated by commas.
struct NotificationDto {
    DECLARE_RECORD(NotificationDto);

    std::string Id;
    Dto::MessageType MessageType{};
    std::string Title;
    std::string Description;
    std::string ImageUrl;
    bool IsRead = false;
    bool IsClaimed = false;
    std::string SubTitle;
    std::string From;
    std::optional<std::string> Reward;
    DateTime CreationTime;
};

/// Which messages to list.
struct PagedNotificationInput : PagedFilterRequestDto {
    DECLARE_RECORD(PagedNotificationInput, PagedFilterRequestDto);

    std::optional<std::string> keyword;
    std::optional<bool> isActive;
};

/// A message and the one flag to set on it.
struct UpdateNotificationStatusInput {
    DECLARE_RECORD(UpdateNotificationStatusInput);

    std::string id;
    std::optional<bool> isRead;
    std::optional<bool> isClaimed;
    std::optional<bool> isDelete;
};

/// A message's flags after a change.
struct UpdateNotificationStatusOutput {
    DECLARE_RECORD(UpdateNotificationStatusOutput);

    std::optional<bool> isRead;
    std::optional<bool> isClaimed;
    std::optional<bool> isDelete;
};

}  // namespace VeltoHttpService::Velto::NotificationService::Dto

using namespace VeltoHttpService::Velto::NotificationService::Dto;

namespace VeltoHttpService::Velto::NotificationService {

/// Reads the inbox and changes the status of its messages.
class NotificationService : public CleanupSingleton<NotificationService> {
    DECLARE_TYPE(NotificationService, ServiceLoggedBehaviour);

public:
    void GetAll(const PagedNotificationInput& input, Owner owner = WholeRun(),
                OnResult<PagedResultDto<NotificationDto>> result = {}, OnError err = {});
    void UpdateNotificationStatus(const UpdateNotificationStatusInput& input, Owner owner = WholeRun(),
                                  OnResult<UpdateNotificationStatusOutput> result = {}, OnError err = {});
};

}  // namespace VeltoHttpService::Velto::NotificationService

using VeltoHttpService::Velto::NotificationService::NotificationService;
