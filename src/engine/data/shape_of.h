/*
 * Chooses at compile time the constant Shape that describes a C++ type, so that Place can work on
 * the variable without knowing that type. ShapeFor is the lookup: its specialisations sort types
 * into kinds, and each asks ShapeMaker to fill in the function pointers that the kind supports.
 * Containers refer to the Shape of their element, so nested types are described by a chain of
 * constants. The pointers a kind lacks stay null, so callers must look at the kind, or at the
 * pointer, before they use one.
 */
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/rotation.h"
#include "engine/data/place.h"

// Has no body on purpose: a type that matches no specialisation fails HasShape instead of getting
// a useless Shape.
template <class T>
struct ShapeFor;

/// Lists, maps and pointers of things that have a shape have one too.
template <class T>
concept HasShape = requires { ShapeFor<T>::shape; };

// The Place only points at the variable, so it must not outlive it.
template <HasShape T>
Place PlaceOf(T& variable) {
    return {&ShapeFor<T>::shape, &variable};
}

/// Builds the constant Shape of each sort of type.
struct ShapeMaker {
    // Unchecked: the address must be that of a T exactly. A base or derived object needs
    // Type::Upcast first, since its address may differ.
    template <class T>
    static T& As(void* place) {
        return *static_cast<T*>(place);
    }
    template <class T>
    static const T& As(const void* place) {
        return *static_cast<const T*>(place);
    }

    // The start of every Shape. The braces fill kind, assign and reset by position, so they depend
    // on the order of the members in Shape.
    template <class T>
    static constexpr Shape Plain(Shape::Kind kind) {
        return {kind, [](void* to, const void* from) { As<T>(to) = As<T>(from); },
                [](void* place) { As<T>(place) = T(); }};
    }

    // The stored value passes through int64_t, so one ReadEnum that is not a template can serve
    // every enumeration.
    template <class E>
    static constexpr Shape Enum() {
        Shape shape = Plain<E>(Shape::Kind::Enumeration);
        shape.get = [](const void* place) { return Value(NameOf(As<E>(place))); };
        shape.set = [](void* place, const Value& value) {
            As<E>(place) = static_cast<E>(ReadEnum(EnumerationOf<E>(), value));
        };
        shape.enumeration = &EnumerationOf<E>;
        return shape;
    }

    template <class T>
    static constexpr Shape Leaf() {
        Shape shape = Plain<T>(Shape::Kind::Leaf);
        shape.get = [](const void* place) { return As<T>(place).Write(); };
        shape.set = [](void* place, const Value& value) { As<T>(place).Read(value); };
        return shape;
    }

    // Has no set: a link is filled by load, which also needs the ContentReader. Its get still
    // works, so it can be dumped and tested for emptiness.
    template <class T>
    static constexpr Shape Link() {
        Shape shape = Plain<T>(Shape::Kind::Link);
        shape.get = [](const void* place) { return As<T>(place).Write(); };
        shape.load = [](void* place, const Value& value, ContentReader& reader) { As<T>(place).Load(value, reader); };
        shape.remap = [](void* place, const Remapping& remapping) { As<T>(place).Remap(remapping); };
        return shape;
    }

    // The target is the variable itself, so it is always there and its type is exactly T.
    template <class T>
    static constexpr Shape ByValue() {
        Shape shape = Plain<T>(Shape::Kind::Record);
        shape.type = &TypeOf<T>;
        shape.target = [](void* place) { return Reflection{&TypeOf<T>(), place}; };
        return shape;
    }

    // The assign from Plain copies the pointer, not the record, so both places share one record
    // until Detach separates them.
    template <class T>
    static constexpr Shape Shared() {
        using Pointer = std::shared_ptr<T>;
        Shape shape = Plain<Pointer>(Shape::Kind::Shared);
        shape.type = &TypeOf<T>;
        shape.target = [](void* place) { return As<Pointer>(place) ? Reflect(*As<Pointer>(place)) : Reflection{}; };
        shape.share = [](void* place) -> std::shared_ptr<void> { return As<Pointer>(place); };
        // A cast from void adjusts no address, so `to` must already point at the T part.
        // Place::Point sees to that through SharedRecord::As.
        shape.point = [](void* place, const std::shared_ptr<void>& to) {
            As<Pointer>(place) = std::static_pointer_cast<T>(to);
        };
        return shape;
    }

    template <class T>
    static constexpr Shape Reference() {
        // sizeof fails to compile for a type that is only declared, which catches a missing header
        // here.
        static_assert(sizeof(T) > 0, "include the header of the type that this Ref points to");
        Shape shape = Plain<ObjectId>(Shape::Kind::Reference);
        // An interface has no table, so type stays null and accepts is what tests a candidate.
        if constexpr (TypeAccess::HasTable<T>()) shape.type = &TypeOf<T>;
        shape.target = &ReferenceTarget;
        shape.accepts = [](Object* candidate) { return Cast<T>(candidate) != nullptr; };
        return shape;
    }

    template <class T>
    static constexpr Shape Optional() {
        using Holder = std::optional<T>;
        Shape shape = Plain<Holder>(Shape::Kind::Optional);
        shape.element = &ShapeFor<T>::shape;
        shape.size = [](const void* place) -> size_t { return As<Holder>(place).has_value(); };
        shape.resize = [](void* place, size_t size) {
            auto& holder = As<Holder>(place);
            // Acts only when presence changes: Resize(1) keeps a value that is already held, and
            // creates a default one when there is none.
            if (size != holder.has_value()) holder = size ? Holder(T()) : std::nullopt;
        };
        shape.at = [](void* place, size_t) -> void* { return &As<Holder>(place).value(); };
        return shape;
    }

    template <class L>
    static constexpr Shape List() {
        Shape shape = Plain<L>(Shape::Kind::List);
        shape.element = &ShapeFor<typename L::value_type>::shape;
        shape.size = [](const void* place) { return As<L>(place).size(); };
        shape.resize = [](void* place, size_t size) { As<L>(place).resize(size); };
        // An index out of range throws. After a resize, Places taken from the list earlier may
        // point at elements that have moved.
        shape.at = [](void* place, size_t index) -> void* { return &As<L>(place).at(index); };
        return shape;
    }

    template <class M>
    static constexpr Shape Map() {
        using Key = typename M::key_type;
        Shape shape = Plain<M>(Shape::Kind::Map);
        shape.element = &ShapeFor<typename M::mapped_type>::shape;
        shape.size = [](const void* place) { return As<M>(place).size(); };
        // Steps from the beginning, so the cost grows with the index, and the index must be below
        // the size. Entries come in key order, and keyAt counts the same way.
        shape.at = [](void* place, size_t index) -> void* { return &std::next(As<M>(place).begin(), index)->second; };
        shape.keyAt = [](const void* place, size_t index) {
            return ShapeFor<Key>::shape.get(&std::next(As<M>(place).begin(), index)->first);
        };
        // The key is read as a field of its type would be, so "3" can serve as an integer key if
        // that type's reader takes it. For a key already present, the existing element is returned
        // with its value untouched.
        shape.insert = [](void* place, const Value& written) -> void* {
            Key key{};
            PlaceOf(key).Set(written);
            return &As<M>(place)[key];
        };
        return shape;
    }

    static int64_t ReadEnum(const Enumeration& enumeration, const Value& value);
    static Reflection ReferenceTarget(void* place);
};

// Only declares the constant; shape_of.cpp defines it, which keeps the readers and writers out of
// this header.
#define BUILT_IN_SHAPE(T)         \
    template <>                   \
    struct ShapeFor<T> {          \
        static const Shape shape; \
    }
BUILT_IN_SHAPE(bool);
BUILT_IN_SHAPE(int32_t);
BUILT_IN_SHAPE(int64_t);
BUILT_IN_SHAPE(float);
BUILT_IN_SHAPE(double);
BUILT_IN_SHAPE(std::string);
BUILT_IN_SHAPE(DateTime);
BUILT_IN_SHAPE(TimeSpan);
BUILT_IN_SHAPE(Vec2);
BUILT_IN_SHAPE(Vec3);
BUILT_IN_SHAPE(Rotation);
BUILT_IN_SHAPE(Color);
BUILT_IN_SHAPE(Value);
#undef BUILT_IN_SHAPE

// Tells leaves from links by the member function they offer. A class that had both Read and Remap
// would match two specialisations and be ambiguous.
template <class T>
concept ReadsItself = requires(T leaf, const Value& value) { leaf.Read(value); };
template <class T>
concept LoadsItself = requires(T link, const Remapping& remapping) { link.Remap(remapping); };

template <class T>
    requires std::is_enum_v<T>
struct ShapeFor<T> {
    static constexpr Shape shape = ShapeMaker::Enum<T>();
};
template <ReadsItself T>
struct ShapeFor<T> {
    static constexpr Shape shape = ShapeMaker::Leaf<T>();
};
template <LoadsItself T>
struct ShapeFor<T> {
    static constexpr Shape shape = ShapeMaker::Link<T>();
};
// The exclusions let a type with a table that also reads or loads itself be a leaf or a link,
// where it would otherwise match two specialisations.
template <class T>
    requires(TypeAccess::HasTable<T>() && !ReadsItself<T> && !LoadsItself<T>)
struct ShapeFor<T> {
    static constexpr Shape shape = ShapeMaker::ByValue<T>();
};
// Asks no HasShape of T, unlike the containers, because Shared uses the table of T and not its
// Shape.
template <class T>
struct ShapeFor<std::shared_ptr<T>> {
    static constexpr Shape shape = ShapeMaker::Shared<T>();
};
template <class T>
struct ShapeFor<Ref<T>> {
    static constexpr Shape shape = ShapeMaker::Reference<T>();
};
// The demand on T passes a failure outwards: an optional of a type without a shape has no shape
// either, and AddField can then report it.
template <HasShape T>
struct ShapeFor<std::optional<T>> {
    static constexpr Shape shape = ShapeMaker::Optional<T>();
};
/// A list of flags is a std::deque<bool>, since std::vector<bool> has no elements to point at.
template <HasShape T>
    requires(!std::is_same_v<T, bool>)
struct ShapeFor<std::vector<T>> {
    static constexpr Shape shape = ShapeMaker::List<std::vector<T>>();
};
template <HasShape T>
struct ShapeFor<std::deque<T>> {
    static constexpr Shape shape = ShapeMaker::List<std::deque<T>>();
};
// Keys need a shape too, since insert reads them and keyAt writes them through it.
template <HasShape Key, HasShape T, class Less>
struct ShapeFor<std::map<Key, T, Less>> {
    static constexpr Shape shape = ShapeMaker::Map<std::map<Key, T, Less>>();
};

/// Reads a scalar, vector or colour from a Value, as a field of that type would.
template <class T>
T Read(const Value& value) {
    // Set must exist for the kind of T, so this suits scalars and leaves but not records, lists or
    // links.
    T result{};
    PlaceOf(result).Set(value);
    return result;
}
