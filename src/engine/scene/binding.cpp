/*
 * Turns calls written in content into operations on nodes, components and assets, and runs them
 * when an event fires. Loading splits each text, finds its type and operation, checks the
 * constants and hands the search for scene targets to the reader for later. CallWired then runs
 * the calls that are not muted, in the order written, with either their own constants or the
 * event's arguments.
 */
#include "engine/scene/binding.h"

#include "engine/data/asset_store.h"
#include "engine/data/content_reader.h"
#include "engine/data/yaml.h"
#include "engine/scene/component.h"
#include "engine/scene/fault.h"
#include "engine/scene/nearest.h"

namespace {
/// A call as content spells it: `[node:][Type.]Operation[(arguments)]`.
struct CallText {
    std::optional<std::string> path;
    std::string type;
    std::string operation;
    std::optional<Value> arguments;

    explicit CallText(const Value& written) {
        std::string text(Trim(written.AsText()));
        // The arguments are cut off first, so that a colon or dot inside them is not taken for
        // part of the name. "door:Lamp.Dim(1, 2)" leaves "door:Lamp.Dim" for the steps below.
        if (const size_t open = text.find('('); open != text.npos) {
            if (!text.ends_with(')'))
                written.Fail(written.ToText() + " lacks its closing bracket; a call with commas needs quotes");
            // Empty brackets still set the arguments, to an empty list, which differs from no
            // brackets at all, where the event's arguments are passed on.
            arguments = ReadYaml("[" + text.substr(open + 1, text.size() - open - 2) + "]", written.where);
            text.resize(open);
        }
        if (const size_t colon = text.find(':'); colon != text.npos) {
            path = text.substr(0, colon);
            text.erase(0, colon + 1);
        }
        // The last dot splits, so a type name may hold dots itself. With no dot, npos + 1 wraps
        // round to 0 and the whole text is the operation.
        const size_t dot = text.rfind('.');
        type = dot == text.npos ? "SceneNode" : text.substr(0, dot);
        operation = text.substr(dot + 1);
    }
};

// Gives text put together in code the place in content it came from, so that errors can point
// there.
Value TextAt(std::string text, Location where) {
    Value value(std::move(text));
    value.where = where;
    return value;
}

/// Finds at load time the mistakes that would otherwise wait for the click.
void CheckConstant(const Shape& parameter, const Value& constant) {
    switch (parameter.kind) {
        case Shape::Kind::Flag: constant.AsBool(); break;
        case Shape::Kind::Integer: constant.AsLong(); break;
        case Shape::Kind::Float: constant.AsFloat(); break;
        case Shape::Kind::Text: constant.AsText(); break;
        case Shape::Kind::Enumeration: ShapeMaker::ReadEnum(parameter.enumeration(), constant); break;
        // Only a text is read as an asset here; any other value is first read when the call runs.
        case Shape::Kind::Shared:
            if (constant.IsText()) AssetStore::Instance().Read(constant, parameter.type());
            break;
        default: break;
    }
}

// Tries the plainest fit first: the same shape is assigned directly, scalars convert through a
// value, and shared assets or references pass if the parameter takes them. An empty argument fits
// nothing and throws.
void PassArgument(Place parameter, Place argument) {
    if (argument && argument.shape == parameter.shape)
        return parameter.shape->assign(parameter.address, argument.address);
    if (argument && argument.shape->IsScalar() && parameter.shape->IsScalar()) return parameter.Set(argument.Get());
    if (argument && argument.Kind() == parameter.Kind()) {
        if (argument.Kind() == Shape::Kind::Shared && parameter.Point(argument.Share())) return;
        // The object itself is tested, not the argument's declared type, so one declared more
        // broadly can still fit.
        if (argument.Kind() == Shape::Kind::Reference && parameter.shape->accepts(argument.Id().Resolve())) {
            parameter.Id() = argument.Id();
            return;
        }
    }
    throw std::invalid_argument("the event's argument does not fit the operation");
}

// Nested lists come out as one list in written order: a, [b, c] gives a, b, c. The pointers lead
// into the written value, which must outlive them.
void Flatten(const Value& written, std::vector<const Value*>& calls) {
    if (written.IsScalar()) return calls.push_back(&written);
    for (const Value& item : written.Items()) Flatten(item, calls);
}
}  // namespace

struct Wiring::Call {
    // A reference parameter uses the id, which Remap can change; the others are read from the
    // value at each call.
    struct Constant {
        Value value;
        ObjectId reference;
    };

    const Type* type = nullptr;
    const Operation* operation = nullptr;
    /// The node or component to call; when content named none, the node that the search for one starts from.
    ObjectId target;
    // Set when content gave no path and the type is not SceneNode; Run then looks for the nearest
    // object of the type.
    bool searches = false;
    /// None means that the event's arguments are passed on.
    std::optional<std::vector<Constant>> constants;
    bool muted = false;
    Location where;

    void Load(const Value& written, ContentReader& reader) {
        const CallText text(written);
        where = written.where;
        type = Type::Find(text.type, &TypeOf<Object>());
        if (!type) type = Type::Find(text.type);
        if (!type) written.Fail(fmt::format("no type \"{}\"", text.type));
        // Without brackets the count given is 0 even if the operation takes parameters; Run checks
        // whether the event supplies enough.
        operation = type->FindOperation(text.operation, text.arguments ? text.arguments->Items().size() : 0);
        if (!operation) written.Fail(fmt::format("{} has no operation \"{}\"", type->name, text.operation));
        if (text.arguments) LoadConstants(*text.arguments, reader);
        if (!operation->isStatic) LoadTarget(text.path, reader);
    }

    void LoadTarget(const std::optional<std::string>& path, ContentReader& reader) {
        const bool onNode = type == &TypeOf<SceneNode>();
        searches = !path && !onNode;
        if (path && type->IsA(TypeOf<Asset>())) {
            target = AssetStore::Instance().Read(TextAt(*path, where), *type).As<Asset>()->Id();
            return;
        }
        // A path to a component needs its type added: "door" becomes "door:" and the full type
        // name. Paths for SceneNode and those with "#" stay as they are, and no path means ".".
        const bool needsType = path && !onNode && !Contains(*path, "#");
        const Value full = TextAt(needsType ? *path + ":" + type->fullName : path.value_or("."), where);
        // Put off because the target may not have been made yet. The lambda keeps this call's
        // address, so the call must not move before it runs.
        reader.Later([this, &reader, full] {
            target = reader.Resolve(full, ShapeFor<Owner>::shape);
            const Object* found = target.Resolve();
            // When searching, the target is only a starting point and need not be of the type.
            if (!searches && (!found || !found->IsA(*type))) full.Fail(full.ToText() + " is no " + type->name);
        });
    }

    void LoadConstants(const Value& written, ContentReader& reader) {
        const auto& parameters = operation->parameters;
        if (written.Items().size() != parameters.size()) {
            written.Fail(fmt::format("{} takes {} arguments", Name(), parameters.size()));
        }
        // All slots are made at once, since the reader is given the address of a reference inside
        // one and growth would move it.
        constants.emplace(parameters.size());
        for (size_t i = 0; i < parameters.size(); ++i) {
            Constant& constant = (*constants)[i];
            constant.value = written.Items()[i];
            CheckConstant(*parameters[i], constant.value);
            if (parameters[i]->kind == Shape::Kind::Reference)
                reader.Read({parameters[i], &constant.reference}, constant.value);
        }
    }

    std::string Name() const { return fmt::format("{}.{}", type->name, operation->name); }

    void Run(std::initializer_list<Place> eventArguments) const {
        Object* object = target.Resolve();
        if (searches) object = NearestOfType(*type, static_cast<SceneNode*>(object)).Get();
        if (searches && !object) throw ContentError(where, fmt::format("there is no {} to call", type->name));
        // A named target that is gone makes the call do nothing, whereas a search that finds
        // nothing is an error.
        if (!object && !operation->isStatic) return;
        // Spare event arguments are ignored: an event with one can call an operation that takes
        // none, but not one that takes two.
        if (!constants && operation->parameters.size() > eventArguments.size()) {
            throw ContentError(where, Name() + " needs arguments that the event does not have");
        }
        operation->Call(object ? object->Reflect() : Reflection{}, [&](size_t index, Place parameter) {
            if (!constants) {
                PassArgument(parameter, std::data(eventArguments)[index]);
            } else if (parameter.Kind() == Shape::Kind::Reference) {
                parameter.Id() = (*constants)[index].reference;
            } else {
                // Read afresh at each call, so what an operation does to its parameter does not
                // reach the next call.
                ContentReader().Read(parameter, (*constants)[index].value);
            }
        });
    }
};

// Defined here because copying or destroying the calls needs the complete Call type.
Wiring::Wiring() = default;
Wiring::Wiring(const Wiring&) = default;
Wiring& Wiring::operator=(const Wiring&) = default;
Wiring::~Wiring() = default;

void Wiring::SetMuted(bool mute) {
    for (Call& call : calls) call.muted = mute;
}

// A negative index turns into a huge one in the cast, so at() throws for it as for one past the
// end.
void Wiring::SetMuted(int32_t index, bool mute) { calls.at(static_cast<size_t>(index)).muted = mute; }
int32_t Wiring::WiredCount() const { return Count(calls); }
std::string Wiring::WiredName(int32_t index) const { return calls.at(static_cast<size_t>(index)).Name(); }

void Wiring::Load(const Value& written, ContentReader& reader) {
    std::vector<const Value*> texts;
    Flatten(written, texts);
    // Replaces any earlier wiring and takes its full size before the first Load, as the later
    // steps hold pointers to the elements.
    calls.assign(texts.size(), {});
    for (size_t i = 0; i < texts.size(); ++i) calls[i].Load(*texts[i], reader);
}

// Ids sit in two places, the target and the reference constants, and both must go through the
// mapping.
void Wiring::Remap(const Remapping& remapping) {
    for (Call& call : calls) {
        call.target = remapping(call.target);
        if (!call.constants) continue;
        for (Call::Constant& constant : *call.constants) constant.reference = remapping(constant.reference);
    }
}

// Gives only the type and operation of each call; targets, constants and muting are left out.
Value Wiring::Write() const {
    Value names;
    for (const Call& call : calls) names.Append(call.Name());
    return names;
}

void Wiring::CallWired(std::initializer_list<Place> eventArguments) const {
    for (const Call& call : calls) {
        // Muting is checked just before each call, so an earlier call can still silence a later
        // one.
        if (!call.muted) Guarded(call.operation->name, [&] { call.Run(eventArguments); });
    }
}
