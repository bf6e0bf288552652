#pragma once

#include <functional>
#include <memory>

#include "engine/data/enumeration.h"
#include "engine/data/object.h"
#include "engine/data/value.h"

class ContentReader;

/// Maps an object of a copied tree to its copy, and any other to itself.
using Remapping = std::function<ObjectId(ObjectId)>;

/// What one C++ type looks like to code that knows nothing of it; Place is the way to use it.
struct Shape {
    enum class Kind {
        Flag,
        Integer,
        Float,
        Double,
        Text,
        Enumeration,  ///< Get gives the name; Set takes a name or a number.
        Date,         ///< DateTime, as ISO 8601 text.
        Span,         ///< TimeSpan, as text.
        Leaf,         ///< Vectors, colours, Value, and any class with `void Read(const Value&)` and `Value Write()`.
        Record,       ///< A type with a table, held by value.
        Shared,       ///< A std::shared_ptr to a record or asset.
        Optional,
        List,  ///< A std::vector or std::deque.
        Map,   ///< A std::map whose keys are text, numbers or enumeration values.
        Reference,
        Link,  ///< A class that loads itself and may hold references: Binding and Template.
    };

    Kind kind;
    void (*assign)(void* to, const void* from) = nullptr;
    void (*reset)(void* place) = nullptr;

    Value (*get)(const void* place) = nullptr;
    void (*set)(void* place, const Value& value) = nullptr;
    const Enumeration& (*enumeration)() = nullptr;

    /// The declared type of a record, or of a pointer's or reference's target; null for an interface.
    const Type& (*type)() = nullptr;
    Reflection (*target)(void* place) = nullptr;
    std::shared_ptr<void> (*share)(void* place) = nullptr;
    void (*point)(void* place, const std::shared_ptr<void>& declared) = nullptr;
    bool (*accepts)(Object* candidate) = nullptr;

    const Shape* element = nullptr;
    size_t (*size)(const void* place) = nullptr;
    void (*resize)(void* place, size_t size) = nullptr;
    void* (*at)(void* place, size_t index) = nullptr;
    Value (*keyAt)(const void* place, size_t index) = nullptr;
    void* (*insert)(void* place, const Value& key) = nullptr;

    void (*load)(void* place, const Value& value, ContentReader& reader) = nullptr;
    void (*remap)(void* place, const Remapping& remapping) = nullptr;

    bool IsScalar() const { return kind <= Kind::Leaf; }
};

/// A record that several holders share, with its actual type.
struct SharedRecord {
    const Type* type = nullptr;
    std::shared_ptr<void> pointer;

    Reflection Reflect() const { return {type, pointer.get()}; }
    /// The same record, pointed to as one of its bases; null when it has no such base.
    std::shared_ptr<void> As(const Type& base) const;
    template <class T>
    std::shared_ptr<T> As() const {
        return std::static_pointer_cast<T>(As(TypeOf<T>()));
    }
};

/// A variable of any shape: what loaders, serializers and the playtest walk over.
struct Place {
    const Shape* shape = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return address != nullptr; }
    Shape::Kind Kind() const { return shape->kind; }
    /// Back to zero, empty or absent.
    void Reset() const { shape->reset(address); }
    /// Nothing has been put here: an empty text, list, pointer, reference or link.
    bool IsEmpty() const;

    // Scalars. Set throws ContentError on a value that does not fit.
    Value Get() const { return shape->get(address); }
    void Set(const Value& value) const { shape->set(address, value); }

    // Record, Shared and Reference: the object itself, or none.
    Reflection Target() const { return shape->target(address); }

    // Shared. Point is false, and changes nothing, when the record is not of the declared type.
    SharedRecord Share() const;
    bool Point(const SharedRecord& record) const;

    // Reference.
    ObjectId& Id() const { return *static_cast<ObjectId*>(address); }

    // List, Map, and Optional as a list of at most one.
    size_t Size() const { return shape->size(address); }
    Place At(size_t index) const { return {shape->element, shape->at(address, index)}; }
    void Resize(size_t size) const { shape->resize(address, size); }
    Value KeyAt(size_t index) const { return shape->keyAt(address, index); }
    Place Insert(const Value& key) const { return {shape->element, shape->insert(address, key)}; }

    /// Goes down a path such as "levels[1].points", through pointers and references; empty when it leads nowhere.
    Place Follow(std::string_view path) const;
    /// A plain tree for logs and the playtest; assets, nodes and components show as their type's name.
    Value Dump() const;
};

/// The same, starting at an object's fields.
Place Follow(Reflection object, std::string_view path);
Value Dump(Reflection object);
