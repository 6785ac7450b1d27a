/*
 * Turns resource paths into shared objects: a path is checked, mapped to a file under the assets
 * folder, read and parsed, and the result is kept in one process-wide cache. Cached loads follow
 * one order: FindCached, then HasFailed, then the read, then StoreCached or RememberFailure. The
 * cache's mutex is taken inside each of these helpers and not across the whole load, so two
 * threads may read the same file at once; StoreCached then decides whose object stays. Sprites
 * take one more step, as they are copied out of a database that is itself a cached asset.
 */
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/Resettables.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/json/JsonParse.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeName.h"
#include "engine/resources/Sprite.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
constexpr size_t kMaxPathLength = 512;

// The mutex guards both containers. The type is part of the key, so one path read as two types
// gives two entries, and a caller can cast the untyped pointer back to the type it asked for.
struct Cache {
    std::mutex mutex;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>, std::less<>> assets;
    // Loads that failed: each is reported once, not read again on every frame that asks.
    std::set<std::pair<std::string, std::type_index>> failed;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

const bool registered = Resettables::Register("Engine.Resources", [] { Resources::ClearCache(); });

// Paths may come from outside; keep log lines on one line and readable.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, kMaxPathLength)) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be
        // escaped as control characters; UTF-8 text passes unchanged, while a line feed becomes
        // \x0A.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            out += fmt::format("\\x{:02X}", b);
        else
            out.push_back(c);
    }
    if (text.size() > kMaxPathLength) out += "...";
    return out;
}

// Plain ASCII ranges, so the locale has no say. Backslash and colon are left out, which rules out
// Windows separators and drive letters.
bool IsSafeCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == '/';
}

// The file of a resource path, or empty (with the error line) when the path is not acceptable.
std::optional<fs::path> FileOf(std::string_view path, std::string_view extension) {
    if (!Resources::IsSafePath(path)) {
        Log::Error(
            fmt::format("Resource path rejected: '{}' (only letters, digits, '_', '-', '.' and '/' "
                        "inside the assets folder)",
                        Printable(path)));
        return std::nullopt;
    }
    // The extension is appended, not replaced, so a dot in the name survives: "Maps/L1.2" becomes
    // "Maps/L1.2.json".
    return Paths::AssetsPath() / (std::string(path) + std::string(extension));
}

// The text of a resource file, or empty with the error line that says why.
std::optional<std::string> ReadResourceFile(std::string_view path, std::string_view extension) {
    const std::optional<fs::path> file = FileOf(path, extension);
    if (!file) return std::nullopt;
    if (!FileSystem::FileExists(*file)) {
        Log::Error(fmt::format("Resource not found: '{}' ({})", path, file->string()));
        return std::nullopt;
    }
    IoResult<std::string> text = FileSystem::ReadAllText(*file);
    if (!text) {
        Log::Error(fmt::format("Resource '{}' could not be read: {}", path, text.Error()));
        return std::nullopt;
    }
    return std::move(text.Value());
}
}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.size() > kMaxPathLength) return false;
    if (!std::all_of(path.begin(), path.end(), IsSafeCharacter)) return false;
    // Refuses two dots in a row even inside a name, such as "a..b".
    if (path.find("..") != std::string_view::npos) return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash is seen: for "a/" the second round starts at 2, the
    // path's size, and finds an empty segment. A leading or doubled slash gives an empty segment
    // too.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == ".") return false;
        start = end + 1;
    }
    return true;
}

bool Resources::Exists(std::string_view path) {
    // A rejected path is simply false here, without an error line.
    if (!IsSafePath(path)) return false;
    return FileSystem::FileExists(Paths::AssetsPath() / (std::string(path) + ".json"));
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    const std::optional<std::string> text = ReadResourceFile(path, ".json");
    if (!text) return std::nullopt;
    try {
        return ParseJson<nlohmann::json>(*text);
    } catch (const nlohmann::json::exception& e) {
        Log::Error(fmt::format("Resource '{}' is not valid JSON: {}", path, e.what()));
        return std::nullopt;
    }
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::type_index type(typeid(std::string));
    // Hands out a copy, so a caller's edits do not reach the cached text.
    if (auto cached = FindCached(path, type)) return *std::static_pointer_cast<std::string>(cached);
    if (HasFailed(path, type)) return std::nullopt;
    std::optional<std::string> text = ReadResourceFile(path, ".txt");
    if (text)
        StoreCached(path, type, std::make_shared<std::string>(*text));
    else
        RememberFailure(path, type);
    return text;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    const std::type_index type(typeid(Sprite));
    if (auto cached = FindCached(path, type)) return std::static_pointer_cast<Sprite>(cached);
    if (HasFailed(path, type)) return nullptr;
    // Checked before the split, because the last segment is not part of the database path and Load
    // would not see it.
    if (!IsSafePath(path)) {
        Log::Error(fmt::format("Sprite path rejected: '{}'", Printable(path)));
        RememberFailure(path, type);
        return nullptr;
    }
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // "Levels/L1/L1_Background" looks in "Levels/L1/_sprites"; a path without a slash looks in
    // "_sprites" at the assets root.
    const std::string databasePath = slash == std::string_view::npos
                                         ? std::string(SpriteDatabaseName)
                                         : fmt::format("{}/{}", path.substr(0, slash), SpriteDatabaseName);
    const std::shared_ptr<SpriteDatabase> database = Load<SpriteDatabase>(databasePath);
    // Nothing to remember for the sprite's own path: Load has remembered the database's failure,
    // so asking again ends here without another error line.
    if (!database) return nullptr;
    const Sprite* sprite = database->Find(name);
    if (!sprite) {
        Log::Error(fmt::format("Sprite '{}' not found in '{}'", name, databasePath));
        RememberFailure(path, type);
        return nullptr;
    }
    // A copy of its own, so the sprite does not depend on the database staying cached and the
    // correction below leaves the database as it was read.
    auto loaded = std::make_shared<Sprite>(*sprite);
    // Its size in world units divides by the scale: a bad one takes the import default, so that the
    // level still plays.
    if (!(loaded->pixelsPerUnit > 0.0f)) {
        // The negated test brings NaN here as well as zero and negative values.
        const float usable = Sprite{}.pixelsPerUnit;
        Log::Error(fmt::format("Sprite '{}' in '{}' has pixelsPerUnit {}; {} is used instead", name, databasePath,
                               loaded->pixelsPerUnit, usable));
        loaded->pixelsPerUnit = usable;
    }
    return std::static_pointer_cast<Sprite>(StoreCached(path, type, std::move(loaded)));
}

void Resources::Unload(std::string_view path) {
    Cache& cache = TheCache();
    // A count of 1 means the cache is the only owner, and no lookup can take a copy between test
    // and erase while the lock is held. Assets are destroyed under this lock, so their destructors
    // must not call back into Resources: the mutex is not recursive.
    std::lock_guard lock(cache.mutex);
    std::erase_if(cache.assets, [&](const auto& entry) {
        return entry.first.first == path && entry.second.use_count() == 1;
    });
}

// Repeats until a round drops nothing. If "b" holds "a", the first round passes "a" with a count
// of 2 and then drops "b"; the second drops "a".
void Resources::UnloadUnusedAssets() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    // A dropped asset may have been the last holder of another cached one.
    while (std::erase_if(cache.assets, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Resources::ClearCache() {
    (void)registered;
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.assets.clear();
    // The only place where failures are forgotten; unloading leaves them, so a file added later
    // stays unseen until this runs.
    cache.failed.clear();
}

std::shared_ptr<void> Resources::FindCached(std::string_view path, std::type_index type) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    const auto it = cache.assets.find(std::make_pair(std::string(path), type));
    return it == cache.assets.end() ? nullptr : it->second;
}

bool Resources::HasFailed(std::string_view path, std::type_index type) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.failed.contains(std::make_pair(std::string(path), type));
}

void Resources::RememberFailure(std::string_view path, std::type_index type) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.failed.emplace(std::string(path), type);
}

std::shared_ptr<void> Resources::StoreCached(std::string_view path, std::type_index type,
                                             std::shared_ptr<void> asset) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    // A load that raced this one keeps its object, so every holder shares one.
    const auto [it, inserted] =
        cache.assets.emplace(std::make_pair(std::string(path), type), std::move(asset));
    // May be another object than the one passed in, so a load must return this result and not its
    // own pointer.
    return it->second;
}

std::vector<std::string> Resources::ListAssetPaths(std::string_view folder) {
    std::vector<std::string> paths;
    // An empty folder is rejected too, so the assets root itself cannot be listed.
    if (!IsSafePath(folder)) {
        Log::Error(fmt::format("Resource folder rejected: '{}'", Printable(folder)));
        return paths;
    }
    const fs::path root = Paths::AssetsPath();
    const fs::path dir = root / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::Error(fmt::format("Resource folder not found: '{}' ({})", folder, dir.string()));
        return paths;
    }
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        // Relative to the assets root, not to the folder, so Load takes it as it is. The generic
        // form has '/' on every platform; a backslash would fail the check below.
        std::string relative = fs::relative(it->path(), root, ec).replace_extension().generic_string();
        // A file name outside the safe set could not be loaded by path either.
        if (!ec && IsSafePath(relative)) paths.push_back(std::move(relative));
    }
    if (ec) Log::Error(fmt::format("Resource folder '{}' could not be listed: {}", folder, ec.message()));
    // Directory order is unspecified. After a listing error, what was found so far is still
    // returned.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Resources::LogUnreadable(std::string_view path, const std::type_info& type, const char* what) {
    Log::Error(fmt::format("Resource '{}' could not be read as {}: {}", path, DemangledTypeName(type), what));
}

}  // namespace Engine
