#pragma once

#include "game/online/http/cleanup_singleton.h"

namespace VeltoHttpService::Velto::AddAnalyze::Dto {

/// One offer of an ad, and the sessions that it fell in.
struct AdAnalyzeCreateInput {
    DECLARE_RECORD(AdAnalyzeCreateInput);

    std::optional<std::string> adId;
    std::string type;
    std::string userSessionNumber;
    std::string menuSessionNumber;
    bool isWatch = false;
};

/// The id under which the record was kept.
struct AdAnalyzeDto {
    DECLARE_RECORD(AdAnalyzeDto);

    std::string id;
};

}  // namespace VeltoHttpService::Velto::AddAnalyze::Dto

using namespace VeltoHttpService::Velto::AddAnalyze::Dto;

namespace VeltoHttpService::Velto::AddAnalyze {

/// Uploads whether the player watched an ad that was offered.
class AddAnalyzeService : public CleanupSingleton<AddAnalyzeService> {
    DECLARE_TYPE(AddAnalyzeService, ServiceLoggedBehaviour);

public:
    void Create(const AdAnalyzeCreateInput& input, Owner owner = WholeRun(), OnResult<AdAnalyzeDto> result = {},
                OnError err = {});
};

}  // namespace VeltoHttpService::Velto::AddAnalyze

using VeltoHttpService::Velto::AddAnalyze::AddAnalyzeService;
