#pragma once

#include <cstdint>

#include "core/audio/AudioEnum.h"
#include "core/data/gameplay/ObjectType.h"

namespace GameSystem::RevovaZevuvi::MapSystem {

// The found and not-found sounds of each object type. Cats pick a found sound at random; the other
// types take theirs in turn, by an index that all types share.
class ObjectSounds {
public:
    // The next found sound of the type, advancing `turn` for the types that take theirs in turn. A type
    // without sounds writes an error line and throws std::out_of_range.
    static Audio::AudioEnum FoundSound(ObjectType type, int32_t& turn);
    // The type's not-found sound; NotZibbetFound, with an error line, for a type without one.
    static Audio::AudioEnum NotFoundSound(ObjectType type);
};

}  // namespace GameSystem::RevovaZevuvi::MapSystem
