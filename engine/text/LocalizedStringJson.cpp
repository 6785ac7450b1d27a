/*
 * Converts a LocalizedString to and from JSON as its bare term.
 */
#include "engine/text/LocalizedStringJson.h"

#include "engine/json/JsonString.h"

namespace Engine {

namespace {

template <class BasicJson>
void Write(BasicJson& json, const LocalizedString& text) {
    json = text.Term();
}

template <class BasicJson>
void Read(const BasicJson& json, LocalizedString& text) {
    // The conversion runs before the assignment, so when it throws, `text` keeps its value.
    text = LocalizedString(TextOrEmptyFromJson(json, "localization term"));
}

}  // namespace

ENGINE_DEFINE_JSON_CONVERTERS(LocalizedString, Write, Read)

}  // namespace Engine
