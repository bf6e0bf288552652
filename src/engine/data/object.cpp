#include "engine/data/object.h"

#include "engine/base/per_run.h"
#include "engine/data/type.h"

DEFINE_TYPE(Record) {}
DEFINE_TYPE(Object) {}

bool Record::IsA(const Type& type) const { return GetType().IsA(type); }

/// Hands out the slots that ids point to. Slot 0 stays empty, so a default id needs no test of its own.
class ObjectTable {
public:
    static inline ObjectId::Slot emptySlot{};

    /// Never ended, since a static may hold an object past the end of main.
    static ObjectTable& Instance() {
        static auto* const table = new ObjectTable;
        return *table;
    }

    ObjectId Enter(Object* object) {
        if (freeSlots.empty()) {
            freeSlots.push_back(static_cast<uint32_t>(slots.size()));
            slots.push_back({nullptr, 1});
            ObjectId::slots = slots.data();
        }
        ObjectId id;
        id.slot = freeSlots.back();
        id.generation = slots[id.slot].generation;
        freeSlots.pop_back();
        slots[id.slot].object = object;
        return id;
    }

    void Leave(ObjectId id) {
        if (!id.Resolve()) return;
        slots[id.slot] = {nullptr, id.generation + 1};
        freeSlots.push_back(id.slot);
    }

private:
    std::vector<ObjectId::Slot> slots{emptySlot};
    std::vector<uint32_t> freeSlots;
};

constinit ObjectId::Slot* ObjectId::slots = &ObjectTable::emptySlot;

void ObjectId::ThrowAbsent(const std::type_info& type) const {
    throw std::runtime_error((slot == 0 ? "used an empty reference to " : "used a destroyed ") + DemangledName(type));
}

Object::Object() : id(ObjectTable::Instance().Enter(this)) {}
Object::~Object() { Retire(); }
void Object::Retire() { ObjectTable::Instance().Leave(id); }

Owner WholeRun() {
    static PerRun<Object> owner;
    return &*owner;
}
