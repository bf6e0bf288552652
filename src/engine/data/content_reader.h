#pragma once

#include "engine/data/type.h"

/// Fills objects from what content wrote, strictly: anything that it does not understand throws ContentError.
class ContentReader {
public:
    virtual ~ContentReader() = default;

    void Read(Place place, const Value& written);
    void ReadFields(Reflection object, const Value& written);
    /// The map of fields that a short form stands for.
    static Value LongForm(const Type& type, const Value& written);
    /// The type that content names, among those derived from `within`.
    static const Type& NamedType(const Value& name, const Type& within);
    /// Throws when a required field is empty.
    static void CheckRequired(Reflection object, Location where);

    /// Runs a step once every object that it could name exists; here, at once.
    virtual void Later(const std::function<void()>& step) { step(); }
    /// The node or component that a path names, for a Ref of this shape; only a scene or template has any.
    virtual ObjectId Resolve(const Value& path, const Shape& reference);

private:
    void ReadShared(Place place, const Value& written);
    void ReadList(Place place, const Value& written);
};
