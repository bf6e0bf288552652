/*
 * Lists the fields of the inbox records and sends the two inbox requests to NotificationHost; the
 * methods return nothing, so the outcome reaches the caller through result or err.
 */
#include "game/online/services/notification_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::NotificationService::Dto {

DEFINE_TYPE(NotificationDto) {
    FIELD(Id);
    // A new record holds Tech here, the first enumerator, until another type is set.
    FIELD(MessageType);
    FIELD(Title);
    FIELD(Description);
    FIELD(ImageUrl);
    FIELD(IsRead);
    FIELD(IsClaimed);
    FIELD(SubTitle);
    FIELD(From);
    FIELD(Reward);
    FIELD(CreationTime);
}

// Lists the filter's own fields only; those of its base, PagedFilterRequestDto, are not repeated.
DEFINE_TYPE(PagedNotificationInput) {
    FIELD(keyword);
    FIELD(isActive);
}

DEFINE_TYPE(UpdateNotificationStatusInput) {
    FIELD(id);
    FIELD(isRead);
    FIELD(isClaimed);
    FIELD(isDelete);
}

DEFINE_TYPE(UpdateNotificationStatusOutput) {
    FIELD(isRead);
    FIELD(isClaimed);
    FIELD(isDelete);
}

}  // namespace VeltoHttpService::Velto::NotificationService::Dto

namespace VeltoHttpService::Velto::NotificationService {

DEFINE_TYPE(NotificationService) {}

void NotificationService::GetAll(const PagedNotificationInput& input, Owner owner,
                                 OnResult<PagedResultDto<NotificationDto>> result, OnError err) {
    constexpr Route route{Method::Get, NotificationHost, "api/services/app/NotificationClient/GetAll"};
    route.Call(*this, input, owner, result, err);
}

// The reply carries the flags but no message id, so a caller with several changes under way must
// keep the id itself, for example in its result callback.
void NotificationService::UpdateNotificationStatus(const UpdateNotificationStatusInput& input, Owner owner,
                                                   OnResult<UpdateNotificationStatusOutput> result, OnError err) {
    constexpr Route route{Method::Post, NotificationHost,
                          "api/services/app/NotificationClient/UpdateNotificationStatus"};
    route.Call(*this, input, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::NotificationService
