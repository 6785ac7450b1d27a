#pragma once

// Every static class that has been touched (its descriptor created), for the subsystems that work on
// all of them: the save store lists the classes carrying its save mark, the remote configuration
// those carrying its mark.
//
// Order: classes are listed by full name (ordinal), so the list does not depend on link order or on
// which translation unit happened to initialise first. Members keep their declaration order.
//
// Reliability in static libraries: a class registers when its descriptor is first used, which its
// fields do while the program's statics are initialised, in every linked translation unit that
// includes the class's header. A library whose classes might otherwise go unused lists them in one
// function that the application calls at start-up:
//     void RegisterSaveClasses() { Engine::EnsureRegistered<GlobalSaveData, ProfileSaveData>(); }
// (engine/reflect/StaticClass.h); its translation unit includes every header and so links them in.

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/StaticClassInfo.h"

namespace Engine {

class StaticRegistry {
public:
    // Creates and lists a descriptor; `describe` attaches the class's marks first. Each new class
    // also registers the reset of all its members with Engine::Resettables.
    static StaticClassInfo& Create(std::type_index type, std::string fullName,
                                   void (*describe)(StaticClassInfo&));

    static std::vector<StaticClassInfo*> Classes();

    template <class A>
    static std::vector<StaticClassInfo*> ClassesWith() {
        std::vector<StaticClassInfo*> result;
        for (auto* c : Classes())
            if (c->Has<A>()) result.push_back(c);
        return result;
    }

    static StaticClassInfo* Find(std::string_view fullName);
    static StaticClassInfo* Find(std::type_index type);
};

}  // namespace Engine
