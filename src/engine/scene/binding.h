#pragma once

#include "engine/data/shape_of.h"
#include "engine/scene/event.h"

/// The operations that content wired to a Binding, in order.
class Wiring {
public:
    /// Silences the wired operations; handlers added by code still run.
    void SetMuted(bool mute);
    /// The same for one of them.
    void SetMuted(int32_t index, bool mute);
    int32_t WiredCount() const;
    /// As "Type.Operation".
    std::string WiredName(int32_t index) const;

    void Load(const Value& written, ContentReader& reader);
    void Remap(const Remapping& remapping);
    Value Write() const;

protected:
    Wiring();
    Wiring(const Wiring&);
    Wiring& operator=(const Wiring&);
    ~Wiring();

    void CallWired(std::initializer_list<Place> eventArguments) const;

private:
    struct Call;
    std::vector<Call> calls;
};

/// An event that content can wire operations to; those run before the handlers that code subscribed.
///
///     onClick: PopupManager.ClosePopup
///     onDeath: ["Smoke:SetActive(true)", "Gate:Door.Open(2.5)"]
template <class... Args>
class Binding : public Wiring, public Event<Args...> {
public:
    void Raise(const Args&... args) {
        CallWired({Argument(args)...});
        Event<Args...>::Raise(args...);
    }

private:
    template <class T>
    static Place Argument([[maybe_unused]] const T& argument) {
        if constexpr (HasShape<T>) {
            return PlaceOf(const_cast<T&>(argument));
        } else {
            return {};
        }
    }
};
