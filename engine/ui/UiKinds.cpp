#include "engine/ui/UiKinds.h"

#include <array>
#include <vector>

#include "engine/objects/GameObject.h"

namespace Engine::UI {

namespace {

using Counts = std::array<uint16_t, UiKinds::kKindCount>;

// Indexed by object slot; the parts belong to live objects, so every count is back at 0 when its
// object goes, and nothing needs a reset.
std::vector<Counts>& Table() {
    static std::vector<Counts> table;
    return table;
}

}  // namespace

uint32_t UiKinds::Add(const GameObject& object, Kind kind) {
    const uint32_t slot = object.Handle().index;
    std::vector<Counts>& table = Table();
    if (slot >= table.size()) table.resize(slot + 1, Counts{});
    ++table[slot][kind];
    return slot;
}

void UiKinds::Remove(uint32_t slot, Kind kind) {
    std::vector<Counts>& table = Table();
    if (slot < table.size() && table[slot][kind] > 0) --table[slot][kind];
}

bool UiKinds::Has(const GameObject& object, Kind kind) {
    const uint32_t slot = object.Handle().index;
    const std::vector<Counts>& table = Table();
    return slot < table.size() && table[slot][kind] > 0;
}

}  // namespace Engine::UI
