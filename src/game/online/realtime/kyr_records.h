#pragma once

#include "engine/data/type.h"

namespace KyrEvent {

/// Why the link went down, and whether another attempt may follow.
struct KyrEventDisconnectDto {
    DECLARE_RECORD(KyrEventDisconnectDto);

    bool IsWillTryAgain = false;
    int32_t TryingCount = 0;
    std::string Messsage;
    std::string ErrorMessage;
};

/// One parameter of a log event, as text with the name of its type.
class LogEventParemeterDto {
public:
    LogEventParemeterDto(std::string name, std::string value);
    LogEventParemeterDto(std::string name, const char* value)
        : LogEventParemeterDto(std::move(name), std::string(value)) {}
    /// The value in general number format.
    LogEventParemeterDto(std::string name, float value);

    const std::string& Key() const { return ParamaterName; }
    const std::string& Value() const { return ParameterValue; }
    const std::string& Type() const { return ParameterType; }

private:
    std::string ParamaterName, ParameterValue, ParameterType;
};

/// One parameter as the log-event payload writes it.
struct LogEventListDto {
    DECLARE_RECORD(LogEventListDto);

    std::string Name;
    std::string Value;
    std::string Type;
};

/// The payload of a log event.
struct LogEventSendDto {
    DECLARE_RECORD(LogEventSendDto);

    std::string Name;
    std::vector<LogEventListDto> Parameter;
};

/// The payload of a start-of-game frame.
struct StartGameEventDto {
    DECLARE_RECORD(StartGameEventDto);

    std::string SceneName;
};

/// The payload of a scene frame, which nothing sends.
struct SceneEventDto {
    DECLARE_RECORD(SceneEventDto);

    std::string SceneName;
};

/// The payload of an end-of-game frame.
struct EndGameEventDto {
    DECLARE_RECORD(EndGameEventDto);

    std::string SceneName;
    int32_t RemainingTime = 0;
    int32_t SoldierKill = 0;
    int32_t TankKill = 0;
    int32_t HeadShot = 0;
    int32_t AmmoLeft = 0;
    int32_t BoosterUsed = 0;
    int32_t BombUsed = 0;
};

/// A record's compact JSON, with its members in order.
template <class T>
std::string ToJson(const T& record);

}  // namespace KyrEvent
