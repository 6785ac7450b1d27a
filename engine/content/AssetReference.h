#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/content/Content.h"
#include "engine/content/ContentLoad.h"
#include "engine/json/JsonConverters.h"

namespace Engine {

// A key of downloadable content ("<pack>/<name>", see Content) and the one load made through it.
// Copies share that load, as holders of the same reference do.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }

    // A load was started and not released yet (by this reference or a copy).
    bool HasLoad() const { return load_ && !load_->IsReleased(); }
    // That load, or null.
    std::shared_ptr<ContentLoad> CurrentLoad() const { return HasLoad() ? load_ : nullptr; }

    // Starts loading the asset as T (through T's from_json). Throws std::logic_error when this
    // reference already has a load: release it first.
    template <class T>
    std::shared_ptr<ContentLoad> Load() {
        ThrowIfLoaded();
        load_ = Content::StartLoad(key_, std::type_index(typeid(T)), [](const nlohmann::json& asset) {
            return std::shared_ptr<void>(std::make_shared<T>(asset.template get<T>()));
        });
        return load_;
    }

    // Frees the load and its result; nothing when there is none.
    void Release();

private:
    void ThrowIfLoaded() const;

    std::string key_;
    std::shared_ptr<ContentLoad> load_;
};

// A reference is written as its key.
ENGINE_DECLARE_JSON_CONVERTERS(AssetReference)

}  // namespace Engine
