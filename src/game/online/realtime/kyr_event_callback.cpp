/*
 * Fans each report of the link out to a set of listeners. The lock is held only while the set is
 * changed or copied, not while a listener runs, so a listener may add or remove targets during a
 * report without a deadlock.
 */
#include "game/online/realtime/kyr_event_callback.h"

namespace KyrEvent::Callbacks {

void KyrEventCallback::AddCallbackTarget(std::shared_ptr<IKyrEventCallback> target) {
    const std::scoped_lock lock(changing);
    if (target) targets.insert(std::move(target));
}

void KyrEventCallback::RemoveCallbackTarget(const std::shared_ptr<IKyrEventCallback>& target) {
    const std::scoped_lock lock(changing);
    targets.erase(target);
}

// The copy shares ownership, so a listener removed during a report stays alive and still hears
// that report.
std::set<std::shared_ptr<IKyrEventCallback>> KyrEventCallback::Targets() const {
    const std::scoped_lock lock(changing);
    return targets;
}

void KyrEventCallback::OnConnect() {
    for (const auto& target : Targets()) target->OnConnect();
}

void KyrEventCallback::OnDisconnect(const KyrEventDisconnectDto& connectionError) {
    for (const auto& target : Targets()) target->OnDisconnect(connectionError);
}

void KyrEventCallback::OnAuthError() {
    for (const auto& target : Targets()) target->OnAuthError();
}

}  // namespace KyrEvent::Callbacks
