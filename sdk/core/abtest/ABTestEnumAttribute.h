#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::ABTest {

struct MarkedABTestEnum;

// The mark of an enum that declares the local A/B test: its members are the cohorts, in declaration
// order, and the mark names the default cohort. An enum is marked by registering it, before the SDK
// starts:
//
//   ENGINE_ENUM(BoardSizeTest, int, (Small, 0), (Large, 1))
//   ABTestEnumAttribute::Register(BoardSizeTest::Small);
class ABTestEnumAttribute {
public:
    explicit ABTestEnumAttribute(std::string defaultValue) : _defaultValue(std::move(defaultValue)) {}

    const std::string& DefaultValue() const { return _defaultValue; }

    // Marks E with its default cohort; a second registration of the same enum is ignored.
    template <Engine::ReflectedEnum E>
    static void Register(E defaultCohort) {
        std::vector<std::string> memberNames;
        for (const auto& member : Engine::EnumMembers<E>()) memberNames.emplace_back(member.name);
        Register(typeid(E), std::move(memberNames), ABTestEnumAttribute(Engine::ToString(defaultCohort)));
    }
    // The marked enums, in registration order.
    static const std::vector<MarkedABTestEnum>& MarkedEnums();

private:
    static void Register(std::type_index type, std::vector<std::string> memberNames,
                         ABTestEnumAttribute attribute);

    std::string _defaultValue;
};

struct MarkedABTestEnum {
    std::type_index type;
    std::vector<std::string> memberNames;
    ABTestEnumAttribute attribute;
};

}  // namespace Kelmwick::DaduzidozURE::Core::ABTest
