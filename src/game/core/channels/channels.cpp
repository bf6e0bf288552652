/*
 * Defines the channel and listener types that the header declares, one macro line for each pair.
 * At run time a raised channel calls its registered listeners, and each of them passes the payload
 * on to its eventResponse.
 */
#include "game/core/channels/channels.h"

// Opens Events and Listeners relative to where it is used, so it has to be expanded inside
// GameEvents. Both listed fields are inherited from the listener template, yet each concrete
// listener lists them for itself.
#define DEFINE_CHANNEL(Channel, ChannelListener) \
    namespace Events {                           \
    DEFINE_TYPE(Channel) {}                      \
    }                                            \
    namespace Listeners {                        \
    DEFINE_TYPE(ChannelListener) {               \
        FIELD(gameEvent);                        \
        FIELD(eventResponse);                    \
    }                                            \
    }

namespace GameEvents {

// A new channel needs a line here and one in the header, with the same two names.
DEFINE_CHANNEL(AmmoSpentEvent, AmmoSpentListener)
DEFINE_CHANNEL(EarnVirtualCurrencyEvent, EarnVirtualCurrencyListener)
DEFINE_CHANNEL(EnemyKillEvent, EnemyKillListener)
DEFINE_CHANNEL(EnergyEvent, EnergyListener)
DEFINE_CHANNEL(InMissionEvent, InMissionListener)
DEFINE_CHANNEL(LevelUpEvent, LevelUpListener)
DEFINE_CHANNEL(NetworkChangeEvent, NetworkChangeListener)
DEFINE_CHANNEL(NotificationEvent, NotificationEventListener)
DEFINE_CHANNEL(ObjectiveCollectionEvent, ObjectiveCollectionListener)
DEFINE_CHANNEL(PlayerAccuracyEvent, PlayerAccuracyListener)
DEFINE_CHANNEL(PostScoreEvent, PostScoreEventListener)
DEFINE_CHANNEL(PowerUpSpentEvent, PowerUpSpentListener)
DEFINE_CHANNEL(PowerUpUseEvent, PowerUpUseEventListener)
DEFINE_CHANNEL(ScreenViewEvent, ScreenViewListener)
DEFINE_CHANNEL(SelectContentEvent, SelectContentEventListener)
DEFINE_CHANNEL(SpendVirtualCurrencyEvent, SpendVirtualCurrencyEventListener)
DEFINE_CHANNEL(StartMissionEvent, StartMissionListener)
DEFINE_CHANNEL(UnlockAchivementEvent, UnlockAchivementListener)
DEFINE_CHANNEL(XpEarnedEvent, XpEarnedListener)
DEFINE_CHANNEL(VoidEvent, VoidListener)
DEFINE_CHANNEL(IntEvent, IntListener)
DEFINE_CHANNEL(StringEvent, StringListener)

}  // namespace GameEvents
