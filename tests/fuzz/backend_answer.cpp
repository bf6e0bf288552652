/*
 * Feeds the input as the body of an HTTP answer to the reader of backend envelopes, once for each
 * listed output type. An answer that reads without an error is written as JSON and parsed again.
 */
#include "engine/data/json.h"
#include "fuzz/fuzz_target.h"
#include "game/online/http/backend_json.h"
#include "game/online/http/http_service.h"
#include "game/online/services/auth_service.h"
#include "game/online/services/event_service.h"
#include "game/online/services/in_game_analyze_service.h"
#include "game/online/services/loot_box_service.h"
#include "game/online/services/notification_service.h"
#include "game/online/services/service_info_service.h"

namespace {

/// Any body gives a record that can be written again, or an error envelope.
template <class... Outputs>
void ReadAsEach(const platform::HttpAnswer& answer) {
    // The envelope comes by value, so each output type starts from an empty one, and the fold
    // below runs the types in order on the same answer.
    const auto read = [&answer](auto envelope) {
        if (!VeltoHttpService::HttpService::ReadAnswer(answer, PlaceOf(envelope)))
            ReadJson(WriteJson(BackendJson::From(envelope)));
    };
    (read(VeltoHttpService::HttpResultDto<Outputs>()), ...);
}

}  // namespace

FUZZ_TARGET(backend_answer) {
    ReadAsEach<ServiceInfoDto, GetCurrentLoginInformationsOutput, std::optional<EventDto>, std::vector<LeaderBoardDto>,
               PagedResultDto<NotificationDto>, PagedResultDto<LootBoxDto>, InGameAnalyzeDto, std::string>(
        {200, std::string(input)});
    // The same bytes under a failure status.
    ReadAsEach<std::string>({500, std::string(input)});
}
