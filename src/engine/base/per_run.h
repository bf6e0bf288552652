#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

/// The part of PerRun that does not depend on the type.
class PerRunBase {
public:
    /// Ends every value, the last made first.
    static void ResetAll();

protected:
    constexpr PerRunBase() = default;
    ~PerRunBase() = default;
    void Enlist();

private:
    virtual void Reset() = 0;
};

/// Class-wide state: made on first use and ended with the application, so that a relaunch starts clean.
///
///     static inline PerRun<bool> IsAppClosing;      // if (*IsAppClosing) ...;  IsAppClosing = true;
///     static inline PerRun<float> TimeFlow{1};      // a number, flag or enumeration may start elsewhere
///     static inline PerRun<Event<int>> Scored;      // Scored->Raise(3);
template <class T>
class PerRun final : PerRunBase {
    using Initial = std::conditional_t<std::is_scalar_v<T>, T, std::nullptr_t>;

public:
    constexpr PerRun() = default;
    constexpr explicit PerRun(Initial initial) : initial(initial) {}
    PerRun(const PerRun&) = delete;

    T& operator*() {
        if (!value) [[unlikely]] {
            value = new T();
            if constexpr (std::is_scalar_v<T>) *value = initial;
            Enlist();
        }
        return *value;
    }
    T* operator->() { return &**this; }
    PerRun& operator=(T newValue) {
        **this = std::move(newValue);
        return *this;
    }
    /// Whether this run has used the value yet.
    bool Exists() const { return value != nullptr; }

private:
    void Reset() override {
        delete value;
        value = nullptr;
    }

    T* value = nullptr;
    Initial initial{};
};
