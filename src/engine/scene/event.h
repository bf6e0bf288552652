#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/data/object.h"
#include "engine/scene/call_key.h"

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    /// Removes all of an owner's handlers.
    void Unsubscribe(Owner owner);
    /// Removes the one that is this member function or was given this name; if it stands twice, the later.
    void Unsubscribe(Owner owner, CallKey key);
    void UnsubscribeAll();
    bool IsSubscribed(Owner owner, CallKey key) const;
    bool HasHandlers() const;

protected:
    EventBase();
    /// Handlers stay with the event that they subscribed to: a copy starts with none.
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase();

    void Add(Owner owner, CallKey key, std::function<void(void*)> call);
    void Dispatch(void* arguments);

private:
    struct Handler;
    std::vector<std::shared_ptr<Handler>> handlers;
};

/// A list of handlers, each dropped with its owner. One added during a raise waits for the next; one removed during a
/// raise is not called; one that throws is reported, and the rest still run.
template <class... Args>
class Event : public EventBase {
public:
    /// A handler takes all of the arguments or none.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* owner, Method method) {
        if constexpr (std::is_invocable_v<Method, T*, const Args&...>) {
            Subscribe(
                owner, [owner, method](const Args&... args) { (owner->*method)(args...); }, method);
        } else {
            Subscribe(
                owner, [owner, method] { (owner->*method)(); }, method);
        }
    }

    template <class Handler>
        requires(!std::is_member_function_pointer_v<Handler>)
    void Subscribe(Owner owner, Handler handler, CallKey name = {}) {
        Add(owner, name, [handler = std::move(handler)]([[maybe_unused]] void* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, const Args&...>) {
                std::apply(handler, *static_cast<std::tuple<const Args&...>*>(arguments));
            } else {
                handler();
            }
        });
    }

    void Raise(const Args&... args) {
        std::tuple<const Args&...> arguments(args...);
        Dispatch(&arguments);
    }
};

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto OwnedBy(Owner owner, Callback callback) {
    return [owner, callback = std::move(callback)](auto&&... args) mutable {
        if (owner) callback(std::forward<decltype(args)>(args)...);
    };
}
