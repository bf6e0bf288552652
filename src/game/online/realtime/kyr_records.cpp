/*
 * Registers the record fields for serialization and turns records into JSON text by way of
 * BackendJson.
 */
#include "game/online/realtime/kyr_records.h"

#include "engine/base/text.h"
#include "engine/data/json.h"
#include "game/online/http/backend_json.h"

namespace KyrEvent {

DEFINE_TYPE(KyrEventDisconnectDto) {
    FIELD(IsWillTryAgain);
    FIELD(TryingCount);
    FIELD(Messsage);
    FIELD(ErrorMessage);
}

// The type tag tells text that merely looks like a number from a value that was given as a number.
LogEventParemeterDto::LogEventParemeterDto(std::string name, std::string value)
    : ParamaterName(std::move(name)), ParameterValue(std::move(value)), ParameterType("string") {}

LogEventParemeterDto::LogEventParemeterDto(std::string name, float value)
    : ParamaterName(std::move(name)), ParameterValue(FormatNumber(value)), ParameterType("float") {}

// Has the same three parts as LogEventParemeterDto, which is not registered here and so has to be
// copied into this record before it is written.
DEFINE_TYPE(LogEventListDto) {
    FIELD(Name);
    FIELD(Value);
    FIELD(Type);
}

DEFINE_TYPE(LogEventSendDto) {
    FIELD(Name);
    FIELD(Parameter);
}

DEFINE_TYPE(StartGameEventDto) { FIELD(SceneName); }

DEFINE_TYPE(SceneEventDto) { FIELD(SceneName); }

DEFINE_TYPE(EndGameEventDto) {
    FIELD(SceneName);
    FIELD(RemainingTime);
    FIELD(SoldierKill);
    FIELD(TankKill);
    FIELD(HeadShot);
    FIELD(AmmoLeft);
    FIELD(BoosterUsed);
    FIELD(BombUsed);
}

template <class T>
std::string ToJson(const T& record) {
    return WriteJson(BackendJson::From(record));
}

// The template's body is visible in this source alone, so a further record type needs its own line
// here or its callers will not link.
template std::string ToJson(const LogEventSendDto&);
template std::string ToJson(const StartGameEventDto&);
template std::string ToJson(const EndGameEventDto&);

}  // namespace KyrEvent
