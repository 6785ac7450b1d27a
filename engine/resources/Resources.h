#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Sprite;

// A type whose parsed assets may still be unusable, for the reason ContentFault gives.
template <class T>
concept HasContentFault = requires(const T& asset) {
    { asset.ContentFault() } -> std::convertible_to<std::string>;
};

template <class T>
struct NamedAsset {
    std::string name;  // file name without extension
    std::string path;  // resource path, as Load takes it
    std::shared_ptr<T> asset;
};

// Data assets shipped with the game, read from JSON files under Paths::AssetsPath():
// "Settings/GameSettings" is assets/Settings/GameSettings.json, text assets are .txt files.
//
// Typed loads go through the type's nlohmann from_json and are cached per path and type: every load
// of the same asset returns the same shared object (data assets are shared, and a change made
// through one holder is seen by all). A path outside the safe set, a missing file or a file that does
// not read as the type gives an error line and an empty result, never an exception. A type with a
// `std::string ContentFault() const` says what makes a parsed asset unusable (empty when it is fine);
// such an asset is unreadable too. A load that failed is remembered until ClearCache: later loads of
// that path and type are empty at once, without reading the file again or another error line.
//
// Paths come from remote configuration too (level ids become paths), so only letters, digits, '_',
// '-', '.' and '/' are accepted, with no "..", no empty or "." segment and no leading '/': a path can
// only name a file inside the assets root.
class Resources {
public:
    // The sprite database of a folder: "<folder>/_sprites.json".
    static constexpr std::string_view SpriteDatabaseName = "_sprites";

    static bool IsSafePath(std::string_view path);
    static bool Exists(std::string_view path);  // a .json data asset

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);
    // Every .json asset below the folder (subfolders included), ordered by path; assets that do not
    // read as T are skipped with their error line.
    template <class T>
    static std::vector<NamedAsset<T>> LoadAll(std::string_view folder);
    // The parsed document, not cached (for readers that pick members themselves).
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    // A .txt asset's UTF-8 text (byte-order mark dropped), cached.
    static std::optional<std::string> LoadText(std::string_view path);

    // The sprite named by the path's last segment in its folder's "_sprites.json" sprite database
    // ("Levels/B4-2/B4-2_Background" is the entry "B4-2_Background" of "Levels/B4-2/_sprites"), cached
    // per path; empty, with an error line, when the database or the entry is missing. An entry whose
    // pixelsPerUnit is not above 0 takes the import default, with an error line.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);

    // Drops the path's cached assets that nobody else holds; held ones stay cached.
    static void Unload(std::string_view path);
    // Drops every cached asset that nobody else holds.
    static void UnloadUnusedAssets();
    // Drops every cached asset and every remembered failure; holders keep theirs. Registered with
    // Resettables.
    static void ClearCache();

private:
    static std::shared_ptr<void> FindCached(std::string_view path, std::type_index type);
    static bool HasFailed(std::string_view path, std::type_index type);
    static void RememberFailure(std::string_view path, std::type_index type);
    static std::shared_ptr<void> StoreCached(std::string_view path, std::type_index type,
                                             std::shared_ptr<void> asset);
    static std::vector<std::string> ListAssetPaths(std::string_view folder);
    static void LogUnreadable(std::string_view path, const std::type_info& type, const char* what);
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    const std::type_index type(typeid(T));
    if (auto cached = FindCached(path, type)) return std::static_pointer_cast<T>(cached);
    if (HasFailed(path, type)) return nullptr;
    std::optional<nlohmann::json> document = LoadJson(path);
    if (!document) {
        RememberFailure(path, type);
        return nullptr;
    }
    try {
        auto asset = std::make_shared<T>(document->template get<T>());
        if constexpr (HasContentFault<T>) {
            if (const std::string fault = asset->ContentFault(); !fault.empty())
                throw std::invalid_argument(fault);
        }
        return std::static_pointer_cast<T>(StoreCached(path, type, std::move(asset)));
    } catch (const std::exception& e) {
        LogUnreadable(path, typeid(T), e.what());
        RememberFailure(path, type);
        return nullptr;
    }
}

template <class T>
std::vector<NamedAsset<T>> Resources::LoadAll(std::string_view folder) {
    std::vector<NamedAsset<T>> assets;
    for (std::string& path : ListAssetPaths(folder)) {
        if (auto asset = Load<T>(path)) {
            std::string name = std::filesystem::path(path).filename().string();
            assets.push_back({std::move(name), std::move(path), std::move(asset)});
        }
    }
    return assets;
}

}  // namespace Engine
