/*
 * Both lookups scan the enum's reflected tables and return the first match; an empty name or
 * nullopt tells the caller that nothing matched.
 */
#include "sdk/core/abtest/Countries.h"

#include "engine/text/Text.h"

namespace Kelmwick::DaduzidozURE::Core::ABTest::Helper {

std::string_view EnglishName(Countries country) {
    for (const auto& alias : Engine::EnumInfo<Countries>().aliases)
        if (alias.value == country) return alias.text;
    return {};
}

std::optional<Countries> CountryFromCode(std::string_view code) {
    // Case is ignored, so "gb" finds GB.
    for (const auto& member : Engine::EnumMembers<Countries>())
        if (Engine::Text::EqualsIgnoreCase(member.name, code)) return member.value;
    return std::nullopt;
}

}  // namespace Kelmwick::DaduzidozURE::Core::ABTest::Helper
