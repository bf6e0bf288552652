/*
 * Builds, registers and searches the type tables, and copies objects field by field with their
 * help. Types announce a function before main; All calls each one, which builds its table, and
 * Find indexes the result once. Every table starts as a copy of its base's, so inherited rows are
 * found without a walk up the bases. Copying has two stages: CopyFields leaves pointers shared,
 * then Detach gives the copy records of its own.
 */
#include "engine/data/type.h"

#include <cxxabi.h>

#include "engine/base/text.h"
#include "engine/data/asset.h"

namespace {
// A static inside a function is created on first use, so announcements from other source files
// work in whatever order those files are initialised.
std::vector<const Type& (*)()>& AnnouncedTables() {
    static std::vector<const Type& (*)()> tables;
    return tables;
}

/// Visits what a copied object holds, giving each shared record one copy however often it is reached.
class Detacher {
public:
    explicit Detacher(const Remapping& remapping) : remapping(remapping) {}

    void Visit(Reflection object) {
        for (const Field& field : object.type->fields) {
            // Run-time fields are skipped as in CopyFields, and scalars hold nothing to separate.
            // The same scalar test guards elements below, so the last branch of Visit(Place) sees
            // only optionals, lists and maps, which all have an element.
            if (!field.runTime && !field.shape->IsScalar()) Visit(field.In(object));
        }
    }

private:
    void Visit(Place place) {
        if (place.Kind() == Shape::Kind::Record) {
            Visit(place.Target());
        } else if (place.Kind() == Shape::Kind::Shared) {
            VisitShared(place);
        } else if (place.Kind() == Shape::Kind::Reference) {
            // An empty remapping leaves references and links as they are.
            if (remapping) place.Id() = remapping(place.Id());
        } else if (place.Kind() == Shape::Kind::Link) {
            if (remapping) place.shape->remap(place.address, remapping);
        } else if (!place.shape->element->IsScalar()) {
            for (size_t i = 0; i < place.Size(); ++i) Visit(place.At(i));
        }
    }

    void VisitShared(Place place) {
        const Reflection original = place.Target();
        if (!original || original.type->IsA(TypeOf<Asset>())) return;
        // A std::map keeps this reference valid while the nested Visit adds more entries.
        SharedRecord& copy = copies[original.address];
        if (!copy.pointer) {
            // The copy is stored before its fields are visited, so cycles end. If A points to
            // itself, its copy A2 still points to A at first; the nested visit finds A2 under A's
            // address and points A2 to itself.
            copy = original.type->Create();
            CopyFields(copy.Reflect(), original);
            Visit(copy.Reflect());
        }
        place.Point(copy);
    }

    const Remapping& remapping;
    std::map<const void*, SharedRecord> copies;
};
}  // namespace

// locate casts to the class that declared the field, so the address is moved to that base part
// first.
Place Field::In(Reflection object) const { return {shape, locate(object.type->Upcast(object.address, *declaredIn))}; }

void Operation::Call(Reflection object, const Arguments& arguments) const {
    invoke(isStatic ? nullptr : object.type->Upcast(object.address, *declaredIn), arguments);
}

std::string DemangledName(const std::type_info& info) {
    // The demangler allocates with malloc, hence std::free; if it fails, the raw name is used. The
    // anonymous namespace must go before "::" turns into ".", or its text would no longer match.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : info.name(), "(anonymous namespace)::", ""), "::", ".");
}

bool Type::Announce(const Type& (*table)()) {
    AnnouncedTables().push_back(table);
    return true;
}

Type& Type::Begin(const std::type_info& info, const Type* base, void* (*toBase)(void*)) {
    // Never destroyed, and a deque keeps its elements in place as it grows, so pointers to tables
    // stay valid for the whole run.
    static auto* const types = new std::deque<Type>;
    // Copying the base brings along its fields, operations, lineage, orders and companions; the
    // alias and the creators belong to one type alone and are cleared below.
    Type& type = types->emplace_back(base ? *base : Type());
    type.fullName = DemangledName(info);
    // Looks for the last dot before any "<", so "A.Box<B.Item>" gives "Box<B.Item>". Without a
    // dot, npos + 1 is 0 and the whole name is kept.
    type.name = type.fullName.substr(type.fullName.rfind('.', type.fullName.find('<')) + 1);
    type.base = base;
    type.toBase = toBase;
    type.lineage.push_back(&type);
    type.alias.clear();
    type.createShared = nullptr;
    type.createObject = nullptr;
    return type;
}

const std::vector<const Type*>& Type::All() {
    static const std::vector<const Type*> all = [] {
        std::vector<const Type*> types;
        for (const auto table : AnnouncedTables()) types.push_back(&table());
        // Sorting makes the order independent of the order in which types were announced.
        std::ranges::sort(types, {}, &Type::fullName);
        return types;
    }();
    return all;
}

const Type* Type::Find(std::string_view name, const Type* within) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, std::vector<const Type*>> types;
        // The order of the keys sets the priority: full names come before short names, and those
        // before aliases. Types without an alias gather under "", which is erased afterwards.
        for (const auto key : {&Type::fullName, &Type::name, &Type::alias}) {
            for (const Type* type : All()) types[type->*key].push_back(type);
        }
        types.erase("");
        return types;
    }();
    const auto found = byName.find(name);
    if (found == byName.end()) return nullptr;
    for (const Type* type : found->second) {
        if (!within || type->IsA(*within)) return type;
    }
    return nullptr;
}

const Field* Type::FindField(std::string_view fieldName) const {
    const auto found =
        std::find_if(fields.rbegin(), fields.rend(), [&](const Field& field) { return field.name == fieldName; });
    return found == fields.rend() ? nullptr : &*found;
}

const Operation* Type::FindOperation(std::string_view operationName, size_t argumentCount) const {
    const Operation* best = nullptr;
    for (const Operation& operation : operations) {
        // The first overload by name is kept as a fallback, and later ones replace it only if
        // their parameter count fits. A fitting operation of a derived type thus wins over the
        // base's.
        if (operation.name == operationName && (!best || operation.parameters.size() == argumentCount))
            best = &operation;
    }
    return best;
}

void* Type::Upcast(void* object, const Type& ancestor) const {
    // The ancestor must be this type or one of its bases, or the loop runs off the end; check IsA
    // first when that is uncertain.
    for (const Type* type = this; type != &ancestor; type = type->base) object = type->toBase(object);
    return object;
}

SharedRecord Type::Create() const { return createShared ? SharedRecord{this, createShared()} : SharedRecord{}; }

std::unique_ptr<Object> Type::CreateObject() const {
    return std::unique_ptr<Object>(createObject ? createObject() : nullptr);
}

void CopyFields(Reflection to, Reflection from) {
    // Goes by the source's table, so a derived target keeps its additional fields as they were.
    for (const Field& field : from.type->fields) {
        if (!field.runTime) field.shape->assign(field.In(to).address, field.In(from).address);
    }
}

void Detach(Reflection object, const Remapping& remapping) { Detacher(remapping).Visit(object); }
