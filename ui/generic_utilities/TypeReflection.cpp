/*
 * Keeps one process-wide list of named factories and answers from it by linear scan. Registration
 * appends through Add; listing subclasses and making an instance both walk that same list from the
 * front. A reset empties it, after which a type must be registered again before it can be listed
 * or made.
 */
#include "ui/generic_utilities/TypeReflection.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"

namespace Kelmwick::Utility::GenericUtilities {

namespace {

const bool registered = Engine::Resettables::Register("Kelmwick.Utility.GenericUtilities.TypeReflection",
                                                      [] { TypeReflection::Reset(); });

}  // namespace

std::vector<std::type_index> TypeReflection::GetInheritedClassTypes(
    std::span<const std::type_index> baseTypes) {
    std::vector<std::type_index> types;
    for (const Entry& entry : Entries()) {
        for (const std::type_index base : baseTypes) {
            if (std::find(entry.bases.begin(), entry.bases.end(), base) != entry.bases.end())
                types.push_back(entry.type);
        }
    }
    return types;
}

void TypeReflection::Reset() {
    Entries().clear();
}

std::vector<TypeReflection::Entry>& TypeReflection::Entries() {
    // Built on first use, so a registration made during another file's static initialisation still
    // finds a live list.
    static std::vector<Entry> entries;
    return entries;
}

void TypeReflection::Add(Entry entry) {
    Entries().push_back(std::move(entry));
}

std::shared_ptr<void> TypeReflection::Make(std::string_view name, std::string_view fallback,
                                           std::type_index as, Arguments arguments) {
    const auto find = [](std::string_view fullName) -> const Entry* {
        for (const Entry& entry : Entries())
            if (entry.fullName == fullName) return &entry;
        return nullptr;
    };
    const Entry* entry = find(name);
    if (entry == nullptr && !fallback.empty()) entry = find(fallback);
    if (entry == nullptr) {
        Engine::Log::Error(fallback.empty()
                               ? fmt::format("Reflection: no type is registered as '{}'; none made", name)
                               : fmt::format("Reflection: no type is registered as '{}' or '{}'; none made",
                                             name, fallback));
        return nullptr;
    }
    // Checked before the factory runs, so a mismatch throws without constructing anything. Only
    // the type itself and the bases named at registration count; a real base left out there is
    // refused.
    if (as != entry->type && std::find(entry->bases.begin(), entry->bases.end(), as) == entry->bases.end())
        throw std::bad_cast();
    // The result already points at the `as` part of the object, which makes the caller's cast back
    // from void valid.
    return entry->make(as, arguments);
}

}  // namespace Kelmwick::Utility::GenericUtilities
