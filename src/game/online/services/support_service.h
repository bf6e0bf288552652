#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::Support::Dto {

/// A new ticket; it has no title when no subject was picked.
struct SupportCreateInput {
    DECLARE_RECORD(SupportCreateInput);

    std::optional<std::string> title;
    std::string description;
};

/// Which ticket to close.
struct CloseSupportInput {
    DECLARE_RECORD(CloseSupportInput);

    std::string id;
};

/// A ticket as the backend keeps it.
struct SupportDto {
    DECLARE_RECORD(SupportDto);

    std::string title;
    std::string description;
    std::string supportNote;
    std::optional<bool> isCompleted;
    std::optional<bool> isClosed;
};

/// The subjects that the player may pick from.
struct GetAllSupportSubjectsOutput {
    DECLARE_RECORD(GetAllSupportSubjectsOutput);

    std::vector<std::string> subjects;
};

/// Which tickets to list.
struct PagedSupportInput : PagedFilterRequestDto {
    DECLARE_RECORD(PagedSupportInput, PagedFilterRequestDto);

    std::optional<std::string> keyword;
    std::optional<bool> isActive;
};

}  // namespace VeltoHttpService::Velto::Support::Dto

using namespace VeltoHttpService::Velto::Support::Dto;

namespace VeltoHttpService::Velto::Support {

/// Sends and lists the player's support tickets.
class SupportService : public CleanupSingleton<SupportService> {
    DECLARE_TYPE(SupportService, ServiceLoggedBehaviour);

public:
    void Create(const SupportCreateInput& input, Owner owner = WholeRun(), OnResult<SupportDto> result = {},
                OnError err = {});
    void Close(const CloseSupportInput& input, Owner owner = WholeRun(), OnResult<SupportDto> result = {},
               OnError err = {});
    void GetAllSupportSubjects(Owner owner = WholeRun(), OnResult<GetAllSupportSubjectsOutput> result = {},
                               OnError err = {});
    void GetAll(const PagedSupportInput& input, Owner owner = WholeRun(),
                OnResult<PagedResultDto<SupportDto>> result = {}, OnError err = {});
};

}  // namespace VeltoHttpService::Velto::Support

using VeltoHttpService::Velto::Support::SupportService;
