/*
 * Answers requests for content by reading JSON packs from disk after a set latency. StartLoad
 * hands back a pending load at once and posts its answer; Resolve later checks the key and the
 * network, reads the pack, converts the asset, and completes or fails the load. All state sits in
 * one struct with a generation number. Reset raises that number, which cuts off answers and loads
 * from before it.
 */
#include "engine/content/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/content/ContentLoad.h"
#include "engine/core/Resettables.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/json/JsonParse.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/resources/Resources.h"
#include "engine/services/ServiceScheduler.h"

namespace Engine {
namespace {

// Part of the pack path, so it also appears in the failure reasons.
constexpr std::string_view kPackFolder = "AddressableContent";

struct State {
    bool initialized = false;
    int latencyMs = 0;
    size_t liveLoads = 0;
    uint64_t generation = 0;  // raised by Reset: older answers and handles no longer count
};

// Built on first use, so it is ready whichever static initialiser asks for it first.
State& TheState() {
    static State state;
    return state;
}

const bool registered = Resettables::Register("Engine.Content", [] { Content::Reset(); });

double LatencySeconds() {
    return TheState().latencyMs / 1000.0;
}

// Runs `answer` after the latency unless the content system is reset first.
void Answer(std::function<void()> answer) {
    ServiceScheduler::EnsureHooked();
    ServiceScheduler::Post(LatencySeconds(),
                           [generation = TheState().generation, answer = std::move(answer)] {
                               if (generation == TheState().generation) answer();
                           });
}

// A rejected key as it may be logged: control characters shown as '?'.
std::string Printable(std::string_view text) {
    // Cut to 200 bytes so that an overlong key cannot swell the reason.
    std::string printable(text.substr(0, 200));
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
    // replaced too.
    std::replace_if(
        printable.begin(), printable.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
    return printable;
}

// The pack's document, or empty with why not. Read here rather than as a resource: a broken pack is
// its load's failure, which the load's holder reports.
std::optional<nlohmann::json> ReadPack(const std::string& packPath, std::string& reason) {
    const std::filesystem::path file = Paths::AssetsPath() / (packPath + ".json");
    if (!FileSystem::FileExists(file)) {
        reason = fmt::format("pack '{}' is missing", packPath);
        return std::nullopt;
    }
    IoResult<std::string> text = FileSystem::ReadAllText(file);
    if (!text) {
        reason = fmt::format("pack '{}' could not be read: {}", packPath, text.Error());
        return std::nullopt;
    }
    // With exceptions off, a parse error comes back as a discarded value, tested next.
    nlohmann::json pack = ParseJson<nlohmann::json>(text.Value(), /*allowExceptions=*/false);
    if (pack.is_discarded()) {
        reason = fmt::format("pack '{}' is not valid JSON", packPath);
        return std::nullopt;
    }
    return pack;
}

// Answers the load of `key`: its asset converted, or the failure and its reason.
void Resolve(std::string_view key, const Content::Converter& convert, ContentLoad& load) {
    // The last slash splits the key: "Levels/B4-5" is asset "B4-5" in pack "Levels", and a pack
    // name may itself contain slashes.
    const size_t slash = key.rfind('/');
    // Checked before a path is built, so a rejected key does not reach the file system; it is
    // reported as broken content even when offline.
    if (!Resources::IsSafePath(key) || slash == std::string_view::npos)
        return load.Fail(ContentFailure::BrokenContent, fmt::format("key '{}' is rejected", Printable(key)));
    // Tested when the answer is due, so a connection lost or regained during the latency counts.
    if (Network::Reachability() == NetworkReachability::NotReachable)
        return load.Fail(ContentFailure::NoConnection,
                         fmt::format("'{}' could not be loaded: no connection", key));
    const std::string packPath = fmt::format("{}/{}", kPackFolder, key.substr(0, slash));
    std::string reason;
    const std::optional<nlohmann::json> pack = ReadPack(packPath, reason);
    if (!pack) return load.Fail(ContentFailure::BrokenContent, reason);
    // On a document that is not an object, such as an array, find returns the end, so it also
    // counts as listing no assets.
    const auto assets = pack->find("assets");
    if (assets == pack->end() || !assets->is_object())
        return load.Fail(ContentFailure::BrokenContent, fmt::format("pack '{}' lists no assets", packPath));
    const auto asset = assets->find(std::string(key.substr(slash + 1)));
    if (asset == assets->end())
        return load.Fail(ContentFailure::BrokenContent,
                         fmt::format("'{}' is not in pack '{}'", key, packPath));
    std::shared_ptr<void> converted;
    try {
        // The converter reports an asset of the wrong shape by throwing; the message becomes part
        // of the load's reason.
        converted = convert(*asset);
    } catch (const std::exception& e) {
        return load.Fail(ContentFailure::BrokenContent,
                         fmt::format("'{}' could not be read: {}", key, e.what()));
    }
    // Kept outside the try block, because this runs the listeners and their exceptions are not
    // conversion errors.
    load.Complete(std::move(converted));
}

}  // namespace

void Content::Initialize(std::function<void()> onDone) {
    Answer([onDone = std::move(onDone)] {
        // Set before the callback, which may therefore rely on IsInitialized.
        TheState().initialized = true;
        if (onDone) onDone();
    });
}

bool Content::IsInitialized() {
    return TheState().initialized;
}

void Content::SetLatencyMs(int milliseconds) {
    TheState().latencyMs = std::max(milliseconds, 0);
}

int Content::LatencyMs() {
    return TheState().latencyMs;
}

size_t Content::LiveLoadCount() {
    return TheState().liveLoads;
}

void Content::Reset() {
    // Carried over the wipe and raised by one; starting again at 0 would let old answers match the
    // new state.
    const uint64_t generation = TheState().generation + 1;
    TheState() = State{};
    TheState().generation = generation;
}

std::shared_ptr<ContentLoad> Content::StartLoad(std::string_view key, std::type_index type,
                                                Converter convert) {
    // The load keeps the generation it was counted in and hands it back through ForgetLoad.
    auto load = std::make_shared<ContentLoad>(type, TheState().generation);
    ++TheState().liveLoads;
    // Held weakly, so a waiting answer does not keep alive a load that its holders dropped. The
    // key is copied because the view may not last until the answer.
    Answer([weak = std::weak_ptr<ContentLoad>(load), key = std::string(key), convert = std::move(convert)] {
        const std::shared_ptr<ContentLoad> waiting = weak.lock();
        if (!waiting || waiting->IsReleased()) return;
        Resolve(key, convert, *waiting);
    });
    return load;
}

void Content::ForgetLoad(uint64_t generation) {
    State& state = TheState();
    // A load from before a reset is not part of the new count: released with generation 0 when the
    // state is at 1, it changes nothing.
    if (generation == state.generation && state.liveLoads > 0) --state.liveLoads;
}

}  // namespace Engine
