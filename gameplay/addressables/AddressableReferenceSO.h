#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/containers/SerializedDictionary.h"
#include "engine/content/AssetReference.h"
#include "engine/json/JsonObject.h"

namespace Addressable {

// Level id -> the downloadable content of that level.
class StringAssetReferenceDictionary : public Common::SerializedDictionary<std::string, Engine::AssetReference> {
public:
    using SerializedDictionary::SerializedDictionary;
};

// The built-in list of the levels whose artwork is downloadable content: a level id is addressable
// exactly when it has an entry here.
struct AddressableReferenceSO {
    static constexpr std::string_view ResourcePath = "AddressableReferenceData";

    StringAssetReferenceDictionary levelIdAssetReferenceDictionary;

    StringAssetReferenceDictionary& AssetReferenceDictionary() { return levelIdAssetReferenceDictionary; }
    const StringAssetReferenceDictionary& AssetReferenceDictionary() const { return levelIdAssetReferenceDictionary; }

    // A copy of the built-in asset, so that the loads its references make belong to this reader alone;
    // an empty list, after the loader's error line, when the asset is missing or unreadable.
    static std::shared_ptr<AddressableReferenceSO> Load();
};

ENGINE_JSON_OBJECT(AddressableReferenceSO, (levelIdAssetReferenceDictionary, "levelIdAssetReferenceDictionary"))

}  // namespace Addressable
