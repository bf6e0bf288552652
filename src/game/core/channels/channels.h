#pragma once

#include "game/core/channels/base_game_event.h"
#include "game/core/channels/event_models.h"

/// Declares a payload's channel, its response and its listener.
#define DECLARE_CHANNEL(Channel, Payload, ChannelListener, Response)                                      \
    namespace Events {                                                                                    \
    class Channel : public BaseGameEvent<Payload> {                                                       \
        DECLARE_TYPE(Channel, Asset);                                                                     \
    };                                                                                                    \
    }                                                                                                     \
    namespace Responses {                                                                                 \
    using Response = Binding<Payload>;                                                                    \
    }                                                                                                     \
    namespace Listeners {                                                                                 \
    class ChannelListener : public BaseGameEventListener<Payload, Events::Channel, Responses::Response> { \
        DECLARE_TYPE(ChannelListener, Component);                                                         \
    };                                                                                                    \
    }

namespace GameEvents {

// clang-format off
DECLARE_CHANNEL(AmmoSpentEvent, EventModels::AmmoSpentEventModel, AmmoSpentListener, AmmoSpentResponse)
DECLARE_CHANNEL(EarnVirtualCurrencyEvent, EventModels::EarnVirtualCurrencyEventModel, EarnVirtualCurrencyListener, EarnVirtualCurrencyResponse)
DECLARE_CHANNEL(EnemyKillEvent, EventModels::EnemyKillEventModel, EnemyKillListener, EnemyKillResponse)
DECLARE_CHANNEL(EnergyEvent, EventModels::EnergyEventModel, EnergyListener, EnergyResponse)
DECLARE_CHANNEL(InMissionEvent, EventModels::InMissionEventModel, InMissionListener, InMissionResponse)
DECLARE_CHANNEL(LevelUpEvent, EventModels::LevelUpEventModel, LevelUpListener, LevelUpResponse)
DECLARE_CHANNEL(NetworkChangeEvent, EventModels::NetworkChangeEventModel, NetworkChangeListener, NetworkChangeResponse)
DECLARE_CHANNEL(NotificationEvent, EventModels::NotificationEventModel, NotificationEventListener, NotificationResponse)
DECLARE_CHANNEL(ObjectiveCollectionEvent, EventModels::ObjectiveCollectionEventModel, ObjectiveCollectionListener, ObjectiveCollectionResponse)
DECLARE_CHANNEL(PlayerAccuracyEvent, EventModels::PlayerAccuracyEventModel, PlayerAccuracyListener, PlayerAccuracyResponse)
DECLARE_CHANNEL(PostScoreEvent, EventModels::PostScoreEventModel, PostScoreEventListener, PostScoreResponse)
DECLARE_CHANNEL(PowerUpSpentEvent, EventModels::PowerUpSpentEventModel, PowerUpSpentListener, PowerUpSpentResponse)
DECLARE_CHANNEL(PowerUpUseEvent, EventModels::PowerUpUseEventModel, PowerUpUseEventListener, PowerUpUseResponse)
DECLARE_CHANNEL(ScreenViewEvent, EventModels::ScreenViewEventModel, ScreenViewListener, ScreenViewResponse)
DECLARE_CHANNEL(SelectContentEvent, EventModels::SelectContentEventModel, SelectContentEventListener, SelectContentResponse)
DECLARE_CHANNEL(SpendVirtualCurrencyEvent, EventModels::SpendVirtualCurrencyEventModel, SpendVirtualCurrencyEventListener, SpendVirtualCurrencyResponse)
DECLARE_CHANNEL(StartMissionEvent, EventModels::StartMissionEventModal, StartMissionListener, StartMissionResponse)
DECLARE_CHANNEL(UnlockAchivementEvent, EventModels::UnlockAchivementModel, UnlockAchivementListener, UnlockAchivementResponse)
DECLARE_CHANNEL(XpEarnedEvent, EventModels::XpEarnedEventModel, XpEarnedListener, XpEarnedResponse)
DECLARE_CHANNEL(VoidEvent, Void, VoidListener, VoidResponse)
DECLARE_CHANNEL(IntEvent, int32_t, IntListener, IntResponse)
DECLARE_CHANNEL(StringEvent, std::string, StringListener, StringResponse)
// clang-format on

}  // namespace GameEvents

#undef DECLARE_CHANNEL
