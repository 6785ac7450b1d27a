#pragma once

// What a static member holds, in the terms that text conversions need (the remote configuration
// converts its texts by these kinds; debug rows show the name).

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/reflect/EnumMacro.h"
#include "engine/reflect/TypeName.h"

namespace Engine {

ENGINE_ENUM(ValueKind, int, (Other, 0), (Bool, 1), (Int32, 2), (Int64, 3), (Float, 4), (Double, 5),
            (String, 6), (Enum, 7), (Array, 8))

struct EnumMemberValue {
    std::int64_t value = 0;
    std::string name;
};

struct TypeDescription {
    ValueKind kind = ValueKind::Other;
    ValueKind elementKind = ValueKind::Other;  // for Array: the kind of its elements
    std::type_index type = typeid(void);
    std::string name;  // "bool", "int", "long", "float", "double", "string", the enum's name, "int[]"...
    std::vector<EnumMemberValue> enumMembers;  // for Enum: its declared members, in order
    bool enumIsFlags = false;
};

namespace TypeDetail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
}  // namespace TypeDetail

template <class T>
TypeDescription DescribeType() {
    TypeDescription d;
    d.type = typeid(T);
    if constexpr (std::is_same_v<T, bool>) {
        d.kind = ValueKind::Bool;
        d.name = "bool";
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        d.kind = ValueKind::Int32;
        d.name = "int";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        d.kind = ValueKind::Int64;
        d.name = "long";
    } else if constexpr (std::is_same_v<T, float>) {
        d.kind = ValueKind::Float;
        d.name = "float";
    } else if constexpr (std::is_same_v<T, double>) {
        d.kind = ValueKind::Double;
        d.name = "double";
    } else if constexpr (std::is_same_v<T, std::string>) {
        d.kind = ValueKind::String;
        d.name = "string";
    } else if constexpr (ReflectedEnum<T>) {
        d.kind = ValueKind::Enum;
        d.name = std::string(EnumTypeName<T>());
        d.enumIsFlags = EnumInfo<T>().isFlags;
        for (const auto& member : EnumMembers<T>())
            d.enumMembers.push_back(
                {static_cast<std::int64_t>(ToUnderlying(member.value)), std::string(member.name)});
    } else if constexpr (TypeDetail::IsVector<T>::value) {
        const TypeDescription element = DescribeType<typename TypeDetail::IsVector<T>::Element>();
        d.kind = ValueKind::Array;
        d.elementKind = element.kind;
        d.name = element.name + "[]";
    } else {
        d.name = DemangledTypeName(typeid(T));
    }
    return d;
}

}  // namespace Engine
