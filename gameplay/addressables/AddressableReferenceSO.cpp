/*
 * Gives each caller its own reference list, never null, so the result can be used without a check.
 */
#include "gameplay/addressables/AddressableReferenceSO.h"

#include "engine/resources/Resources.h"

namespace Addressable {

std::shared_ptr<AddressableReferenceSO> AddressableReferenceSO::Load() {
    if (const auto loaded = Engine::Resources::Load<AddressableReferenceSO>(ResourcePath))
        return std::make_shared<AddressableReferenceSO>(*loaded);
    return std::make_shared<AddressableReferenceSO>();
}

}  // namespace Addressable
