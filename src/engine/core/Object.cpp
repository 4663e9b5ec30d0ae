#include "engine/core/Object.hpp"

#include <stdexcept>
#include <vector>

#include "engine/core/MakeRoom.hpp"
#include "engine/core/Ref.hpp"

namespace {

// Slot 0 is never handed out, and its generation differs from that of an empty id.
constexpr std::uint32_t NullSlotGeneration = 1;

struct SlotTable {
    std::vector<std::uint32_t> generations{NullSlotGeneration};
    std::vector<std::uint32_t> free;
};

// It outlives every reset and every static, so that no stale reference can ever read as live.
SlotTable& Slots() {
    static auto* slots = new SlotTable;
    return *slots;
}

} // namespace

const std::uint32_t* Object::generations = &NullSlotGeneration;

Object::Object() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        id.slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(1);
        generations = slots.generations.data();
        MakeRoom(slots.free, slots.generations.size()); // so that destruction never allocates
    } else {
        id.slot = slots.free.back();
        slots.free.pop_back();
    }
    id.generation = slots.generations[id.slot];
}

Object::~Object() {
    ++Slots().generations[id.slot];
    Slots().free.push_back(id.slot);
}

void ThrowNullRef() {
    throw std::logic_error("An empty reference, or one to a destroyed object, was used");
}
