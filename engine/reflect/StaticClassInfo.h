#pragma once

// The descriptor of one static class: its names, its typed marks and its members in declaration order.

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/Attributes.h"
#include "engine/reflect/StaticMember.h"

namespace Engine {

class StaticClassInfo {
public:
    StaticClassInfo(std::type_index type, std::string fullName);
    StaticClassInfo(const StaticClassInfo&) = delete;
    StaticClassInfo& operator=(const StaticClassInfo&) = delete;

    // Namespace and name joined by points ("GameSystem.Data.GlobalSaveData").
    const std::string& FullName() const noexcept { return fullName_; }
    // The part after the last point or '+' ("GlobalSaveData").
    const std::string& Name() const noexcept { return name_; }
    std::type_index Type() const noexcept { return type_; }

    const std::vector<StaticMember*>& Members() const noexcept { return members_; }
    // The first member declared with that name / stored under that key; null when there is none.
    StaticMember* FindMember(std::string_view name) const noexcept;
    StaticMember* FindByKey(std::string_view key) const noexcept;

    // Sets the member stored under `key` from JSON text. False when the class has no such member;
    // raises when the text does not parse or convert (the member keeps its value).
    bool SetFromJsonText(std::string_view key, std::string_view text);

    // Every member back to its default.
    void ResetToDefaults();

    template <class A>
    StaticClassInfo& Attach(A attribute) {
        attributes_.Attach(std::move(attribute));
        return *this;
    }
    template <class A>
    const A* Find() const noexcept {
        return attributes_.Find<A>();
    }
    template <class A>
    bool Has() const noexcept {
        return attributes_.Has<A>();
    }
    const Attributes& GetAttributes() const noexcept { return attributes_; }

private:
    friend class StaticMember;
    void AddMember(StaticMember& member) { members_.push_back(&member); }

    std::type_index type_;
    std::string fullName_;
    std::string name_;
    Attributes attributes_;
    std::vector<StaticMember*> members_;
};

}  // namespace Engine
