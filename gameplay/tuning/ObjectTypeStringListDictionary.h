#pragma once

#include "core/containers/SerializedDictionary.h"
#include "core/data/gameplay/ObjectType.h"
#include "gameplay/tuning/StringArrayContainer.h"

namespace GameSystem::RevovaZevuvi {

// Texts per object type, as a settings asset stores them (the combo phrases).
class ObjectTypeStringListDictionary
    : public ::Common::SerializedDictionary<ObjectType, StringArrayContainer> {
public:
    using SerializedDictionary::SerializedDictionary;
};

}  // namespace GameSystem::RevovaZevuvi
