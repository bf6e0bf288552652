#pragma once

#include <tuple>

#include "engine/base/macros.h"
#include "engine/data/shape_of.h"

/// One row of a field table.
struct Field {
    std::string_view name;
    const Shape* shape;
    void* (*locate)(void* object);
    const Type* declaredIn;
    bool required = false;
    bool main = false;
    bool saved = true;
    bool runTime = false;

    Place In(Reflection object) const;

    /// Content must give it a value that is not empty.
    Field& Required() { return required = true, *this; }
    /// A scalar or list written in place of the whole record means this field: `Label: Hello`.
    Field& Main() { return main = true, *this; }
    /// Left out of save files and backend bodies.
    Field& Unsaved() { return saved = false, *this; }
    /// State that only the playtest reads: never loaded, cloned or saved.
    Field& RunTime() { return runTime = true, Unsaved(); }
    /// The name in content, in files and on the wire, where it is not the member's.
    Field& Named(std::string_view other) { return name = other, *this; }
};

/// A function that content and playtests can call by name.
struct Operation {
    /// Is handed each argument in turn, to fill.
    using Arguments = std::function<void(size_t index, Place argument)>;

    std::string_view name;
    std::vector<const Shape*> parameters;
    bool isStatic;
    void (*invoke)(void* object, const Arguments& arguments);
    const Type* declaredIn = nullptr;

    void Call(Reflection object, const Arguments& arguments) const;
};

/// The table of one type: it drives loading, cloning, saving, binding and the content check.
class Type {
public:
    /// Without its namespace, as content writes it.
    std::string name;
    /// Dotted, as files and the wire hold it.
    std::string fullName;
    const Type* base = nullptr;
    /// Those of the bases come first.
    std::vector<Field> fields;
    std::vector<Operation> operations;

    int32_t creationOrder = 0;
    int32_t startOrder = 0;
    std::string folder;
    std::string alias;
    bool sharedWhenEqual = false;
    std::vector<const Type& (*)()> companions;
    Value (*shorthand)(const Value& written) = nullptr;

    static const std::vector<const Type*>& All();
    /// By short name, full name or alias, among the types derived from `within` when that is given.
    static const Type* Find(std::string_view name, const Type* within = nullptr);

    bool IsA(const Type& other) const {
        return other.lineage.size() <= lineage.size() && lineage[other.lineage.size() - 1] == &other;
    }
    const Field* FindField(std::string_view fieldName) const;
    /// Among overloads, prefers the one that takes `argumentCount` arguments.
    const Operation* FindOperation(std::string_view operationName, size_t argumentCount) const;
    /// The address of an object's `ancestor` part.
    void* Upcast(void* object, const Type& ancestor) const;

    bool CanCreate() const { return createShared || createObject; }
    /// A new record or asset with its constructor's values; empty for an abstract type or a component.
    SharedRecord Create() const;
    /// A new component; null for any other type.
    std::unique_ptr<Object> CreateObject() const;

    /// Registers a type before main runs; its table is built on first use.
    static bool Announce(const Type& (*table)());

private:
    friend struct TypeAccess;
    static Type& Begin(const std::type_info& info, const Type* base, void* (*toBase)(void*));

    std::vector<const Type*> lineage;
    void* (*toBase)(void* object) = nullptr;
    std::shared_ptr<void> (*createShared)() = nullptr;
    Object* (*createObject)() = nullptr;
};

std::string DemangledName(const std::type_info& info);

/// What the body of DEFINE_TYPE sees as `type`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& table) : table(table) {}

    /// For a nested record that files name as "Outer+Inner".
    void FullName(std::string_view name) { table.fullName = name; }
    /// Lower goes first and the default is 0; derived types inherit it, and ties go by scene order.
    void CreationOrder(int32_t order) { table.creationOrder = order; }
    void StartOrder(int32_t order) { table.startOrder = order; }
    /// For an asset: the folder that content may leave out of its paths, and whose files need not name their type.
    void Folder(std::string_view folder) { table.folder = folder; }
    /// For an asset that never changes: all that content writes alike in place are one object.
    void SharedWhenEqual() { table.sharedWhenEqual = true; }
    /// A second key for this component in content.
    void Alias(std::string_view alias) { table.alias = alias; }
    /// A component that is added to the node first when it has none.
    template <class Companion>
    void Needs() {
        table.companions.push_back(&TypeOf<Companion>);
    }
    /// Rewrites what content wrote into the map of fields; it returns unchanged whatever it does not recognise.
    void Shorthand(Value (*rewrite)(const Value& written)) { table.shorthand = rewrite; }

    template <auto Member>
    Field& AddField(std::string_view name) {
        using Variable = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        static_assert(HasShape<Variable>, "no field can have this type, or its header is not included");
        const auto locate = [](void* object) -> void* { return &(static_cast<T*>(object)->*Member); };
        return table.fields.emplace_back(Field{name, &ShapeFor<Variable>::shape, locate, &table});
    }

    template <auto Function>
    void AddOperation(std::string_view name) {
        table.operations.push_back(Wrap<Function>(name, Function));
        table.operations.back().declaredIn = &table;
    }

private:
    template <auto Function, class Result, class Class, class... Parameters>
    static Operation Wrap(std::string_view name, Result (Class::*)(Parameters...)) {
        return Wrap<Function, false, std::decay_t<Parameters>...>(name);
    }
    template <auto Function, class Result, class Class, class... Parameters>
    static Operation Wrap(std::string_view name, Result (Class::*)(Parameters...) const) {
        return Wrap<Function, false, std::decay_t<Parameters>...>(name);
    }
    template <auto Function, class Result, class... Parameters>
    static Operation Wrap(std::string_view name, Result (*)(Parameters...)) {
        return Wrap<Function, true, std::decay_t<Parameters>...>(name);
    }
    template <auto Function, bool IsStatic, class... Parameters>
    static Operation Wrap(std::string_view name) {
        const auto invoke = [](void* object, const Operation::Arguments& fill) {
            [&](Parameters... arguments) {
                [[maybe_unused]] size_t index = 0;
                (fill(index++, PlaceOf(arguments)), ...);
                if constexpr (IsStatic) {
                    Function(arguments...);
                } else {
                    (static_cast<T*>(object)->*Function)(arguments...);
                }
            }(Parameters()...);
        };
        return {name, {&ShapeFor<Parameters>::shape...}, IsStatic, invoke};
    }

    Type& table;
};

class Component;

template <class T>
const Type& TypeAccess::Build() {
    Type* table;
    if constexpr (std::is_void_v<typename T::Base>) {
        table = &Type::Begin(typeid(T), nullptr, nullptr);
    } else {
        using Tabled = typename T::Base::Self;
        table = &Type::Begin(typeid(T), &Of<Tabled>(),
                             [](void* object) -> void* { return static_cast<Tabled*>(static_cast<T*>(object)); });
    }
    if constexpr (requires { new T(); }) {
        if constexpr (std::is_convertible_v<T*, Component*>) {
            table->createObject = []() -> Object* { return new T(); };
        } else {
            table->createShared = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
    }
    TypeBuilder<T> builder(*table);
    T::Describe(builder);
    return *table;
}

/// Opens the table of a type declared with DECLARE_TYPE or DECLARE_RECORD.
#define DEFINE_TYPE(Name)                                                                            \
    const ::Type& Name::StaticType() {                                                               \
        static const ::Type& table = ::TypeAccess::Build<Self>();                                    \
        return table;                                                                                \
    }                                                                                                \
    [[maybe_unused]] static const bool NAME_FOR_LINE(announced) = ::Type::Announce(&::TypeOf<Name>); \
    void Name::Describe([[maybe_unused]] ::TypeBuilder<Name>& type)

/// Declares and opens the table of a plain struct inside its body, as a class template must.
#define INLINE_RECORD(Name, ...)                                  \
    friend struct ::TypeAccess;                                   \
    using Self = Name;                                            \
    using Base = ::BaseOrVoid<__VA_ARGS__>;                       \
    static const ::Type& StaticType() {                           \
        static const ::Type& table = ::TypeAccess::Build<Self>(); \
        return table;                                             \
    }                                                             \
    static void Describe([[maybe_unused]] ::TypeBuilder<Name>& type)

#define FIELD(member) type.template AddField<&Self::member>(#member)
#define OPERATION(function) type.template AddOperation<&Self::function>(#function)
/// Picks one of several void member functions of the same name by its parameter types.
#define OVERLOAD(function, ...) \
    type.template AddOperation<static_cast<void (Self::*)(__VA_ARGS__)>(&Self::function)>(#function)

/// Copies the fields of `from` into `to`, an object of the same type or of a derived one. Lists are copied; what
/// pointers point to stays shared.
void CopyFields(Reflection to, Reflection from);
/// Gives every shared record below these fields a copy of its own, and remaps references; assets stay shared.
void Detach(Reflection object, const Remapping& remapping = {});

/// A new object of the original's actual type with the same fields.
template <class T>
std::shared_ptr<T> ShallowCopy(const T& original) {
    const SharedRecord copy = Reflect(original).type->Create();
    CopyFields(copy.Reflect(), Reflect(original));
    return copy.As<T>();
}
