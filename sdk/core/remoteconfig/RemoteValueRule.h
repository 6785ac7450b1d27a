#pragma once

#include <string>

#include "engine/json/Json.h"
#include "engine/reflect/StaticMember.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// What a remote key accepts: its type, narrowed by the range and length declared with the field
// (Engine::Member::Range / Length). Without a declaration a number may take any value of its type
// and a text or list any length; every key of the game declares them (a test walks the registry).
class RemoteValueRule {
public:
    // True when a converted value (the JSON the field reads) is one the key accepts.
    static bool Admits(const Engine::StaticMember& field, const Engine::Json& value);
    // The accepted values as the error line names them, e.g. "a whole number in 1..100".
    static std::string Describe(const Engine::StaticMember& field);
    // True when the field declares every bound its kind needs: numbers and enums nothing more than
    // their type (a number a range), texts a length, lists a length and, for numbers, a range.
    static bool IsBounded(const Engine::StaticMember& field);
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
