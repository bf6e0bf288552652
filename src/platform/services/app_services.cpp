/*
 * Answers start-up requests with outcomes taken from the surroundings, through callbacks queued
 * for the next frame. The outcome is looked up when the callback runs, not when the request is
 * made. Remote configuration keeps its values and the record of its last fetch per run:
 * SetDefaults supplies what Get reads, while Fetch changes only the record.
 */
#include "platform/services/app_services.h"

#include "engine/base/digest.h"
#include "engine/scene/application.h"
#include "engine/scene/clock.h"
#include "platform/services/device.h"

namespace platform {
namespace {

// Added to the time of a cancelled fetch: one that ends at 12:00 gives 12:30 as throttledUntil.
constexpr double ThrottleMinutes = 30;

PerRun<std::map<std::string, std::string>> remoteValues;
PerRun<RemoteConfiguration::FetchInfo> lastFetch;

}  // namespace

void Dependencies::Check(Owner owner, std::function<void(Status)> done) {
    CallNextFrame(owner, [done] {
        const Outcome outcome = OutcomeOf(StandIn::Dependencies);
        done(outcome == Outcome::Succeed  ? Status::Available
             : outcome == Outcome::Cancel ? Status::UnavailableDisabled
                                          : Status::UnavailableOther);
    });
}

void AdvertisingId::Request(Owner owner, std::function<void(const std::string&)> done) {
    CallNextFrame(owner, [done] {
        if (OutcomeOf(StandIn::AdvertisingId) != Outcome::Succeed) return done("");
        // The digest of an unchanged device id is the same each time, so repeated requests agree.
        done(Application::Options().staff ? std::string(OfStaff)
                                          : GuidFromHex(Sha256Hex("advertising " + Device::UniqueId())));
    });
}

void RemoteConfiguration::SetDefaults(std::map<std::string, std::string> defaults, Owner owner,
                                      std::function<void()> done) {
    // The whole map is replaced at once: Get sees the new values before done runs, and keys left
    // out here are gone.
    remoteValues = std::move(defaults);
    CallNextFrame(owner, std::move(done));
}

void RemoteConfiguration::Fetch(Owner owner, std::function<void(Outcome)> done) {
    lastFetch->status = FetchStatus::Pending;
    CallNextFrame(owner, [done] {
        const Outcome outcome = OutcomeOf(StandIn::RemoteConfiguration);
        const DateTime now = DateTime::UtcNow();
        if (outcome == Outcome::Succeed)
            lastFetch = {FetchStatus::Success, FailureReason::None, now};
        else if (outcome == Outcome::Fail)
            lastFetch = {FetchStatus::Failure, FailureReason::Error, now};
        else
            lastFetch = {FetchStatus::Failure, FailureReason::Throttled, now,
                         now + TimeSpan::FromMinutes(ThrottleMinutes)};
        done(outcome);
    });
}

const RemoteConfiguration::FetchInfo& RemoteConfiguration::LastFetch() { return *lastFetch; }

// Pending is no success, so a new Fetch makes this false until its callback has run.
bool RemoteConfiguration::Activate() { return lastFetch->status == FetchStatus::Success; }

std::string RemoteConfiguration::Get(const std::string& key) {
    return remoteValues->contains(key) ? remoteValues->at(key) : "";
}

}  // namespace platform
