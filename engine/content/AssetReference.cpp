/*
 * Manages the single load held through an asset key and stores the reference in JSON as that key
 * alone.
 */
#include "engine/content/AssetReference.h"

#include <stdexcept>
#include <string>

#include "engine/json/Json.h"

namespace Engine {

void AssetReference::Release() {
    if (!load_) return;
    // Released before the pointer is dropped, so copies sharing the load also see HasLoad turn
    // false.
    load_->Release();
    load_.reset();
}

void AssetReference::ThrowIfLoaded() const {
    if (HasLoad()) throw std::logic_error("asset reference '" + key_ + "' already has a load");
}

namespace {

template <class BasicJson>
void Write(BasicJson& json, const AssetReference& reference) {
    json = reference.Key();
}

template <class BasicJson>
void Read(const BasicJson& json, AssetReference& reference) {
    // Replaces the whole reference, so the result has no load; a value that is not a string
    // throws.
    reference = AssetReference(json.template get<std::string>());
}

}  // namespace

ENGINE_DEFINE_JSON_CONVERTERS(AssetReference, Write, Read)

}  // namespace Engine
