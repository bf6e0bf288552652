#pragma once

#include "engine/scene/component.h"

namespace GameEvents::Listeners {

/// Whatever hears a channel.
template <class T>
class IGameEventListener {
public:
    virtual void OnEventRaised(const T& item) = 0;

protected:
    virtual ~IGameEventListener() = default;
};

}  // namespace GameEvents::Listeners

namespace GameEvents::Events {

/// A channel: an asset that carries one kind of event to the listeners of every loaded scene.
template <class T>
class BaseGameEvent : public Asset {
public:
    using Payload = T;
    using Listener = Ref<Listeners::IGameEventListener<T>>;

    /// Walks the live list, so a listener that registers meanwhile is called too.
    void Raise(const T& item = {}) {
        for (size_t index = 0; index < _eventListeners.size(); ++index) _eventListeners[index]->OnEventRaised(item);
    }
    void RegisterListener(Listener listener) {
        if (std::ranges::count(_eventListeners, listener) == 0) _eventListeners.push_back(listener);
    }
    void UnregisterListener(Listener listener) { std::erase(_eventListeners, listener); }

private:
    std::vector<Listener> _eventListeners;
};

}  // namespace GameEvents::Events

namespace GameEvents::Listeners {

/// Passes what its channel carries to the operations that content wired, for as long as it is enabled.
template <class T, class TEvent, class TResponse>
class BaseGameEventListener : public Component, public IGameEventListener<T> {
public:
    void OnEventRaised(const T& item) override { eventResponse.Raise(item); }

    std::shared_ptr<TEvent> gameEvent;
    TResponse eventResponse;

private:
    void OnEnable() override {
        if (gameEvent) gameEvent->RegisterListener(this);
    }
    void OnDisable() override {
        if (gameEvent) gameEvent->UnregisterListener(this);
    }
};

}  // namespace GameEvents::Listeners
