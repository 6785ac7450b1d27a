/*
 * Maps handles to live objects through one process-wide table of slots. Construction takes a slot
 * from the free list, or appends one, and keeps its index and generation as the handle.
 * Destruction raises the generation and returns the slot to the list, so Resolve can tell a
 * current handle from an outdated one by comparing generations.
 */
#include "engine/objects/Object.h"

#include <climits>
#include <stdexcept>
#include <vector>

#include "engine/objects/Lifecycle.h"

namespace Engine {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};

struct ObjectTable {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is the null handle
    uint32_t freeHead = 0;
    size_t live = 0;
    int lastInstanceId = 0;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}
}  // namespace

Object::Object() {
    ObjectTable& table = Table();
    if (table.lastInstanceId == INT_MAX) throw std::overflow_error("object instance ids are exhausted");
    instanceId_ = ++table.lastInstanceId;
    // A head of 0 means the free list is empty, which works because slot 0 is never handed out.
    uint32_t index = table.freeHead;
    if (index != 0) {
        table.freeHead = table.slots[index].nextFree;
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    table.slots[index].object = this;
    handle_ = {index, table.slots[index].generation};
    ++table.live;
}

Object::~Object() {
    ObjectTable& table = Table();
    Slot& slot = table.slots[handle_.index];
    // A retired slot keeps the generation of its last handle, so this null is what makes Resolve
    // report that object as gone.
    slot.object = nullptr;
    --table.live;
    // A slot whose generation would wrap is retired, so no old handle can ever match again.
    if (slot.generation == UINT32_MAX) return;
    // If slot 5 held generation 1, handle {5, 1} stops matching here and the next object in the
    // slot gets {5, 2}.
    ++slot.generation;
    slot.nextFree = table.freeHead;
    table.freeHead = handle_.index;
}

Object* Object::Resolve(ObjectHandle handle) {
    const ObjectTable& table = Table();
    if (handle.index == 0 || handle.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

size_t Object::LiveCount() {
    return Table().live;
}

void Destroy(Object* object) {
    Lifecycle::RequestDestroy(object);
}
void DestroyImmediate(Object* object) {
    Lifecycle::DestroyNow(object);
}

}  // namespace Engine
