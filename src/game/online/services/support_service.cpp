/*
 * Sends the support ticket requests to MainHost: two Post calls that change a ticket and two Get
 * calls that read.
 */
#include "game/online/services/support_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::Support::Dto {

DEFINE_TYPE(SupportCreateInput) {
    FIELD(title);
    FIELD(description);
}

DEFINE_TYPE(CloseSupportInput) { FIELD(id); }

DEFINE_TYPE(SupportDto) {
    FIELD(title);
    FIELD(description);
    FIELD(supportNote);
    // This flag and the next have three states: absent, false and true. Testing the optional
    // itself only tells whether a value came, so a ticket with isClosed set to false would still
    // pass such a test.
    FIELD(isCompleted);
    FIELD(isClosed);
}

DEFINE_TYPE(GetAllSupportSubjectsOutput) { FIELD(subjects); }

// The fields of the base, PagedFilterRequestDto, are not repeated here.
DEFINE_TYPE(PagedSupportInput) {
    FIELD(keyword);
    FIELD(isActive);
}

}  // namespace VeltoHttpService::Velto::Support::Dto

namespace VeltoHttpService::Velto::Support {

DEFINE_TYPE(SupportService) {}

void SupportService::Create(const SupportCreateInput& input, Owner owner, OnResult<SupportDto> result, OnError err) {
    constexpr Route route{Method::Post, MainHost, "api/services/app/SupportClient/Create"};
    route.Call(*this, input, owner, result, err);
}

// Needs only the ticket's id and answers with the ticket record, as Create does.
void SupportService::Close(const CloseSupportInput& input, Owner owner, OnResult<SupportDto> result, OnError err) {
    constexpr Route route{Method::Post, MainHost, "api/services/app/SupportClient/CloseSupport"};
    route.Call(*this, input, owner, result, err);
}

// Takes no input; the list comes wrapped in a record, not as a bare vector.
void SupportService::GetAllSupportSubjects(Owner owner, OnResult<GetAllSupportSubjectsOutput> result, OnError err) {
    constexpr Route route{Method::Get, MainHost, "api/services/app/SupportClient/GetSupportSubjects"};
    route.Call(*this, owner, result, err);
}

void SupportService::GetAll(const PagedSupportInput& input, Owner owner, OnResult<PagedResultDto<SupportDto>> result,
                            OnError err) {
    constexpr Route route{Method::Get, MainHost, "api/services/app/SupportClient/GetAll"};
    route.Call(*this, input, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::Support
