#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

class Type;
template <class T>
class TypeBuilder;

/// An object together with the table of its actual type.
struct Reflection {
    const Type* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return address != nullptr; }
};

/// Gives a class that derives from Record, Asset or Component a field table, which DEFINE_TYPE fills.
#define DECLARE_TYPE(Name, ...)                                           \
    friend struct ::TypeAccess;                                           \
    using Self = Name;                                                    \
    using Base = __VA_ARGS__;                                             \
    static const ::Type& StaticType();                                    \
    static void Describe(::TypeBuilder<Name>& type);                      \
    ::Reflection ReflectSelf() override { return {&StaticType(), this}; } \
    static_assert(true)

/// The same for a plain struct without virtual functions; a second argument names its base.
#define DECLARE_RECORD(Name, ...)           \
    friend struct ::TypeAccess;             \
    using Self = Name;                      \
    using Base = ::BaseOrVoid<__VA_ARGS__>; \
    static const ::Type& StaticType();      \
    static void Describe(::TypeBuilder<Name>& type)

template <class T = void>
using BaseOrVoid = T;

/// The one door to what the macros declare, whatever access they stand under.
struct TypeAccess {
    template <class T>
    static const Type& Of() {
        return T::StaticType();
    }
    template <class T>
    static constexpr bool HasTable() {
        return requires { T::StaticType(); };
    }
    /// Whether the table is T's own and not one that it inherits.
    template <class T>
    static constexpr bool HasOwnTable() {
        return requires { requires std::is_same_v<typename T::Self, T>; };
    }
    template <class T>
    static const Type& Build();
};

template <class T>
const Type& TypeOf() {
    return TypeAccess::Of<T>();
}

/// Base of records whose actual type matters: a pointer to the base may hold, load and save a derived one.
class Record {
    friend struct TypeAccess;
    using Self = Record;
    using Base = void;
    static const Type& StaticType();
    static void Describe(TypeBuilder<Record>& type);
    virtual Reflection ReflectSelf() { return {&StaticType(), this}; }

public:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;

    Reflection Reflect() const { return const_cast<Record*>(this)->ReflectSelf(); }
    const Type& GetType() const { return *Reflect().type; }
    bool IsA(const Type& type) const;
};

template <class T>
Reflection Reflect(const T& object) {
    if constexpr (std::is_base_of_v<Record, T>) {
        return object.Reflect();
    } else {
        return {&TypeOf<T>(), const_cast<T*>(&object)};
    }
}

class Object;

/// The untyped form of Ref: a slot in the table of live objects and the generation that it had.
class ObjectId {
public:
    constexpr ObjectId() = default;

    Object* Resolve() const { return slots[slot].generation == generation ? slots[slot].object : nullptr; }
    uint64_t Bits() const { return uint64_t{generation} << 32 | slot; }
    auto operator<=>(const ObjectId&) const = default;

    [[noreturn]] void ThrowAbsent(const std::type_info& type) const;

private:
    friend class ObjectTable;
    struct Slot {
        Object* object;
        uint32_t generation;
    };
    static Slot* slots;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Whatever has an identity that a Ref can follow and that can own deferred work; for the main thread only.
class Object : public Record {
    DECLARE_TYPE(Object, Record);

public:
    Object();
    /// A copy has an identity of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    ~Object() override;

    ObjectId Id() const { return id; }

protected:
    /// Makes every Ref to this object false ahead of its destructor.
    void Retire();

private:
    ObjectId id;
};

/// Converts to a derived class or to an interface; null when the object is neither.
template <class T>
T* Cast(Object* object) {
    if constexpr (TypeAccess::HasOwnTable<T>()) {
        return object && object->IsA(TypeOf<T>()) ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

/// The only way to keep a node or component: false once the target is destroyed, and `->` then throws.
///
/// T may be an interface, and may be incomplete wherever the Ref is only stored, copied, compared or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (target) id = target->Id();
        } else if (const auto* object = dynamic_cast<const Object*>(target)) {
            id = object->Id();
        }
    }
    template <class U>
        requires(!std::is_same_v<U, T> && (std::is_same_v<T, Object> || std::is_convertible_v<U*, T*>))
    Ref(const Ref<U>& other) : id(other.Id()) {}

    /// The target for immediate use, or null.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(id.Resolve());
        } else {
            return dynamic_cast<T*>(id.Resolve());
        }
    }
    T* operator->() const {
        T* target = Get();
        if (!target) [[unlikely]]
            id.ThrowAbsent(typeid(T));
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return id.Resolve() != nullptr; }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Cast<U>(id.Resolve());
    }

    ObjectId Id() const { return id; }
    bool operator==(std::nullptr_t) const { return !*this; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id == other.Id();
    }
    bool operator==(const Object* other) const { return id.Resolve() == other; }
    bool operator<(const Ref& other) const { return id < other.id; }

private:
    friend struct ShapeMaker;
    ObjectId id;
};

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const noexcept { return ref.Id().Bits(); }
};

/// What deferred work is tied to, and dropped with; `this` converts to it.
using Owner = Ref<Object>;
/// The owner for work that belongs to no object: it lasts until the application ends.
Owner WholeRun();
