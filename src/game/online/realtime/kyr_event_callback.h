#pragma once

#include <memory>
#include <mutex>
#include <set>

#include "game/online/realtime/kyr_records.h"

namespace KyrEvent::Callbacks {

/// Hears how the realtime link fares; called on the link's own thread.
class IKyrEventCallback {
public:
    virtual ~IKyrEventCallback() = default;
    virtual void OnConnect() = 0;
    virtual void OnDisconnect(const KyrEventDisconnectDto& connectionError) = 0;
    virtual void OnAuthError() = 0;
};

/// A set of callback targets.
template <class T>
class BaseCallback {
public:
    virtual ~BaseCallback() = default;
    virtual void AddCallbackTarget(std::shared_ptr<T> target) = 0;
    virtual void RemoveCallbackTarget(const std::shared_ptr<T>& target) = 0;
};

/// Passes each report of the link to every listener; a listener that throws stops the rest, and the caller hears it.
class KyrEventCallback : public BaseCallback<IKyrEventCallback>, public IKyrEventCallback {
public:
    void AddCallbackTarget(std::shared_ptr<IKyrEventCallback> target) override;
    void RemoveCallbackTarget(const std::shared_ptr<IKyrEventCallback>& target) override;

    void OnConnect() override;
    void OnDisconnect(const KyrEventDisconnectDto& connectionError) override;
    void OnAuthError() override;

private:
    /// The game adds listeners while the link's thread reports, so each report walks a copy.
    std::set<std::shared_ptr<IKyrEventCallback>> Targets() const;

    mutable std::mutex changing;
    std::set<std::shared_ptr<IKyrEventCallback>> targets;
};

}  // namespace KyrEvent::Callbacks
