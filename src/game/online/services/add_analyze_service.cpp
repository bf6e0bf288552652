/*
 * Posts one ad-analysis record to the backend and registers the fields of its input and its
 * answer.
 */
#include "game/online/services/add_analyze_service.h"

#include "game/online/http/route.h"

namespace VeltoHttpService::Velto::AddAnalyze::Dto {

DEFINE_TYPE(AdAnalyzeCreateInput) {
    FIELD(adId);
    FIELD(type);
    FIELD(userSessionNumber);
    FIELD(menuSessionNumber);
    FIELD(isWatch);
}

DEFINE_TYPE(AdAnalyzeDto) { FIELD(id); }

}  // namespace VeltoHttpService::Velto::AddAnalyze::Dto

namespace VeltoHttpService::Velto::AddAnalyze {

DEFINE_TYPE(AddAnalyzeService) {}

void AddAnalyzeService::Create(const AdAnalyzeCreateInput& input, Owner owner, OnResult<AdAnalyzeDto> result,
                               OnError err) {
    // The route is fixed at compile time. Create returns nothing, so the caller learns the outcome
    // through result or err.
    constexpr Route route{Method::Post, DataHost, "api/services/app/AdAnalyzeClient/Create"};
    route.Call(*this, input, owner, result, err);
}

}  // namespace VeltoHttpService::Velto::AddAnalyze
