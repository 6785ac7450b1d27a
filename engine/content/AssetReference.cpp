#include "engine/content/AssetReference.h"

#include <stdexcept>

namespace Engine {

void AssetReference::Release() {
    if (!load_) return;
    load_->Release();
    load_.reset();
}

void AssetReference::ThrowIfLoaded() const {
    if (HasLoad()) throw std::logic_error("asset reference '" + key_ + "' already has a load");
}

void from_json(const nlohmann::json& json, AssetReference& reference) {
    reference = AssetReference(json.get<std::string>());
}

}  // namespace Engine
