/*
 * Holds an event's handlers and calls them in the order in which they subscribed. Unsubscribing
 * only empties a handler's owner; Add and Dispatch remove the empty entries later. A raise under
 * way shares those entries, so it notices the change.
 */
#include "engine/scene/event.h"

#include "engine/scene/fault.h"

struct EventBase::Handler {
    /// Emptied on unsubscribing, which is how a raise under way learns of it.
    Owner owner;
    CallKey key;
    // Takes the address of the argument tuple on the raising Event's stack, valid only during that
    // raise.
    std::function<void(void*)> call;
};

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) {}
EventBase::~EventBase() = default;

void EventBase::Add(Owner owner, CallKey key, std::function<void(void*)> call) {
    // Sweeping only when the list is full keeps subscribing cheap, and may free room without
    // growing.
    if (handlers.size() == handlers.capacity())
        std::erase_if(handlers, [](const auto& handler) { return !handler->owner; });
    handlers.push_back(std::make_shared<Handler>(Handler{owner, key, std::move(call)}));
}

void EventBase::Dispatch(void* arguments) {
    std::erase_if(handlers, [](const auto& handler) { return !handler->owner; });
    // A handler may change the list, or end the event itself.
    const auto listed = handlers;
    for (const auto& handler : listed) {
        if (handler->owner) Guarded(handler->owner, "a handler", [&] { handler->call(arguments); });
    }
}

void EventBase::Unsubscribe(Owner owner) {
    for (const auto& handler : handlers) {
        if (handler->owner == owner) handler->owner = nullptr;
    }
}

void EventBase::Unsubscribe(Owner owner, CallKey key) {
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(),
                                   [&](const auto& handler) { return handler->owner == owner && handler->key == key; });
    if (last != handlers.rend()) (*last)->owner = nullptr;
}

void EventBase::UnsubscribeAll() {
    for (const auto& handler : handlers) handler->owner = nullptr;
}

bool EventBase::IsSubscribed(Owner owner, CallKey key) const {
    return std::ranges::any_of(handlers,
                               [&](const auto& handler) { return handler->owner == owner && handler->key == key; });
}

bool EventBase::HasHandlers() const {
    // The list may still hold emptied entries, so its size would not answer this.
    return std::ranges::any_of(handlers, [](const auto& handler) { return handler->owner != nullptr; });
}
