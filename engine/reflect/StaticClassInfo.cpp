/*
 * Builds a class's descriptor and answers lookups on it. Members add themselves from their base
 * constructor, so the list follows construction order, and lookups, JSON loading and resets all
 * walk that one list.
 */
#include "engine/reflect/StaticClassInfo.h"

#include <utility>

namespace Engine {

StaticMember::StaticMember(StaticClassInfo& owner, std::string name, MemberDeclaration declaration,
                           TypeDescription type)
    : owner_(owner), name_(std::move(name)), declaration_(std::move(declaration)), type_(std::move(type)) {
    // Only the address is kept: the derived field's value is not built yet, so no virtual call may
    // be made here.
    owner.AddMember(*this);
}

StaticClassInfo::StaticClassInfo(std::type_index type, std::string fullName)
    : type_(type), fullName_(std::move(fullName)) {
    // "ReflectTest.Config+TuningConfig" gives "TuningConfig"; a name without either separator is
    // kept whole.
    const size_t cut = fullName_.find_last_of(".+");
    name_ = cut == std::string::npos ? fullName_ : fullName_.substr(cut + 1);
}

StaticMember* StaticClassInfo::FindMember(std::string_view name) const noexcept {
    for (auto* m : members_)
        if (m->Name() == name) return m;
    return nullptr;
}

StaticMember* StaticClassInfo::FindByKey(std::string_view key) const noexcept {
    for (auto* m : members_)
        if (m->Key() == key) return m;
    return nullptr;
}

bool StaticClassInfo::SetFromJsonText(std::string_view key, std::string_view text) {
    auto* member = FindByKey(key);
    if (!member) return false;
    member->FromJsonText(text);
    return true;
}

void StaticClassInfo::ResetToDefaults() {
    for (auto* m : members_) m->Reset();
}

}  // namespace Engine
