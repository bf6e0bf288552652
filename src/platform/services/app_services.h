#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/date_time.h"
#include "engine/data/object.h"
#include "platform/surroundings.h"

// Stand-ins for the small services that an application starts with. Callbacks run in a later frame.
namespace platform {

/// Whether the device has what analytics, crash reports and push messages need.
namespace Dependencies {
enum class Status { Available, UnavailableDisabled, UnavailableOther };
void Check(Owner owner, std::function<void(Status)> done);
}  // namespace Dependencies

/// The id by which advertisers, and the game's staff list, know a device.
namespace AdvertisingId {
/// What a game launched with --staff reports.
inline constexpr std::string_view OfStaff = "5AFF0000-0000-4000-8000-000000000001";
/// Gives the empty text when the device withholds it.
void Request(Owner owner, std::function<void(const std::string& id)> done);
}  // namespace AdvertisingId

/// Settings that an operator could change without a new build; the stand-in fetches none, so the defaults hold.
namespace RemoteConfiguration {
enum class FetchStatus { None, Pending, Success, Failure };
enum class FailureReason { None, Throttled, Error };

/// How the latest fetch went.
struct FetchInfo {
    FetchStatus status = FetchStatus::None;
    FailureReason reason = FailureReason::None;
    DateTime time, throttledUntil;
};

void SetDefaults(std::map<std::string, std::string> defaults, Owner owner, std::function<void()> done);
void Fetch(Owner owner, std::function<void(Outcome)> done);
const FetchInfo& LastFetch();
/// False when there is no successful fetch to take up.
bool Activate();
std::string Get(const std::string& key);
}  // namespace RemoteConfiguration

}  // namespace platform
