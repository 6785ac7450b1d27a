/*
 * Converts a template reference to JSON and back as its bare name.
 */
#include "engine/objects/TemplateRefJson.h"

#include "engine/json/JsonString.h"

namespace Engine {

namespace {

template <class BasicJson>
void Write(BasicJson& json, const TemplateRef& ref) {
    json = ref.Name();
}

template <class BasicJson>
void Read(const BasicJson& json, TemplateRef& ref) {
    // The assignment comes after the conversion, so a throwing read leaves ref unchanged.
    ref = TemplateRef(TextOrEmptyFromJson(json, "template name"));
}

}  // namespace

ENGINE_DEFINE_JSON_CONVERTERS(TemplateRef, Write, Read)

}  // namespace Engine
