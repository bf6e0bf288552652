/*
 * Answers a share request with the simulated outcome, and touches the clipboard only when that
 * outcome is a success.
 */
#include "platform/services/share_sheet.h"

#include "engine/scene/clock.h"
#include "platform/services/desktop.h"
#include "platform/surroundings.h"

void platform::ShareSheet::Open(Share share, Owner owner, std::function<void(Result, const std::string&)> done) {
    CallNextFrame(owner, [share = std::move(share), done] {
        const Outcome outcome = OutcomeOf(StandIn::ShareSheet);
        // A cancel becomes NotShared and a failure becomes Unknown, both with an empty target.
        if (outcome != Outcome::Succeed)
            return done(outcome == Outcome::Cancel ? Result::NotShared : Result::Unknown, "");
        Desktop::SetClipboard(share.text + " " + share.link);
        done(Result::Shared, std::string(ClipboardTarget));
    });
}
