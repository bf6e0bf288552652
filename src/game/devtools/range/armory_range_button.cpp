/*
 * Guards the way into the practice range from the armory. Each time the button is enabled it asks
 * for the state of the server connection, and the answer sets whether it can be pressed. The first
 * press goes straight to ArmoryRangeManager; later ones request a rewarded ad, whose callback
 * opens the range, and start a lock that disables the button for a while.
 */
#include "game/devtools/range/armory_range_button.h"

#include "engine/ui/controls/button.h"
#include "game/devtools/range/armory_range_manager.h"
#include "game/economy/ads/ad_manager.h"
#include "game/online/checks/server_connection_manager.h"
#include "game/progression/statistics/statistics_manager.h"
#include "platform/storage/preferences.h"

using Managers::AdManager;
using Managers::StatisticsManager;

namespace {

constexpr std::string_view FirstVisitKey = "FirstArmoryRange";

}  // namespace

DEFINE_TYPE(ArmoryRangeButton) {
    FIELD(armoryRangeNoConnection).Required();
    FIELD(armoryRangeOnCooldownImage).Required();
    OPERATION(GoToRange);
}

void ArmoryRangeButton::OnEnable() {
    // Hiding the armory ends a running lock.
    armoryRangeOnCooldownImage->SetActive(false);
    ServerConnectionManager::CheckServerConnection(
        this, [this] { OnConnection(); }, [this] { OnNoConnection(); });
}

void ArmoryRangeButton::ShowConnection(bool connected) {
    // An answer that arrives during the lock must not free the button early, so both conditions
    // count.
    Get<Button>()->SetInteractable(connected && !lock);
    armoryRangeNoConnection->SetActive(!connected);
}

void ArmoryRangeButton::GoToRange() {
    // Only the presence of the key matters, not its value.
    if (platform::Preferences::Has(FirstVisitKey)) return OpenAd();
    platform::Preferences::SetInt(FirstVisitKey, 1);
    ArmoryRangeManager::Instance()->GotoRange();
}

void ArmoryRangeButton::OpenAd() {
    StatisticsManager::Instance()->ChangeDeltaInteger("AdArmoryRangeRewardWatch", 1);
    AdManager::Instance()->ShowAdWithActionCallback(OwnedBy(this, [this] { RewardArmoryRange(); }),
                                                    AdManager::Play_Armory_Range, AdManager::AdType::Rewarded);
    // The lock starts with the request and does not wait for the ad to end or pay out.
    lock = StartRoutine(LockRangeButton());
}

void ArmoryRangeButton::RewardArmoryRange() {
    StatisticsManager::Instance()->ChangeDeltaInteger("AdArmoryRangeEarnWatch", 1);
    ArmoryRangeManager::Instance()->GotoRange();
}

Routine ArmoryRangeButton::LockRangeButton() {
    Get<Button>()->SetInteractable(false);
    armoryRangeOnCooldownImage->SetActive(true);
    co_await Seconds(shortDelay);
    Get<Button>()->SetInteractable(true);
    armoryRangeOnCooldownImage->SetActive(false);
}
