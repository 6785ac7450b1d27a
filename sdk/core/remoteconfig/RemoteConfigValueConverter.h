#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/reflect/StaticMember.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/services/RemoteConfigService.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// Texts between remote-configuration fields and the service.
class RemoteConfigValueConverter {
public:
    static constexpr char ArraySeparatorChar = '_';

    // The field's current value as the service's default text: invariant numbers, booleans "true" /
    // "false", arrays joined with '_' (booleans "0"/"1", texts trimmed), enums by number.
    static std::string DefaultText(const Engine::StaticMember& field);

    // The service's value in the field's type, as JSON the field reads: booleans, whole numbers (no
    // fraction), finite numbers, enums by number or member name, texts, '_'-separated lists. An empty
    // text (the service's null) is no boolean or number. Raises when the value does not convert; the
    // key's range is RemoteValueRule's to check.
    static Engine::Json Convert(const Engine::TypeDescription& type, const Engine::RemoteConfigValue& value);

    // '_'-separated elements; an empty text is an empty array.
    static Engine::Json ParseArrayData(std::string_view text, const Engine::TypeDescription& arrayType);

    static std::string RemoveWhitespace(std::string_view text);
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
