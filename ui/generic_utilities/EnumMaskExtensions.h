#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/EnumMacro.h"
#include "engine/text/Text.h"

namespace Kelmwick::Utility::GenericUtilities {

// Marks a field to be edited as a bit mask (a mark for Engine::Attributes; it carries nothing).
struct EnumMaskAttribute {};

// Bit-mask tests and member names of enumerations stored as 32-bit integers.
struct EnumMaskExtensions {
    // Every bit of val is set in values.
    template <Engine::ReflectedEnum T>
    static bool IsIn(T values, T val) {
        return (Bits(values) & Bits(val)) == Bits(val);
    }

    // The names of the members sharing a bit with val (their AND positive as a signed 32-bit number), in
    // ascending order of value; blank names are left out.
    template <Engine::ReflectedEnum T>
    static std::vector<std::string> ToNames(T val);

    // The same names joined with ",".
    template <Engine::ReflectedEnum T>
    static std::string ToNamesStr(T val);

private:
    template <class T>
    static std::int32_t Bits(T value) {
        return static_cast<std::int32_t>(value);
    }
};

template <Engine::ReflectedEnum T>
std::vector<std::string> EnumMaskExtensions::ToNames(T val) {
    std::vector<Engine::EnumMember<T>> members(Engine::EnumMembers<T>().begin(),
                                               Engine::EnumMembers<T>().end());
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return Bits(a.value) < Bits(b.value); });
    std::vector<std::string> names;
    for (const Engine::EnumMember<T>& member : members) {
        if ((Bits(member.value) & Bits(val)) > 0 && !Engine::Text::Trim(member.name).empty())
            names.emplace_back(member.name);
    }
    return names;
}

template <Engine::ReflectedEnum T>
std::string EnumMaskExtensions::ToNamesStr(T val) {
    return Engine::Text::Join(ToNames(val), ",");
}

}  // namespace Kelmwick::Utility::GenericUtilities
