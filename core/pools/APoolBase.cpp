/*
 * Turns a pool's runtime class into its dotted name and keeps the result for later calls.
 */
#include "core/pools/APoolBase.h"

#include <typeinfo>

#include "engine/reflect/TypeName.h"

namespace GameSystem::PoolSystem {

const std::string& APoolBase::Hash() const {
    if (hash_.empty()) {
        // During a base constructor typeid sees only that base, and the name cached then would
        // stay.
        const std::string name = Engine::DemangledTypeName(typeid(*this));
        for (size_t i = 0; i < name.size(); ++i) {
            if (name.compare(i, 2, "::") == 0) {
                hash_ += '.';
                ++i;
            } else {
                hash_ += name[i];
            }
        }
    }
    return hash_;
}

}  // namespace GameSystem::PoolSystem
