/*
 * Keeps the table that turns an ObjectId into a live object or null. Each object takes a slot when
 * constructed and gives it up in Unregister, which raises the slot's generation so ids handed out
 * earlier stop matching. Slots are addressed by index, so the table may grow without upsetting
 * existing ids.
 */
#include "platform/object/Object.h"

#include <cstdlib>
#include <vector>

#include "platform/log/Log.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 is never handed out, so a default ObjectId always resolves to nothing.
struct Registry {
    std::vector<Slot> slots{1};
    std::vector<uint32_t> free;

    static Registry& Get() {
        static Registry registry;
        return registry;
    }
};

}  // namespace

Object::Object() {
    Registry& r = Registry::Get();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = this;
    // If slot 5 was first held as {5, 1}, its next tenant gets {5, 2}, and a handle still holding
    // {5, 1} resolves to null.
    _id = {index, r.slots[index].generation};
}

Object::~Object() {
    Unregister();
}

bool Object::IsAlive() const {
    return Resolve(_id) == this;
}

Object* Object::Resolve(ObjectId id) {
    const Registry& r = Registry::Get();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

void Detail::EmptyRefAccess(const char* type) {
    LogError("an empty Ref<{}> was dereferenced: its target is gone or was never set", type);
#ifndef NDEBUG
    std::abort();
#endif
}

void Object::Unregister() {
    // GameObject::DestroyNow unregisters early and the destructor comes here again. Without this
    // check the slot would enter the free list twice and be shared by two objects.
    if (!IsAlive()) return;
    Registry& r = Registry::Get();
    Slot& slot = r.slots[_id.index];
    slot.object = nullptr;
    ++slot.generation;
    r.free.push_back(_id.index);
}

}  // namespace engine
